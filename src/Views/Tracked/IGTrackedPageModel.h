#pragma once

#include "Instagram/Tracked/IGTrackedRefusal.h"
#include "Views/Base/ViewModel.h"

/// The page of tracked accounts: the add card, the strip that says what the reader is doing, and the cards, or the
/// detail of one account. Only the typed handle, the followers choice, the last refusal and the open account are its
/// own; everything else is the engine's.
class IGTrackedPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// The window's search text: trimmed, in lower case and without "@".
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)

    Q_PROPERTY(bool hasAccounts READ hasAccounts NOTIFY changed)
    /// The ids of the cards, newest registration first, as the search leaves them.
    /// Announced only when it changes, so that a running read's every step redraws the cards rather than remaking them.
    Q_PROPERTY(QStringList cardIDs READ cardIDs NOTIFY cardsChanged)
    /// The account whose detail is shown; empty shows the list.
    Q_PROPERTY(QString openID READ openID NOTIFY changed)

    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY draftChanged)
    Q_PROPERTY(bool withFollowers READ withFollowers WRITE setWithFollowers NOTIFY changed)
    Q_PROPERTY(QString addError READ addError NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(QString followersLabel READ followersLabel NOTIFY changed)
    Q_PROPERTY(QString followersTip READ followersTip NOTIFY changed)
    Q_PROPERTY(QString trackLabel READ trackLabel NOTIFY changed)

    Q_PROPERTY(QString paceNote READ paceNote NOTIFY changed)
    /// The titles, careful first.
    Q_PROPERTY(QStringList paces READ paces NOTIFY changed)
    Q_PROPERTY(int paceIndex READ paceIndex WRITE setPaceIndex NOTIFY changed)
    Q_PROPERTY(QString paceLabel READ paceLabel NOTIFY changed)
    Q_PROPERTY(QString paceTip READ paceTip NOTIFY changed)

    Q_PROPERTY(QString stripText READ stripText NOTIFY changed)
    /// Empty when a spinner takes the symbol's place.
    Q_PROPERTY(QString stripSymbol READ stripSymbol NOTIFY changed)
    /// A colour token's name, such as "Style.lost"; empty for the text's own colour.
    Q_PROPERTY(QString stripColor READ stripColor NOTIFY changed)
    Q_PROPERTY(bool stripBusy READ stripBusy NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)
    Q_PROPERTY(QString counterTip READ counterTip NOTIFY changed)
    Q_PROPERTY(QString pauseLabel READ pauseLabel NOTIFY changed)

    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);

    bool hasAccounts() const;
    const QStringList& cardIDs() const { return m_cardIDs; }
    /// The ids on line `line` of a grid of `columns` cards. It takes the ids so that a binding follows them.
    Q_INVOKABLE static QStringList lineOf(const QStringList& ids, int line, int columns)
    {
        return ids.mid(qsizetype(line) * columns, columns);
    }
    QString openID() const;
    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void back();

    const QString& draft() const { return m_draft; }
    void setDraft(const QString& draft);
    bool canAdd() const;
    bool withFollowers() const;
    void setWithFollowers(bool on);
    QString addError() const { return m_addRefusal ? m_addRefusal->description() : QString(); }
    /// Registers the typed handle. On success the field empties; otherwise it keeps the text and shows why.
    Q_INVOKABLE void add();
    static QString placeholder();
    static QString followersLabel();
    static QString followersTip();
    static QString trackLabel();

    static QString paceNote();
    static QStringList paces();
    int paceIndex() const;
    void setPaceIndex(int index);
    static QString paceLabel();
    QString paceTip() const;

    QString stripText() const;
    QString stripSymbol() const;
    QString stripColor() const;
    bool stripBusy() const;
    QString counterText() const;
    static QString counterTip();
    QString pauseLabel() const;
    Q_INVOKABLE void togglePause();

    static QString emptyTitle();
    static QString emptyText();

signals:
    void queryChanged();
    void draftChanged();
    void cardsChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<IGDirectDownloader> m_downloader{this};
    Use<IGTrackedSync> m_tracked{this};

    struct Strip {
        QString text;
        QString symbol;
        QString color;
        bool busy = false;
    };

    Strip strip() const;

    QString m_query;
    QStringList m_cardIDs;
    std::optional<QString> m_openID;
    QString m_draft;
    std::optional<bool> m_withFollowers;
    std::optional<IGTrackedRefusal> m_addRefusal;
};
