/*
 * Keeps each account as a JSON file named after its id. Loading decodes the files, migrates older
 * ones, sorts the accounts and only then writes back those whose encoding differs from the bytes
 * read. Files that fail to read or decode are skipped and stay untouched.
 */
#include "Instagram/Tracked/TrackedFolder.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"

#include <QDir>

TrackedFolder::TrackedFolder(QString path)
    : m_path(std::move(path))
{
    QDir().mkpath(m_path);
}

QString TrackedFolder::fileOf(const QString& id) const
{
    return m_path + u'/' + id + u".json"_s;
}

QList<IGTrackedAccount> TrackedFolder::load() const
{
    struct Loaded {
        IGTrackedAccount account;
        QByteArray bytes;
    };
    QList<Loaded> loaded;
    const QStringList names = QDir(m_path).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (!name.endsWith(u".json"_s, Qt::CaseSensitive))
            continue;
        const auto bytes = Files::read(m_path + u'/' + name);
        if (!bytes || !*bytes)
            continue;
        auto account = Json::decode<IGTrackedAccount>(**bytes);
        if (!account)
            continue;
        migrate(*account);
        // The name may differ from the id; the account's own file is then another one.
        const bool isOwnFile = name == account->id + u".json"_s;
        // Empty bytes equal no encoded account, so one found under another name is always written
        // to its own file. With id "a1" in "copy.json", a1.json is written and copy.json stays.
        loaded.append({std::move(*account), isOwnFile ? **bytes : QByteArray()});
    }
    // Being stable, the sort leaves accounts with the same addedAt in file name order.
    std::ranges::stable_sort(loaded, std::greater<>(), [](const Loaded& entry) { return entry.account.addedAt; });

    QList<IGTrackedAccount> accounts;
    accounts.reserve(loaded.size());
    for (Loaded& entry : loaded) {
        // A failed write-back is ignored: the account in memory is complete all the same.
        if (Json::encode(entry.account) != entry.bytes)
            (void)save(entry.account);
        accounts.append(std::move(entry.account));
    }
    return accounts;
}

Result<> TrackedFolder::save(const IGTrackedAccount& account) const
{
    return IGMCPDisk::write(account, fileOf(account.id));
}

Result<> TrackedFolder::remove(const QString& id) const
{
    return Files::remove(fileOf(id));
}

// Without read counts, a complete list counts as one read and any other as none: following
// complete and followers incomplete give 1 and 0. With counts but no completeness mark, the lists
// are marked incomplete, and followers only if there is such a list. Events survive only where
// following was marked complete. An account without a following list is not changed.
void TrackedFolder::migrate(IGTrackedAccount& account)
{
    if (account.following && !account.followingReads) {
        account.followingReads = account.followingComplete == true ? 1 : 0;
        account.followersReads = account.followersComplete == true ? 1 : 0;
        if (account.followingComplete != true)
            account.events.clear();
    } else if (account.following && !account.followingComplete) {
        account.events.clear();
        account.followingComplete = false;
        account.followersComplete = account.followers ? std::optional(false) : std::nullopt;
    }
}
