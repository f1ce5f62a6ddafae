#pragma once

#include "Views/Base/ViewModel.h"

/// A page in the "Go" menu: `shortcut` is a key sequence or empty, and `dividersBefore` counts the dividers above the
/// page, which the menu holds before any page, so that it places the page after them.
struct IGGoEntry {
    Q_GADGET
    QML_VALUE_TYPE(goEntry)
    Q_PROPERTY(int tab MEMBER tab)
    Q_PROPERTY(QString shortcut MEMBER shortcut)
    Q_PROPERTY(int dividersBefore MEMBER dividersBefore)

public:
    int tab = 0;
    QString shortcut;
    int dividersBefore = 0;

    bool operator==(const IGGoEntry&) const = default;
};

/// What the menus offer beyond fixed labels: the pages of the "Go" menu, whether updates can be checked, and whether
/// the tray icon's panel is reached from here.
class IGCommandsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// One entry per page, in the order of the pages.
    Q_PROPERTY(QList<IGGoEntry> goEntries READ goEntries CONSTANT)
    /// Each page's title, by page.
    Q_PROPERTY(QStringList titles READ titles NOTIFY changed)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)
    /// "Version 1.2.0"
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed)
    /// The desktop shows no tray (as GNOME does without an extension), so the tray icon's panel opens from the menus.
    Q_PROPERTY(bool offersTrayPanel READ offersTrayPanel CONSTANT)

public:
    static QList<IGGoEntry> goEntries();
    static QStringList titles();
    bool canCheckForUpdates() const;
    QString version() const;
    QString versionText() const;
    static bool offersTrayPanel();

    Q_INVOKABLE void checkForUpdates();

protected:
    void attached() override;

private:
    Use<IGUpdater> m_updater{this};
};
