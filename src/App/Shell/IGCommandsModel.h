#pragma once

#include "Views/Base/ViewModel.h"

/// What the menus offer beyond fixed labels: the pages of the "Go" menu, and whether updates can be checked.
class IGCommandsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// One entry per page, in the order of the pages: `tab`, `shortcut` (a key sequence or empty) and `dividerAfter`.
    Q_PROPERTY(QVariantList goEntries READ goEntries CONSTANT)
    /// Each page's title, by page.
    Q_PROPERTY(QStringList titles READ titles NOTIFY changed)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    static QVariantList goEntries();
    static QStringList titles();
    bool canCheckForUpdates() const;
    QString version() const;

    Q_INVOKABLE void checkForUpdates();

protected:
    void attached() override;
};
