#pragma once

#include "Instagram/Tracked/IGTrackedAccount.h"
#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"
#include "Views/Tracked/IGTrackedRows.h"

/// The detail of one tracked account: its header and controls, the chips that narrow its changes to one kind, the
/// changes grouped by read and kind, and the accounts that it follows now. The feed and the list are one flat list of
/// rows, so that a read that brought thousands of changes costs only what is on screen.
class IGTrackedDetailModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString accountID READ accountID WRITE setAccountID NOTIFY accountIDChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)

    Q_PROPERTY(QString backLabel READ backLabel NOTIFY changed)
    Q_PROPERTY(QString handle READ handle NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(bool isPrivate READ isPrivate NOTIFY changed)
    Q_PROPERTY(QString username READ username NOTIFY changed)
    Q_PROPERTY(QString followingText READ followingText NOTIFY changed)
    /// The figure alone, "—" when it is unknown, and the words after it.
    Q_PROPERTY(QString followingFigure READ followingFigure NOTIFY changed)
    Q_PROPERTY(QString followingSuffix READ followingSuffix NOTIFY changed)
    Q_PROPERTY(QString followersFigure READ followersFigure NOTIFY changed)
    Q_PROPERTY(QString followersSuffix READ followersSuffix NOTIFY changed)
    /// Empty when there is no stored list to compare the profile's count with.
    Q_PROPERTY(QString followingTip READ followingTip NOTIFY changed)
    Q_PROPERTY(QString followersText READ followersText NOTIFY changed)
    Q_PROPERTY(QString trackedSince READ trackedSince NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    /// A colour token's name; empty for the secondary colour.
    Q_PROPERTY(QString statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString checkLabel READ checkLabel NOTIFY changed)
    /// "Open profile on Instagram", "View profile sheet" and "Stop tracking…".
    Q_PROPERTY(QStringList menu READ menu NOTIFY changed)
    /// The accessible name of the button that opens that menu.
    Q_PROPERTY(QString moreLabel READ moreLabel NOTIFY changed)
    Q_PROPERTY(bool trackFollowers READ trackFollowers WRITE setTrackFollowers NOTIFY changed)
    Q_PROPERTY(QString followersSwitchLabel READ followersSwitchLabel NOTIFY changed)
    Q_PROPERTY(QString frequencyLabel READ frequencyLabel NOTIFY changed)
    /// The choices of how often to read, in menu order, and the index of the chosen one.
    Q_PROPERTY(QStringList frequencyLabels READ frequencyLabels NOTIFY changed)
    Q_PROPERTY(int frequencyIndex READ frequencyIndex WRITE setFrequencyIndex NOTIFY changed)
    /// Hours between reads; −1 for the engine's schedule, 0 for only on demand.
    Q_PROPERTY(int frequency READ frequency WRITE setFrequency NOTIFY changed)

    Q_PROPERTY(bool confirmRemove READ confirmRemove NOTIFY changed)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY changed)
    Q_PROPERTY(QString confirmMessage READ confirmMessage NOTIFY changed)
    Q_PROPERTY(QString confirmAction READ confirmAction NOTIFY changed)

    Q_PROPERTY(QList<IGTrackedChip> chips READ chips NOTIFY changed)
    /// The kind that the feed is limited to, −1 for every kind.
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(bool showList READ showList NOTIFY changed)
    /// How many kind boxes stand side by side in a read's card, and how many accounts in a line of the current list;
    /// the view sets them from its width.
    Q_PROPERTY(int boxColumns READ boxColumns WRITE setBoxColumns NOTIFY changed)
    Q_PROPERTY(int listColumns READ listColumns WRITE setListColumns NOTIFY changed)
    /// One read's card is a "read" row, then for each line of its kind boxes a "boxTitles" row, "boxPeople" rows and a
    /// "boxEnd" row, then a "readEnd" row. The current list is a "listHeading" row, "entries" rows, perhaps a "more"
    /// row, and a "listEnd" row: an `IGTrackedReadRow`, `IGTrackedBoxLine`s, an `IGTrackedListHead`,
    /// `IGTrackedEntriesRow`s and an `IGTrackedMore`, whose lines hold one cell for each column. Or a lone
    /// `IGTrackedPlaceholder` before the list.
    Q_PROPERTY(RowModel* rows READ rows CONSTANT)

public:
    static constexpr int profilesOnOpening = 400;
    static constexpr int listStep = 100;

    const QString& accountID() const { return m_accountID; }
    void setAccountID(const QString& id);
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);

    static QString backLabel();
    QString handle() const;
    QString fullName() const;
    bool isPrivate() const;
    QString username() const;
    QString followingText() const;
    QString followingFigure() const;
    static QString followingSuffix();
    QString followersFigure() const;
    QString followersSuffix() const;
    static QString moreLabel();
    QString followingTip() const;
    QString followersText() const;
    QString trackedSince() const;
    QString statusText() const;
    QString statusColor() const;
    bool running() const;
    static QString checkLabel();
    static QStringList menu();
    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void openProfile();
    bool trackFollowers() const;
    void setTrackFollowers(bool on);
    static QString followersSwitchLabel();
    static QString frequencyLabel();
    static QStringList frequencyLabels();
    int frequencyIndex() const;
    void setFrequencyIndex(int index);
    int frequency() const;
    void setFrequency(int value);

    bool confirmRemove() const { return m_confirmRemove; }
    Q_INVOKABLE void askToRemove();
    Q_INVOKABLE void dismissRemove();
    /// Stops tracking after the user confirmed. The view leaves the detail first.
    Q_INVOKABLE void remove();
    QString confirmTitle() const;
    static QString confirmMessage();
    static QString confirmAction();

    /// The account's events that pass the chosen kind and the search, in stored order.
    QList<IGTrackedEvent> events() const;
    QList<IGTrackedChip> chips() const;
    int filter() const { return m_filter ? int(*m_filter) : -1; }
    void setFilter(int kind);
    bool showList() const { return m_showList; }
    Q_INVOKABLE void toggleList();
    Q_INVOKABLE void showMore();
    int listLimit() const { return m_listLimit; }
    int boxColumns() const { return m_boxColumns; }
    void setBoxColumns(int columns);
    int listColumns() const { return m_listColumns; }
    void setListColumns(int columns);
    RowModel* rows() { return &m_rows; }

    /// "you", "mutual with you", "follows you" or "you follow", with its colour token; none for anybody else.
    std::optional<std::pair<QString, QString>> relation(const QString& username) const;

signals:
    void accountIDChanged();
    void queryChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<const ServiceAddress> m_service{this};
    Use<Desktop> m_desktop{this};
    Use<InstagramStore> m_store{this};
    Use<IGWatcher> m_watcher{this};
    Use<IGTrackedSync> m_tracked{this};

    struct ReadCard {
        Instant date;
        Instant fromDate;
    };
    struct KindBox {
        IGTrackedEvent::Kind kind;
        /// Into `m_events`.
        QList<qsizetype> events;
    };
    /// Kind boxes side by side in a read's card.
    struct BoxLine {
        QList<KindBox> boxes;
        /// The first line of its card.
        bool first = false;
    };
    struct PeopleRow {
        qsizetype line = 0;
        qsizetype row = 0;
    };

    const IGTrackedAccount* account() const;
    QString figure(std::optional<int> count, const std::optional<QList<IGAccount>>& list) const;
    IGTrackedPerson person(const QString& username) const;
    QVariant boxRow(QLatin1StringView kind, qsizetype line, qsizetype row) const;
    QVariant buildRow(RowModel::Key key) const;
    void publishOnOpening();
    void publishListRows();

    QString m_accountID;
    QString m_query;
    std::optional<IGTrackedEvent::Kind> m_filter;
    bool m_showList = false;
    int m_listLimit = listStep;
    bool m_confirmRemove = false;
    std::optional<Instant> m_publishedFor;
    bool m_hasPublished = false;
    QString m_listKey;

    // What the rows are built from, kept at each update.
    QList<IGTrackedEvent> m_events;
    QList<ReadCard> m_cards;
    QList<BoxLine> m_lines;
    QList<PeopleRow> m_people;
    QList<qsizetype> m_entries;
    int m_boxColumns = 1;
    int m_listColumns = 1;
    QString m_placeholder;
    RowModel m_rows;
};
