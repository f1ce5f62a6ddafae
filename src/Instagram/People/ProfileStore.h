#pragma once

#include "Instagram/People/IGProfileChanges.h"
#include "Instagram/People/IGProfileTable.h"
#include "Instagram/People/ProfileRankings.h"
#include "Platform/Clock.h"

#include <QObject>

class IGDiskWriter;
class IGScroll;

/// Holds the profiles, keeps their file, and announces changes at a rate that views can follow.
class ProfileStore : public QObject {
    Q_OBJECT

public:
    /// Reads the file. One that cannot be read is set aside before the first write.
    ProfileStore(QString path, Clock& clock, IGDiskWriter& writer, const IGScroll& scroll);
    ~ProfileStore() override;

    const IGProfileTable& profiles() const { return m_profiles; }
    const ProfileRankings& rankings() const { return m_rankings; }

    /// The usernames whose records have this id and are not marked as renamed, the one seen last at the end.
    QStringList holdersOf(const QString& pk) const;
    /// The last of them, without a list.
    std::optional<QString> newestHolderOf(const QString& pk) const;

    /// Neither saves by itself.
    void put(IGProfile profile, const IGProfileTable::NameForms* forms = nullptr);
    void forgetSavedPhotos();

    /// Saves once the changes have paused.
    void scheduleSave();
    void save();

signals:
    /// At once, for indexes. `stored` is the record being replaced, or null.
    void aboutToPut(const IGProfile* stored, const IGProfile& profile);

    void published(const IGProfileChanges& changes);

private:
    void index(const IGProfile& profile);
    void noteChange(const QString& username);
    void noteChangeOfEverything();
    void schedulePublication();
    void publishUnlessScrolling();

    QString m_path;
    IGDiskWriter& m_writer;
    const IGScroll& m_scroll;
    bool m_isFileUnreadable = false;
    IGProfileTable m_profiles;
    ProfileRankings m_rankings;
    QMultiHash<QString, QString> m_holders;
    IGProfileChanges m_unpublished;
    Alarm m_publication;
    Alarm m_save;
};
