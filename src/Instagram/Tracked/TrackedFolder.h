#pragma once

#include "Instagram/Tracked/IGTrackedAccount.h"
#include "Platform/Result.h"

/// The folder of account files, one "<id>.json" each.
class TrackedFolder {
public:
    explicit TrackedFolder(QString path);

    const QString& path() const { return m_path; }
    QString fileOf(const QString& id) const;

    /// Every readable account, newest first, with older files brought up to date. A file that cannot be read is left
    /// as it is and tried again next time; one whose bytes would not change is not written again.
    QList<IGTrackedAccount> load() const;

    Result<> save(const IGTrackedAccount& account) const;

    /// A file that is already missing counts as removed.
    Result<> remove(const QString& id) const;

    /// Files written before the read counts existed, and their events recorded while a list was not complete.
    static void migrate(IGTrackedAccount& account);

private:
    QString m_path;
};
