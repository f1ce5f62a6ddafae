#pragma once

#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"
#include "Views/Navigation/IGTab.h"
#include "Views/Navigation/PageBadges.h"

/// A section's header in the sidebar.
struct IGSidebarSection {
    Q_GADGET
    QML_VALUE_TYPE(sidebarSection)
    Q_PROPERTY(QString title MEMBER title CONSTANT)

public:
    QString title;
};

/// One page's row in the sidebar.
struct IGSidebarRow {
    Q_GADGET
    QML_VALUE_TYPE(sidebarRow)
    Q_PROPERTY(int tab MEMBER tab CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(int tint MEMBER tint CONSTANT)
    Q_PROPERTY(QString badge MEMBER badge CONSTANT)
    Q_PROPERTY(bool isAlert MEMBER isAlert CONSTANT)
    Q_PROPERTY(QString tip MEMBER tip CONSTANT)

public:
    int tab = 0;
    QString title;
    QString icon;
    int tint = 0;
    /// Empty when the page shows no number.
    QString badge;
    bool isAlert = false;
    QString tip;
};

/// The pages in six sections, with their numbers and marks. Rows are rebuilt whenever the history, the profiles, the
/// stars or the language change.
class IGSidebarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel* rows READ rows CONSTANT)

public:
    struct Section {
        QString title;
        QList<IGTab> pages;
    };

    /// Built anew at every call, in the current language.
    static QList<Section> sections();

    static IGSidebarRow rowOf(PageServices services, IGTab tab, const QSet<IGTab>& alerts);

    RowModel* rows() { return &m_rows; }

    /// The page `step` pages below `tab` in the sidebar (above, when negative), held at the first and the last page.
    Q_INVOKABLE static int pageAfter(int tab, int step);
    /// The row of `tab` among the rows, section headers counted.
    Q_INVOKABLE static int rowOfPage(int tab);

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};
    Use<IGProfileDirectory> m_directory{this};
    Use<IGWatchlist> m_watchlist{this};
    Use<IGActionQueue> m_actions{this};
    Use<IGTrackedSync> m_tracked{this};

    RowModel m_rows;
};
