#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

/// A person in a short list, with a remark about them in `color` (a token's name, or empty for the list's own).
struct IGPersonRemark {
    Q_GADGET
    QML_VALUE_TYPE(personRemark)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString color MEMBER color)

public:
    QString username;
    QString detail;
    QString color;

    bool operator==(const IGPersonRemark&) const = default;
};
