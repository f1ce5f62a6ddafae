#pragma once

#include "Instagram/History/IGInsights.h"
#include "Instagram/People/IGProfileTable.h"
#include "Platform/Cancellation.h"
#include "Platform/Worker.h"
#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"
#include "Views/Navigation/IGTab.h"

#include <QPointer>

#include <variant>

class AppModel;

/// One entry of the palette as its row shows it.
struct IGPaletteEntry {
    Q_GADGET
    QML_VALUE_TYPE(paletteEntry)
    Q_PROPERTY(bool isAccount MEMBER isAccount CONSTANT)
    Q_PROPERTY(QString header MEMBER header CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString username MEMBER username CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(int tint MEMBER tint CONSTANT)
    Q_PROPERTY(QString shortcut MEMBER shortcut CONSTANT)
    Q_PROPERTY(QString relation MEMBER relation CONSTANT)
    Q_PROPERTY(int relationTint MEMBER relationTint CONSTANT)
    Q_PROPERTY(bool isStarred MEMBER isStarred CONSTANT)

public:
    /// An account, else a page or an action.
    bool isAccount = false;
    /// The section's title where a section begins, else empty.
    QString header;
    /// The page's or the action's title, or "@ana".
    QString title;
    /// Empty but for an account.
    QString username;
    QString subtitle;
    QString icon;
    /// A `DSColor::Token`; -1 for the accent.
    int tint = -1;
    QString shortcut;
    /// "mutual"; empty for none.
    QString relation;
    /// A `DSColor::Token`; -1 for the secondary colour.
    int relationTint = -1;
    bool isStarred = false;

    bool operator==(const IGPaletteEntry&) const = default;
};

/// The command palette: one search over the pages, three actions and the known accounts, with the selection and the
/// running of an entry. A new one opens with every showing, so it starts with an empty query.
class IGCommandPaletteModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel* app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    /// Of `IGPaletteEntry`. A new text keeps the rows and gives them new entries.
    Q_PROPERTY(RowModel* entries READ entries CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString openShortcut READ openShortcut CONSTANT)
    Q_PROPERTY(QString watchShortcut READ watchShortcut CONSTANT)

public:
    struct Action {
        QString id;
        QString title;
        QString symbol;

        bool operator==(const Action&) const = default;
    };
    struct Account {
        QString username;

        bool operator==(const Account&) const = default;
    };
    using Item = std::variant<IGTab, Action, Account>;

    struct Relation {
        QString text;
        /// None for the secondary colour.
        std::optional<DSColor::Token> tint;
    };

    AppModel* app() const { return m_app; }
    void setApp(AppModel* app);

    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    int index() const { return m_index; }
    void setIndex(int index);

    /// Derived from the query, the lists, the profiles and the stars at each change of one of them.
    const QList<Item>& items() const { return m_items; }
    QString section(const Item& item) const;
    Relation relation(const QString& username) const;

    RowModel* entries() { return &m_entries; }
    /// "Nothing found for “…”.", with the query as typed; empty while there are entries.
    QString emptyText() const;
    QString openShortcut() const;
    QString watchShortcut() const;

    /// Where the known accounts are at least this many, a key searches them on a worker, and the entries of the text
    /// before stay until the new ones are found.
    void setBackgroundFrom(qsizetype size) { m_backgroundFrom = size; }

    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveUp();
    /// Runs the selected entry and closes the palette; nothing when the selection lies outside the list.
    Q_INVOKABLE void run();
    /// Stars or unstars the selected account. False, so that the key goes on, for any other entry.
    Q_INVOKABLE bool toggleStar();
    Q_INVOKABLE void close();

signals:
    void appChanged();
    void queryChanged();
    void indexChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};
    Use<IGWatchlist> m_watchlist{this};
    Use<IGProfileDirectory> m_directory{this};

    QString normalizedQuery() const;
    /// The pages and actions that `q` finds, or all with the first stars for no query.
    QList<Item> itemsBesideAccounts(const QString& q) const;
    void show(QList<Item> items);
    void searchAside(const QString& q);
    std::vector<IGPaletteEntry> entriesOf(const QList<Item>& items) const;

    QPointer<AppModel> m_app;
    QString m_query;
    int m_index = 0;
    QList<Item> m_items;
    RowModel m_entries;
    int m_profilesVersion = 0;
    struct Candidate {
        QString username;
        /// Looked up once the account matches; -1 when not known.
        std::optional<qint64> followers;
    };
    /// Everyone in the lists, with their follower counts, and which of them the latest query found.
    struct Pool {
        IGInsightsPtr insights;
        int profiles = -1;
        std::vector<Candidate> candidates;
        std::optional<QString> query;
        /// Positions in `candidates`, ascending.
        std::vector<qsizetype> matched;
    };
    /// What a search reads, taken on the main thread so that any thread may run it.
    struct Search {
        QString query;
        IGInsightsPtr insights;
        IGProfileTable profiles;
        QHash<QString, Instant> starred;
        int profilesVersion = 0;
    };
    /// The accounts that the search finds, the best first: a username that starts with it, a starred one, more
    /// followers. The pool is reused while the lists and the profiles stay.
    static QStringList matchingAccounts(const Search& search, Pool& pool);

    /// Null while a search on the worker holds it.
    std::unique_ptr<Pool> m_pool = std::make_unique<Pool>();
    qsizetype m_backgroundFrom = 5'000;
    /// The query that a search on the worker still has to find, once the one under way is done.
    std::optional<QString> m_waiting;
    Worker m_searcher;
    TaskScope m_searching;
};
