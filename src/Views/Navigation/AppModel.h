#pragma once

#include "Instagram/History/IGImportOptions.h"
#include "Views/Base/ViewModel.h"
#include "Views/Navigation/IGTab.h"

#include <QUuid>

/// A request to open the import sheet. Each has its own id, and the sheet is keyed by it.
struct IGImportPresentation {
    QUuid id;
    IGImportSource source = IGImportSource::api;
    /// Files to prepare at once.
    QStringList urls;

    bool operator==(const IGImportPresentation&) const = default;
};

/// The navigation and presentation state of the main window: the page, the sheets, the search focus and the palette.
/// Every window, menu and page of one engine shares the one instance, and nothing of it is stored: each launch starts
/// on the overview.
class AppModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int tab READ tabIndex WRITE setTabIndex NOTIFY tabChanged)
    Q_PROPERTY(bool isImportPresented READ isImportPresented NOTIFY importPresentationChanged)
    Q_PROPERTY(QString importId READ importId NOTIFY importPresentationChanged)
    Q_PROPERTY(bool importsFiles READ importsFiles NOTIFY importPresentationChanged)
    Q_PROPERTY(QStringList importUrls READ importUrls NOTIFY importPresentationChanged)
    Q_PROPERTY(bool showManager READ showManager WRITE setShowManager NOTIFY showManagerChanged)
    Q_PROPERTY(int focusSearch READ focusSearch NOTIFY focusSearchChanged)
    Q_PROPERTY(QString person READ person WRITE setPerson NOTIFY personChanged)
    Q_PROPERTY(bool showPalette READ showPalette WRITE setShowPalette NOTIFY showPaletteChanged)

public:
    static AppModel* create(QQmlEngine* engine, QJSEngine*) { return createSingleton<AppModel>(engine); }

    IGTab tab() const { return m_tab; }
    void setTab(IGTab tab);
    int tabIndex() const { return int(m_tab); }
    /// Out-of-range values are ignored, so that an empty selection keeps the page.
    void setTabIndex(int index);

    /// Switches the page as the menus, the palette and the pages do. The window animates every switch.
    Q_INVOKABLE void go(int tab) { setTabIndex(tab); }

    const std::optional<IGImportPresentation>& importPresentation() const { return m_importPresentation; }
    void setImportPresentation(std::optional<IGImportPresentation> presentation);
    /// A new request. While a sheet shows, the request waits until it has closed; a later one replaces it.
    void openImport(IGImportSource source, QStringList urls = {});
    Q_INVOKABLE void openDownload() { openImport(IGImportSource::api); }
    Q_INVOKABLE void openExportFiles() { openImport(IGImportSource::files); }
    /// The sheet calls this when it closes.
    Q_INVOKABLE void closeImport();
    bool isImportPresented() const { return m_importPresentation.has_value(); }
    QString importId() const;
    bool importsFiles() const;
    QStringList importUrls() const;

    bool showManager() const { return m_showManager; }
    void setShowManager(bool show);

    int focusSearch() const { return m_focusSearch; }
    /// Asks the window to focus its search field.
    Q_INVOKABLE void requestSearch();

    /// The username whose sheet is open; empty for none.
    const QString& person() const { return m_person; }
    void setPerson(const QString& username);

    bool showPalette() const { return m_showPalette; }
    void setShowPalette(bool show);
    Q_INVOKABLE void togglePalette() { setShowPalette(!m_showPalette); }

signals:
    void tabChanged();
    void importPresentationChanged();
    void showManagerChanged();
    void focusSearchChanged();
    void personChanged();
    void showPaletteChanged();

private:
    IGTab m_tab = IGTab::overview;
    std::optional<IGImportPresentation> m_importPresentation;
    std::optional<IGImportPresentation> m_waitingImport;
    bool m_showManager = false;
    int m_focusSearch = 0;
    QString m_person;
    bool m_showPalette = false;
};
