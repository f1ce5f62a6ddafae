/*
 * Builds the two JSON lists of an Instagram export from accounts and packs them into a zip with
 * libarchive. writeExportZip() does both from short lists of names, while writeZip() takes other
 * entries too, symbolic links included.
 */
#include "support/History/Exports.h"

#include "support/History/Histories.h"

#include <QJsonDocument>

#include <archive.h>
#include <archive_entry.h>

namespace {

QJsonObject elementOf(const IGAccount& account)
{
    // An account without a date gets the timestamp 0.
    return {
        {u"href"_s, u"https://www.instagram.com/"_s + account.username},
        {u"timestamp"_s, toSeconds(account.since.value_or(Instant()).time_since_epoch())},
    };
}

// Must run before the archive is freed, as the message is read from it.
void check(bool succeeded, archive* zip)
{
    if (!succeeded)
        throw std::runtime_error(std::string("could not write the archive: ") + archive_error_string(zip));
}

} // namespace

// Followers form a bare array, with the name in value and an empty title; followingJson() puts the
// name in title and the array inside an object.
QByteArray followersJson(const IGAccountList& accounts)
{
    QJsonArray entries;
    for (const IGAccount& account : accounts) {
        QJsonObject element = elementOf(account);
        element.insert(u"value", account.username);
        entries.append(QJsonObject{{u"title"_s, u""_s}, {u"string_list_data"_s, QJsonArray{element}}});
    }
    return QJsonDocument(entries).toJson();
}

QByteArray followingJson(const IGAccountList& accounts)
{
    QJsonArray entries;
    for (const IGAccount& account : accounts) {
        entries.append(
            QJsonObject{{u"title"_s, account.username}, {u"string_list_data"_s, QJsonArray{elementOf(account)}}});
    }
    return QJsonDocument(QJsonObject{{u"relationships_following"_s, entries}}).toJson();
}

void writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    // Freed on every way out, also when check() throws.
    const std::unique_ptr<archive, int (*)(archive*)> zip(archive_write_new(), archive_write_free);
    archive_write_set_format_zip(zip.get());
    check(archive_write_open_filename(zip.get(), QFile::encodeName(path).constData()) == ARCHIVE_OK, zip.get());

    for (const ZipEntry& entry : entries) {
        const std::unique_ptr<archive_entry, void (*)(archive_entry*)> header(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(header.get(), entry.path.constData());
        archive_entry_set_mode(header.get(), (entry.isLink ? AE_IFLNK : AE_IFREG) | 0644);
        // A link carries its target in the header and so has no size and no data.
        if (entry.isLink)
            archive_entry_set_symlink(header.get(), entry.content.constData());
        else
            archive_entry_set_size(header.get(), entry.content.size());

        // Must be set before the header is written; JSON is deflated, everything else stored.
        if (entry.path.endsWith(".json"))
            archive_write_zip_set_compression_deflate(zip.get());
        else
            archive_write_zip_set_compression_store(zip.get());
        check(archive_write_header(zip.get(), header.get()) == ARCHIVE_OK, zip.get());
        // The call returns the number of bytes written, so an empty entry gives 0 and only a
        // negative value is a failure.
        if (!entry.isLink)
            check(archive_write_data(zip.get(), entry.content.constData(), size_t(entry.content.size())) >= 0,
                  zip.get());
    }
    // Closing writes the end of the archive, so a failure here would go unnoticed if left to the
    // freeing.
    check(archive_write_close(zip.get()) == ARCHIVE_OK, zip.get());
}

void writeExportZip(const QString& path, std::string_view followers, std::string_view following)
{
    writeZip(path, {{"connections/followers_and_following/followers_1.json", followersJson(accountsOf(followers))},
                    {"connections/followers_and_following/following.json", followingJson(accountsOf(following))}});
}
