/*
 * Turns export archives, folders and loose JSON files into dated snapshots. Each source is first
 * reduced to a list of files, with bytes for archive entries and bare paths for files on disk;
 * build() then filters, orders, parses and merges them into the two account lists. The source's
 * name and a date hint travel along, and the clock stands in when there is no hint. A failure
 * anywhere in a source yields one error in place of its snapshot.
 */
#include "Instagram/History/IGParser.h"

#include "Instagram/History/IGExportList.h"
#include "Instagram/History/IGImportError.h"
#include "Instagram/History/IGZipReader.h"
#include "Platform/Clock.h"
#include "Platform/Files.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

// Room for millions of accounts, but not for a tiny archive that inflates until memory runs out.
constexpr qsizetype maxEntryBytes = 256 << 20;
// This is shared by all entries that are read from one archive: 1 GiB, or four entries of the 256
// MiB maximum.
constexpr qsizetype maxArchiveBytes = 1 << 30;

/// Which list the file holds, if it is a list file.
std::optional<IGImportScope> listIn(const QString& path)
{
    // The name must start the path or follow a slash, so "a/followers_1.json" matches and
    // "old_followers_1.json" does not. Followers may be split over numbered files, while following
    // is a single name.
    static const QRegularExpression followersPattern(uR"((^|/)followers_\d+\.json\z)"_s);
    static const QRegularExpression followingPattern(uR"((^|/)following\.json\z)"_s);
    if (path.contains(followersPattern))
        return IGImportScope::followers;
    if (path.contains(followingPattern))
        return IGImportScope::following;
    return std::nullopt;
}

// Skipping empty sections lets a folder path with a trailing slash keep its name: "a/b/" gives
// "b".
QString nameOf(const QString& path)
{
    return path.section(u'/', -1, -1, QString::SectionSkipEmpty);
}

bool hasExtension(const QString& path, QStringView extension)
{
    return nameOf(path).endsWith(extension, Qt::CaseInsensitive);
}

std::optional<Instant> modificationDate(const QString& path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    return modified.isValid() ? std::optional(toInstant(modified)) : std::nullopt;
}

// The size is checked before anything is loaded. The read has two ways to bring nothing: an error,
// whose text is passed on, and a success without bytes, which is reported as a file that does not
// exist.
Result<QByteArray> contentOf(const QString& path)
{
    if (QFileInfo(path).size() > maxEntryBytes)
        return Failure(describe(IGImportError::invalidData, nameOf(path)));
    const auto bytes = Files::read(path);
    if (bytes && *bytes)
        return **bytes;
    return Failure(nameOf(path) + u": "_s + (bytes ? qt_error_string(ENOENT) : bytes.error()));
}

/// Ascending by username. Of several appearances of one, the first stays.
IGAccountList distinctAndSorted(std::vector<IGAccount> accounts)
{
    // The sort has to be stable: it makes equal usernames adjacent in their original order, and
    // unique then keeps the first of each run. Entries b1, a, b2, where both b have one username,
    // end as a, b1.
    std::ranges::stable_sort(accounts, isNameBefore, &IGAccount::username);
    const auto repeated = std::ranges::unique(accounts, {}, &IGAccount::username);
    accounts.erase(repeated.begin(), repeated.end());
    return accounts;
}

} // namespace

IGParser::IGParser(IGImportScope scope, const Clock& clock)
    : m_scope(scope)
    , m_clock(clock)
{
}

IGImportPreview IGParser::preview(const QStringList& paths) const
{
    IGImportPreview preview;
    const auto collect = [&preview](const Result<IGSnapshot>& item) {
        if (item)
            preview.snapshots.append(*item);
        else
            preview.errors.append(item.error());
    };

    QStringList looseFiles;
    // Loose JSON files are held back because they may be parts of one export; a separate snapshot
    // for each would split its lists.
    for (const QString& path : paths) {
        if (hasExtension(path, u".json"))
            looseFiles.append(path);
        else
            collect(snapshot(path));
    }
    if (!looseFiles.isEmpty())
        collect(snapshotFromJSONFiles(looseFiles));
    return preview;
}

Result<IGSnapshot> IGParser::snapshot(const QString& path) const
{
    // A path that is neither an archive nor a folder leaves this empty, and build() then reports
    // that it holds no data.
    QList<File> files;
    if (hasExtension(path, u".zip")) {
        const auto entries = filesInArchive(path);
        if (!entries)
            return Failure(entries.error());
        files = *entries;
    } else if (QFileInfo(path).isDir()) {
        for (QDirIterator walk(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); walk.hasNext();)
            files.append({walk.next()});
    }

    const QString name = nameOf(path);
    // A date in the name wins over the modification date, which may only tell when the file was
    // copied.
    const auto namedDate = dateFromName(name);
    return build(std::move(files), name, namedDate ? namedDate : modificationDate(path));
}

Result<IGSnapshot> IGParser::snapshotFromJSONFiles(const QStringList& paths) const
{
    QList<File> files;
    QStringList names;
    std::optional<Instant> newest;
    for (const QString& path : paths) {
        files.append({path});
        names.append(nameOf(path));
        // An empty optional compares less than any date, so a file without a modification date
        // never displaces one that has it.
        newest = std::max(newest, modificationDate(path));
    }
    return build(std::move(files), sortedNames(names).join(u", "), newest);
}

// For "export-2024-03-05.zip" this is 5 March 2024 at 12:00. Without a match the captures are
// empty and convert to 0, which makes an invalid day, just as 2024-13-40 does. A later date in the
// same name is not tried.
std::optional<Instant> IGParser::dateFromName(const QString& name)
{
    static const QRegularExpression datePattern(uR"((\d{4})-(\d{2})-(\d{2}))"_s);
    const QRegularExpressionMatch match = datePattern.match(name);
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return day.isValid() ? std::optional(toInstant(QDateTime(day, QTime(12, 0)))) : std::nullopt;
}

bool IGParser::wants(const QString& path) const
{
    const auto list = listIn(path);
    return list && (m_scope == IGImportScope::both || m_scope == *list);
}

Result<QList<IGParser::File>> IGParser::filesInArchive(const QString& path) const
{
    IGZipReader zip(path);
    QList<File> files;
    qsizetype room = maxArchiveBytes;
    while (const auto entry = zip.next()) {
        // Unwanted entries are kept too, with empty bytes, so that build() can tell an export that
        // lacks the requested list from an archive that is no export.
        File& file = files.emplace_back(File{*entry, QByteArray()});
        if (!wants(file.path))
            continue;
        // The limit is the smaller of what one entry may take and what the archive has left. No
        // content without a reader failure means that the limit was exceeded; after a real failure
        // next() returns nothing, and the check below the loop reports it.
        file.content = zip.read(std::min(room, maxEntryBytes));
        if (file.content)
            room -= file.content->size();
        else if (!zip.hasFailed())
            return Failure(describe(IGImportError::invalidData, nameOf(file.path)));
    }
    if (zip.hasFailed())
        return Failure(describe(IGImportError::unzipFailed, nameOf(path)));
    return files;
}

Result<IGSnapshot> IGParser::build(QList<File> files, const QString& sourceName, std::optional<Instant> dateHint) const
{
    // The two filters run apart to give different errors: no list file at all is missing data,
    // while list files of the other kind alone mean a missing list.
    files.removeIf([](const File& file) { return !listIn(file.path); });
    if (files.isEmpty())
        return Failure(describe(IGImportError::noData, sourceName));
    files.removeIf([this](const File& file) { return !wants(file.path); });
    if (files.isEmpty())
        return Failure(describe(IGImportError::missingList, sourceName));
    // A fixed order by path decides which appearance of a repeated username survives, whatever
    // order the folder walk or the archive gave.
    std::ranges::stable_sort(files, isNameBefore, &File::path);

    std::map<IGImportScope, std::vector<IGAccount>> lists;
    for (const File& file : std::as_const(files)) {
        const Result<QByteArray> content = file.content ? *file.content : contentOf(file.path);
        if (!content)
            return Failure(content.error());
        auto accounts = parseExportList(*content);
        if (!accounts)
            return Failure(describe(IGImportError::invalidData, nameOf(file.path)));
        // The list is certain to be known here, since the first filter removed every path without
        // one.
        std::ranges::move(*accounts, std::back_inserter(lists[*listIn(file.path)]));
    }

    // This must come before the snapshot is built, because the lookups there insert an empty list
    // for a missing scope and would make the size 2. An export with followers alone is thus marked
    // as followers, even when both were asked for.
    const IGImportScope scope = lists.size() == 1 ? lists.begin()->first : IGImportScope::both;
    // The clock is read once, so that date and importedAt are equal when there is no hint.
    const Instant now = m_clock.now();
    return IGSnapshot{
        .id = QUuid::createUuid(),
        .date = dateHint.value_or(now),
        .importedAt = now,
        .sourceName = sourceName,
        .followers = distinctAndSorted(std::move(lists[IGImportScope::followers])),
        .following = distinctAndSorted(std::move(lists[IGImportScope::following])),
        .importedScope = scope,
    };
}
