#pragma once

#include "Platform/Cancellation.h"
#include "Views/Base/ViewModel.h"

#include <QDateTime>

struct IGSnapshot;

/// A stored snapshot as the manager lists it.
struct IGSnapshotEntry {
    Q_GADGET
    QML_VALUE_TYPE(snapshotEntry)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QString scope MEMBER scope)
    Q_PROPERTY(QString counts MEMBER counts)

public:
    /// What `setDate`, `removalMessage` and `remove` take.
    QString id;
    /// In local time.
    QDateTime date;
    /// The name of the file it came from.
    QString source;
    /// "Imported: followers and following"
    QString scope;
    /// "3 followers · 2 following · imported on …"
    QString counts;

    bool operator==(const IGSnapshotEntry&) const = default;
};

/// The snapshot manager: every stored snapshot, newest first, with its date to correct and a way to remove it, and the
/// cache of saved profile photos. Dates and removals go to the store by the snapshot's id.
class IGSnapshotManagerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// Newest first.
    Q_PROPERTY(QList<IGSnapshotEntry> snapshots READ snapshots NOTIFY changed)
    /// Empty while the first measurement runs.
    Q_PROPERTY(QString cacheText READ cacheText NOTIFY cacheChanged)
    Q_PROPERTY(bool canClearPhotos READ canClearPhotos NOTIFY cacheChanged)

public:
    QList<IGSnapshotEntry> snapshots() const;
    QString cacheText() const;
    bool canClearPhotos() const { return m_cache && m_cache->second > 0; }

    /// Keeps the snapshot's time of day; only the calendar date that the user picked changes.
    Q_INVOKABLE void setDate(const QString& id, const QDateTime& day);
    /// "export.zip will be removed. The original file is not deleted."
    Q_INVOKABLE QString removalMessage(const QString& id) const;
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void openDataFolder();
    Q_INVOKABLE void clearPhotos();

signals:
    void cacheChanged();

protected:
    void attached() override;

private:
    Use<Desktop> m_desktop{this};
    Use<InstagramStore> m_store{this};
    Use<IGProfileDirectory> m_directory{this};

    void measure();
    const IGSnapshot* find(const QString& id) const;

    std::optional<std::pair<qint64, int>> m_cache;
    TaskScope m_tasks;
};
