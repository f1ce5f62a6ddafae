#pragma once

#include "Views/Base/AccountViewModel.h"

/// The items of an account's context menu and what they do.
class IGAccountMenuModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString peekText READ peekText NOTIFY changed)
    Q_PROPERTY(QString openText READ openText NOTIFY changed)
    Q_PROPERTY(QString copyText READ copyText NOTIFY changed)
    Q_PROPERTY(bool starred READ starred NOTIFY changed)
    Q_PROPERTY(QString watchText READ watchText NOTIFY changed)
    Q_PROPERTY(QString watchSymbol READ watchSymbol NOTIFY changed)

public:
    QString peekText() const;
    QString openText() const;
    QString copyText() const;
    bool starred() const;
    QString watchText() const;
    QString watchSymbol() const;

    /// The address of the account's public page: one path segment, whatever the username holds. None for a username
    /// that cannot be one.
    static std::optional<QUrl> profileUrl(const QUrl& origin, const QString& username);

    /// Reads the star again, for a menu that is about to open.
    Q_INVOKABLE void reload() { refresh(); }
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void toggleWatch();

private:
    Use<const ServiceAddress> m_service{this};
    Use<Desktop> m_desktop{this};
    Use<IGWatchlist> m_watchlist{this};
};
