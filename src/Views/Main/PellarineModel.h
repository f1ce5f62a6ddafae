#pragma once

#include "Views/Base/ViewModel.h"
#include "Views/Navigation/AppModel.h"

#include <QPointer>

/// The main window's detail column: which page it shows, the window's title, the page header, and the window-wide
/// list state (search, kind filter, selection) that a change of page resets.
class PellarineModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel* app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool isSettings READ isSettings NOTIFY changed)
    Q_PROPERTY(bool showsFirstRun READ showsFirstRun NOTIFY changed)
    Q_PROPERTY(bool hasHeader READ hasHeader NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString headerBlurb READ headerBlurb NOTIFY changed)
    Q_PROPERTY(QString headerIcon READ headerIcon NOTIFY changed)
    Q_PROPERTY(QString headerTint READ headerTint NOTIFY changed)
    Q_PROPERTY(bool isSearchable READ isSearchable NOTIFY changed)

public:
    AppModel* app() const { return m_app; }
    void setApp(AppModel* app);

    const QString& search() const { return m_search; }
    void setSearch(const QString& search);
    /// Trimmed of spaces and tabs, in lower case, without "@".
    static QString normalizedQuery(const QString& search);
    QString query() const { return normalizedQuery(m_search); }

    QString windowTitle() const;
    /// "12 snapshots · last 2 days ago"; empty on the settings page.
    QString subtitle() const;
    bool isSettings() const;
    bool showsFirstRun() const;

    bool hasHeader() const;
    QString headerTitle() const;
    QString headerBlurb() const;
    QString headerIcon() const;
    QString headerTint() const;
    bool isSearchable() const;

    /// Files dropped on the window open the import sheet on them, unless an import runs or a sheet is open already.
    Q_INVOKABLE bool drop(const QList<QUrl>& urls);

signals:
    void appChanged();
    void searchChanged();
    /// The window gives the search field the focus.
    void searchFocusRequested();

protected:
    void attached() override;

private:
    void tabChanged();
    void focusSearch();
    IGTab tab() const { return m_app ? m_app->tab() : IGTab::overview; }

    QPointer<AppModel> m_app;
    QString m_search;
};
