#pragma once

#include "Views/Base/ViewModel.h"

#include <QUrl>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

/// What the visible login view needs: the shared session's profile and the service's login page.
class IGLoginWebViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWebEngineProfile* profile READ profile CONSTANT)
    Q_PROPERTY(QUrl loginUrl READ loginUrl CONSTANT)

public:
    QQuickWebEngineProfile* profile() const;
    QUrl loginUrl() const;

private:
    Use<IGWeb> m_web{this};
};
