#pragma once

#include "Views/Base/ViewModel.h"

/// What the menus offer beyond fixed labels: the pages of the "Go" menu, whether updates can be checked, and whether
/// the tray icon's panel is reached from here.
class IGCommandsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// One entry per page, in the order of the pages: `tab`, `shortcut` (a key sequence or empty) and `dividerAfter`.
    Q_PROPERTY(QVariantList goEntries READ goEntries CONSTANT)
    /// Each page's title, by page.
    Q_PROPERTY(QStringList titles READ titles NOTIFY changed)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)
    /// The desktop shows no tray (as GNOME does without an extension), so the tray icon's panel opens from the menus.
    Q_PROPERTY(bool offersTrayPanel READ offersTrayPanel CONSTANT)

public:
    static QVariantList goEntries();
    static QStringList titles();
    bool canCheckForUpdates() const;
    QString version() const;
    static bool offersTrayPanel();

    Q_INVOKABLE void checkForUpdates();

protected:
    void attached() override;

private:
    Use<IGUpdater> m_updater{this};
};
