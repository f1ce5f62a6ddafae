#pragma once

#include "Views/Base/ViewModel.h"

/// The block under the sidebar: the update offer, the sync and palette buttons, and the age of the latest snapshot.
class IGSyncFooterModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString updateLabel READ updateLabel NOTIFY changed)
    Q_PROPERTY(QString lastSnapshot READ lastSnapshot NOTIFY changed)
    Q_PROPERTY(QString paletteShortcut READ paletteShortcut CONSTANT)
    Q_PROPERTY(QString syncTip READ syncTip NOTIFY changed)

public:
    /// "Update to 1.2"; empty while no update is known.
    QString updateLabel() const;
    /// "Last snapshot 2 days ago"; empty without snapshots.
    QString lastSnapshot() const;
    QString paletteShortcut() const;
    QString syncTip() const;

    /// Offers the found version through the updater's own dialog.
    Q_INVOKABLE void checkForUpdates();

protected:
    void attached() override;
};
