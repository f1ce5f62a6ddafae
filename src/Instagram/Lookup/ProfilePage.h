#pragma once

#include "Instagram/People/IGProfile.h"

class QUrl;

/// Reads an account out of its profile page. All that is assumed about the page's shape stands in this class; none of
/// it has been tried against the live service.
class ProfilePage {
public:
    /// The records keep `username` as it is spelled here; the page's handle is compared with it ignoring case.
    ProfilePage(QString html, QString username, Instant seen);

    /// Whether the request for an account's page was led to the login page or to a challenge.
    static bool isLoginWall(const QUrl& finalUrl, const QString& username);

    /// Whether the page has an Open Graph title or description, whoever they are about.
    bool hasOpenGraph() const { return !m_title.isEmpty() || !m_description.isEmpty(); }

    /// Name, counts and photo from the Open Graph tags. None unless they name the account.
    std::optional<IGProfile> openGraphProfile() const;

    /// The first object about the account in the JSON that a page embeds for a logged-in visitor.
    std::optional<IGProfile> embeddedProfile() const;

private:
    bool isOwnHandle(const QString& handle) const;

    QString m_html;
    QString m_username;
    Instant m_seen;
    QString m_title;
    QString m_description;
    QString m_image;
};
