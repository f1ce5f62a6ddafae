#pragma once

#include "Instagram/History/IGInsights.h"
#include "Platform/Cancellation.h"
#include "Views/Base/ViewModel.h"
#include "Views/Person/IGPersonRows.h"

#include <QList>
#include <QUrl>

struct IGProfile;
class IGProfilePageAhead;

/// Everything that the person sheet shows of one account: what the history knows, the stored profile and the lookup
/// that runs for it. While a username is set it asks the lookup engine for a full read of that account.
class IGPersonSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    /// "@ana"
    Q_PROPERTY(QString handle READ handle NOTIFY usernameChanged)

    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString closeTip READ closeTip NOTIFY changed)
    Q_PROPERTY(QString photoTip READ photoTip NOTIFY changed)
    Q_PROPERTY(bool starred READ starred NOTIFY changed)
    Q_PROPERTY(QString starTip READ starTip NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QString formerly READ formerly NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
    Q_PROPERTY(QString badgeColor READ badgeColor NOTIFY changed)
    Q_PROPERTY(QString badgeIcon READ badgeIcon NOTIFY changed)

    /// 0: no counts card, 1: the counts, 2: the line that says they are being read.
    Q_PROPERTY(int statsForm READ statsForm NOTIFY changed)
    Q_PROPERTY(QString fetchingText READ fetchingText NOTIFY changed)
    /// Three: posts, followers, following.
    Q_PROPERTY(QVariantList stats READ statValues NOTIFY changed)
    Q_PROPERTY(bool hasFollowerDelta READ hasFollowerDelta NOTIFY changed)
    Q_PROPERTY(int followerDelta READ followerDelta NOTIFY changed)
    Q_PROPERTY(QString followerDeltaTip READ followerDeltaTip NOTIFY changed)

    Q_PROPERTY(QString biography READ biography NOTIFY changed)
    Q_PROPERTY(QString linkText READ linkText NOTIFY changed)
    /// Empty unless the link may be opened: a web address with a host.
    Q_PROPERTY(QUrl linkUrl READ linkUrl NOTIFY changed)

    /// Two: whether the account follows the user, and whether the user follows it.
    Q_PROPERTY(QVariantList tiles READ tileValues NOTIFY changed)
    Q_PROPERTY(QString detailsTitle READ detailsTitle NOTIFY changed)
    Q_PROPERTY(QVariantList details READ detailValues NOTIFY changed)
    Q_PROPERTY(QString copyTip READ copyTip NOTIFY changed)
    Q_PROPERTY(QString historyTitle READ historyTitle NOTIFY changed)
    Q_PROPERTY(QString historyEmpty READ historyEmpty NOTIFY changed)
    /// Oldest first.
    Q_PROPERTY(QVariantList history READ historyValues NOTIFY changed)

    Q_PROPERTY(QString copyMenuText READ copyMenuText NOTIFY changed)
    Q_PROPERTY(QString copyUsernameText READ copyUsernameText NOTIFY changed)
    Q_PROPERTY(QString copyLinkText READ copyLinkText NOTIFY changed)
    /// Empty when there is no name to copy.
    Q_PROPERTY(QString copyNameText READ copyNameText NOTIFY changed)
    Q_PROPERTY(QString openText READ openText NOTIFY changed)
    Q_PROPERTY(bool showsFollow READ showsFollow NOTIFY changed)
    /// Whether the newest snapshot has the account among those the user follows: the follow control offers to
    /// unfollow it, else to follow it back.
    Q_PROPERTY(bool youFollow READ youFollow NOTIFY changed)

public:
    IGPersonSheetModel();
    ~IGPersonSheetModel() override;

    QString username() const { return m_username; }
    void setUsername(const QString& username);
    QString handle() const;

    const IGPersonDetail& person() const { return m_person; }
    /// The stored profile; null when there is none.
    const IGProfile* profile() const;

    bool loading() const;
    QString closeTip() const;
    QString photoTip() const;
    bool starred() const;
    QString starTip() const;
    QString displayName() const;
    QString category() const;
    /// Earlier usernames, those of the history first, each once.
    QStringList olds() const;
    QString formerly() const;
    QString badgeText() const;
    QString badgeColor() const;
    QString badgeIcon() const;

    int statsForm() const;
    QString fetchingText() const;
    QList<IGPersonStat> stats() const;
    bool hasFollowerDelta() const;
    int followerDelta() const;
    QString followerDeltaTip() const;

    QString biography() const;
    QString linkText() const;
    QUrl linkUrl() const;

    QList<IGPersonTile> tiles() const;
    QString detailsTitle() const;
    QList<IGPersonFact> details() const;
    QString copyTip() const;
    QString historyTitle() const;
    QString historyEmpty() const;
    QList<IGPersonPeriod> history() const;
    /// The four lists as values for `ValueRows`, which lets the next person's rows take the places of the last one's.
    QVariantList statValues() const { return valuesOf(stats()); }
    QVariantList tileValues() const { return valuesOf(tiles()); }
    QVariantList detailValues() const { return valuesOf(details()); }
    QVariantList historyValues() const { return valuesOf(history()); }

    QString copyMenuText() const;
    QString copyUsernameText() const;
    QString copyLinkText() const;
    QString copyNameText() const;
    QString openText() const;
    bool showsFollow() const;
    bool youFollow() const { return m_person.youFollow; }

    /// "3.0× more followers than following", "balanced"; none when there are no followers to compare.
    static std::optional<QString> ratioText(qint64 followers, qint64 following);
    /// The host of a link without one leading "www.", or the text itself when it has no host; none when it is no URL.
    static std::optional<QString> linkLabel(const QString& text);
    /// Whether the desktop may be asked to open the link.
    static bool isOpenable(const QUrl& url);

    Q_INVOKABLE void copyUsername();
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void copyName();
    Q_INVOKABLE void copyValue(const QString& value);
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void openLink();
    Q_INVOKABLE void toggleStar();
    /// For the window's sheet, made ahead of its first opening: makes what its profile browser needs while the window
    /// is idle, once the history is loaded.
    Q_INVOKABLE void prepareBrowser();

signals:
    void usernameChanged();

protected:
    void attached() override;
    void update() override;

private:
    template <typename Row>
    static QVariantList valuesOf(const QList<Row>& rows)
    {
        QVariantList values;
        values.reserve(rows.size());
        for (const Row& row : rows)
            values.append(QVariant::fromValue(row));
        return values;
    }

    Use<const ServiceAddress> m_service{this};
    Use<Desktop> m_desktop{this};
    Use<InstagramStore> m_store{this};
    Use<IGWatchlist> m_watchlist{this};
    Use<IGProfileDirectory> m_directory{this};
    Use<IGProfileFetcher> m_profileFetcher{this};
    Use<IGWeb> m_web{this};

    void lookUp();

    QString m_username;
    IGPersonDetail m_person;
    TaskScope m_lookup;
    std::unique_ptr<IGProfilePageAhead> m_browserAhead;
};
