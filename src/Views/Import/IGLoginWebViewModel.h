#pragma once

#include "Views/Base/ViewModel.h"

#include <QUrl>

/// What the visible login view needs: the shared session's profile and the service's login page.
class IGLoginWebViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* profile READ profile CONSTANT)
    Q_PROPERTY(QUrl loginUrl READ loginUrl CONSTANT)

public:
    QObject* profile() const;
    QUrl loginUrl() const;
};
