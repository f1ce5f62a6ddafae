#pragma once

#include "Core/JsonWriter.h"
#include "Platform/Worker.h"

#include <QMutex>

/// Writes files in the background. Of several waiting writes of one file only the newest is made. A failure leaves the
/// previous file whole and is not reported. Destroying the writer waits for its queue.
class IGDiskWriter {
public:
    template <typename T>
    void write(T value, const QString& path, JsonStyle style = JsonStyle::compact)
    {
        enqueue(path, [value = std::move(value), path, style] { (void)IGMCPDisk::write(value, path, style); });
    }

    /// Blocks until everything asked for so far is on disk.
    void flush() { m_worker.drain(); }

private:
    void enqueue(const QString& path, std::function<void()> save);

    QMutex m_mutex;
    QHash<QString, std::function<void()>> m_pending;
    Worker m_worker;
};
