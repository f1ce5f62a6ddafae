#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

/// An account in one of the panels' short lists, with a line about it in the colour of `tone`.
struct IGPanelRow {
    Q_GADGET
    QML_VALUE_TYPE(panelRow)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString tone MEMBER tone)
    Q_PROPERTY(bool running MEMBER running)
    Q_PROPERTY(QString error MEMBER error)

public:
    QString username;
    QString detail;
    /// "gained", "lost" or "secondary".
    QString tone;
    /// Of the queue: the account that it works on now, and the error of its latest try.
    bool running = false;
    QString error;

    bool operator==(const IGPanelRow&) const = default;
};
