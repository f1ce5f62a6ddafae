#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rows of the person sheet's four lists, each kind a type of its own.

/// One of the profile's counts: posts, followers or following.
struct IGPersonStat {
    Q_GADGET
    QML_VALUE_TYPE(personStat)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString tip MEMBER tip CONSTANT)

public:
    /// "1.2K", or "—" when the count is not known.
    QString value;
    QString label;
    /// "1,250 followers"; empty when the count is not known.
    QString tip;

    bool operator==(const IGPersonStat&) const = default;
};

/// Whether one relation holds, and since when. `color` is a token's name.
struct IGPersonTile {
    Q_GADGET
    QML_VALUE_TYPE(personTile)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString color MEMBER color CONSTANT)
    Q_PROPERTY(QString word MEMBER word CONSTANT)
    Q_PROPERTY(QString since MEMBER since CONSTANT)

public:
    QString title;
    QString symbol;
    QString color;
    /// "Yes", "No", "Not imported"
    QString word;
    /// "since Mar 1 · 2 months"; a single space where there is no date, so that both tiles keep one height.
    QString since;

    bool operator==(const IGPersonTile&) const = default;
};

/// A line of the profile's details. `copy` offers to copy the value.
struct IGPersonFact {
    Q_GADGET
    QML_VALUE_TYPE(personFact)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(bool copy MEMBER copy CONSTANT)

public:
    QString symbol;
    QString title;
    QString value;
    bool copy = false;

    bool operator==(const IGPersonFact&) const = default;
};

/// One change of the account across the snapshots, on the sheet's small timeline. `color` is a token's name.
struct IGPersonPeriod {
    Q_GADGET
    QML_VALUE_TYPE(personPeriod)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString color MEMBER color CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString range MEMBER range CONSTANT)
    Q_PROPERTY(bool last MEMBER last CONSTANT)

public:
    QString id;
    QString symbol;
    QString color;
    QString title;
    QString range;
    /// The newest change: no line leads on from it.
    bool last = false;

    bool operator==(const IGPersonPeriod&) const = default;
};
