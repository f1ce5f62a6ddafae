#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Worker.h"
#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"
#include "Views/Main/DashboardContent.h"
#include "Views/Navigation/AppModel.h"

#include <QPointer>
#include <QTimer>

/// The main window's detail column: which page it shows and its rows, the window's title, and the window-wide list
/// state (search, kind filter, sort, selection), of which a change of page resets all but the sort.
class PellarineModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel* app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    /// The search as the pages match it: trimmed, in lower case and without "@".
    Q_PROPERTY(QString query READ query NOTIFY searchChanged)
    Q_PROPERTY(int kind READ kindIndex WRITE setKindIndex NOTIFY listStateChanged)
    Q_PROPERTY(int sort READ sortIndex WRITE setSortIndex NOTIFY listStateChanged)
    Q_PROPERTY(bool selecting READ selecting WRITE setSelecting NOTIFY listStateChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY listStateChanged)
    /// The kind's title, else the sort's, while either is not the default; empty otherwise.
    Q_PROPERTY(QString activeFilterTitle READ activeFilterTitle NOTIFY listStateChanged)
    /// Under the blurb of a searchable page: how to peek at the account under the pointer.
    Q_PROPERTY(QString peekHint READ peekHint NOTIFY changed)
    /// On an overview figure: a click opens its list, a deep press peeks at it.
    Q_PROPERTY(QString metricTip READ metricTip NOTIFY changed)
    Q_PROPERTY(RowModel* rows READ rows CONSTANT)
    /// The width that the list gives its rows.
    Q_PROPERTY(qreal listWidth READ listWidth WRITE setListWidth NOTIFY listWidthChanged)
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY confirmationChanged)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY confirmationChanged)
    Q_PROPERTY(QString confirmButton READ confirmButton NOTIFY confirmationChanged)
    Q_PROPERTY(QString confirmMessage READ confirmMessage NOTIFY confirmationChanged)
    Q_PROPERTY(bool confirmIsDestructive READ confirmIsDestructive NOTIFY confirmationChanged)
    /// "3 selected"
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY listStateChanged)
    /// The batch bar's button for the selection: "Follow back 3", "Unfollow 3".
    Q_PROPERTY(QString followBatchText READ followBatchText NOTIFY listStateChanged)
    Q_PROPERTY(QString unfollowBatchText READ unfollowBatchText NOTIFY listStateChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool isSettings READ isSettings NOTIFY changed)
    /// The tracked accounts' page, which has its own list.
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY changed)
    Q_PROPERTY(bool isList READ isListPage NOTIFY changed)
    Q_PROPERTY(bool isHistory READ isHistory NOTIFY changed)
    Q_PROPERTY(bool showsFirstRun READ showsFirstRun NOTIFY changed)
    /// Until the stored history has been read, which may take a while for a long one, nothing tells yet whether it
    /// is empty: neither the first run nor the dashboard shows meanwhile.
    Q_PROPERTY(bool awaitsHistory READ awaitsHistory NOTIFY changed)
    /// The first-run screen's own banners, while an import runs or has just ended.
    Q_PROPERTY(RowModel* firstRunBanners READ firstRunBanners CONSTANT)

public:
    AppModel* app() const { return m_app; }
    void setApp(AppModel* app);

    const QString& search() const { return m_search; }
    void setSearch(const QString& search);
    /// Trimmed of spaces and tabs, in lower case, without "@".
    static QString normalizedQuery(const QString& search);
    QString query() const { return normalizedQuery(m_search); }

    IGKindFilter kind() const { return m_kind; }
    void setKind(IGKindFilter kind);
    int kindIndex() const { return int(m_kind); }
    void setKindIndex(int index);
    IGSort sort() const { return m_sort; }
    int sortIndex() const { return int(m_sort); }
    void setSortIndex(int index);

    QString activeFilterTitle() const;
    static QString peekHint();
    static QString metricTip();

    bool selecting() const { return m_selecting; }
    void setSelecting(bool on);
    const QSet<QString>& selected() const { return m_selected; }
    int selectedCount() const { return int(m_selected.size()); }
    Q_INVOKABLE void toggleSelected(const QString& username);
    /// Replaces the selection with these, as "All" does.
    Q_INVOKABLE void selectAll(const QStringList& usernames);
    Q_INVOKABLE void clearSelection();
    QString selectedText() const;
    QString followBatchText() const;
    QString unfollowBatchText() const;

    /// A batch that waits for the user's word: the selected accounts in ascending order, and what to do to them.
    struct PendingBatch {
        QStringList accounts;
        bool isFollow = false;
    };
    const std::optional<PendingBatch>& pendingBatch() const { return m_confirm; }
    Q_INVOKABLE void confirmSelection(bool follow);
    bool isConfirming() const { return m_confirm.has_value(); }
    QString confirmTitle() const;
    QString confirmButton() const;
    QString confirmMessage() const;
    bool confirmIsDestructive() const { return m_confirm && !m_confirm->isFollow; }
    /// Queues the batch and leaves selection mode.
    Q_INVOKABLE void acceptBatch();
    /// Keeps the selection.
    Q_INVOKABLE void rejectBatch();

    RowModel* rows() { return &m_rows; }
    /// Pages that list or look through at least this many accounts, events or chips build their rows on a worker.
    void setBackgroundFrom(qsizetype size) { m_backgroundFrom = size; }
    qreal listWidth() const { return m_listWidth; }
    void setListWidth(qreal width);
    RowModel* firstRunBanners() { return &m_firstRunBanners; }

    QString windowTitle() const;
    /// "12 snapshots · last 2 days ago"; empty on the settings page.
    QString subtitle() const;
    bool isSettings() const;
    bool isTracked() const;
    bool isListPage() const { return isList(tab()); }
    bool isHistory() const { return tab() == IGTab::history; }
    /// The default sort and every kind.
    Q_INVOKABLE void clearFilters();
    bool showsFirstRun() const;
    bool awaitsHistory() const;

    /// Files dropped on the window open the import sheet on them, unless an import runs or a sheet is open already.
    Q_INVOKABLE bool drop(const QList<QUrl>& urls);

    /// Opens a person's sheet, as every row and card of the pages does.
    Q_INVOKABLE void openPerson(const QString& username);

    /// The accounts of a list page, for a peek at them.
    Q_INVOKABLE QStringList usernamesOf(int tab) const;

    /// Queues a follow or an unfollow of one account at once, as the rows' menus do.
    Q_INVOKABLE void act(const QString& username, bool follow);

signals:
    void appChanged();
    void searchChanged();
    void listWidthChanged();
    void listStateChanged();
    void confirmationChanged();
    /// The window gives the search field the focus.
    void searchFocusRequested();
    /// The rows of a page that showed only its first `shown` rows, its banners and header, are about to follow them.
    void pageArriving(int shown);
    /// A while after a page was left: the window may let go of what it kept to draw the rows that are gone.
    void leftPageSettled();

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};
    Use<IGProfileDirectory> m_directory{this};
    Use<IGProfileFetcher> m_profileFetcher{this};
    Use<IGActionQueue> m_actions{this};

    void tabChanged();
    void releaseLeftPage();
    void focusSearch();
    void showRows(const DashboardState& state);
    IGTab tab() const { return m_app ? m_app->tab() : IGTab::overview; }

    QPointer<AppModel> m_app;
    QString m_search;
    IGKindFilter m_kind = IGKindFilter::all;
    IGSort m_sort = IGSort::standard;
    bool m_selecting = false;
    QSet<QString> m_selected;
    std::optional<PendingBatch> m_confirm;
    RowModel m_rows;
    /// The page whose rows `m_rows` holds, or a part of them while the rest is built.
    std::optional<IGTab> m_shownTab;
    /// `m_rows` holds only the banners and header of `m_shownTab` while the rest is built.
    bool m_showsHeadOnly = false;
    qsizetype m_backgroundFrom = 5'000;
    Worker m_builder;
    TaskScope m_building;
    /// Runs out a while after a page is left, once its rows and their items are gone: the allocator keeps what they
    /// took for later unless told to hand it back.
    QTimer m_pageLeft;
    qreal m_listWidth = 800;
    RowModel m_firstRunBanners;
    /// New insights came while an import was under way; its outcome, due at once, builds the page.
    bool m_awaitsOutcome = false;
};
