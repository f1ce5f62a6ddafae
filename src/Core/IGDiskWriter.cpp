#include "Core/IGDiskWriter.h"

void IGDiskWriter::enqueue(const QString& path, std::function<void()> save)
{
    {
        const QMutexLocker lock(&m_mutex);
        std::swap(m_pending[path], save);
    }
    // The superseded value goes along, so that a large one is not freed on the caller's thread.
    m_worker.post([this, path, superseded = std::move(save)] {
        QMutexLocker lock(&m_mutex);
        const auto newest = m_pending.take(path);
        lock.unlock();
        if (newest)
            newest();
    });
}
