/*
 * Steps through a ZIP archive with libarchive, one entry at a time. Content is read for the entry
 * that next() returned last, and a failure at any step ends the walk for good.
 */
#include "Instagram/History/IGZipReader.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

namespace {

constexpr size_t blockBytes = 1 << 16;

} // namespace

IGZipReader::IGZipReader(const QString& path)
    : m_archive(archive_read_new(), archive_read_free)
{
    // Going by the central directory skips photos unread, and refuses a download that was cut short.
    archive_read_support_format_zip_seekable(m_archive.get());
    m_hasFailed =
        archive_read_open_filename(m_archive.get(), QFile::encodeName(path).constData(), blockBytes) != ARCHIVE_OK;
}

// Folders and other special entries are passed over. A warning still leaves a usable entry, so it
// does not count as a failure.
std::optional<QString> IGZipReader::next()
{
    while (!m_hasFailed) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(m_archive.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        m_hasFailed = status != ARCHIVE_OK && status != ARCHIVE_WARN;
        if (!m_hasFailed && archive_entry_filetype(entry) == AE_IFREG)
            return QFile::decodeName(archive_entry_pathname(entry));
    }
    return std::nullopt;
}

std::optional<QByteArray> IGZipReader::read(qsizetype limit)
{
    QByteArray content;
    QByteArray block(blockBytes, Qt::Uninitialized);
    // Zero ends the entry and a negative size is an error. The limit is checked before appending,
    // so an oversized entry is given up without setting m_hasFailed, which lets a caller tell the
    // two apart.
    while (const la_ssize_t size = archive_read_data(m_archive.get(), block.data(), blockBytes)) {
        m_hasFailed = size < 0;
        if (m_hasFailed || content.size() + size > limit)
            return std::nullopt;
        content.append(block.constData(), size);
    }
    return content;
}
