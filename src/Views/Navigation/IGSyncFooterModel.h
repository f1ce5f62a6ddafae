#pragma once

#include "Views/Base/ViewModel.h"

/// The block under the sidebar: the update offer, the sync and palette buttons, and the age of the latest snapshot.
class IGSyncFooterModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString updateLabel READ updateLabel NOTIFY changed)
    /// "running", "resumable" or "idle".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString progress READ progress NOTIFY changed)
    Q_PROPERTY(QString resumeLabel READ resumeLabel NOTIFY changed)
    Q_PROPERTY(QString lastSnapshot READ lastSnapshot NOTIFY changed)
    Q_PROPERTY(QString paletteShortcut READ paletteShortcut CONSTANT)
    Q_PROPERTY(QString syncTip READ syncTip NOTIFY changed)

public:
    /// "Update to 1.2"; empty while no update is known.
    QString updateLabel() const;
    QString state() const;
    /// "1,234 accounts · list 1/2"
    QString progress() const;
    /// "Resume sync (1,234)"
    QString resumeLabel() const;
    /// "Last snapshot 2 days ago"; empty without snapshots.
    QString lastSnapshot() const;
    QString paletteShortcut() const;
    QString syncTip() const;

    /// Offers the found version through the updater's own dialog.
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void resume();

protected:
    void attached() override;

private:
    Use<InstagramStore> m_store{this};
    Use<IGDirectDownloader> m_downloader{this};
    Use<IGUpdater> m_updater{this};
};
