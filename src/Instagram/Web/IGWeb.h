#pragma once

#include "Core/ServiceAddress.h"
#include "Platform/Web/WebProfile.h"

struct IGPaths;

/// The one web session, which every engine's page and every visible web view shares. It must outlive them all.
class IGWeb : public QObject {
    Q_OBJECT

public:
    IGWeb(const IGPaths& paths, ServiceAddress service, Clock& clock);

    const ServiceAddress& service() const { return m_service; }

    /// For a `HiddenPage`; a visible view takes its `engineProfile()`.
    WebProfile& profile() { return m_profile; }

    QUrl loginUrl() const;

    /// Whether a load that ended here was turned away for want of a session.
    static bool isLoginPage(const QUrl& url);

    /// None when nobody is logged in. Cheap: it does not start the web engine.
    std::optional<QString> loggedUserID() const;

    /// Removes the service's cookies at once, and then its other site data.
    QCoro::Task<> logout(std::stop_token stop);

signals:
    /// `loggedUserID()` gives another answer.
    void loginChanged();

private:
    void noticeLogin();
    void dropUnknownSession();

    ServiceAddress m_service;
    WebProfile m_profile;
    std::optional<QString> m_announcedUserID;
};
