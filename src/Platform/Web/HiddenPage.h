#pragma once

#include "Platform/Completion.h"
#include "Platform/Time.h"

#include <QJsonObject>
#include <QSize>
#include <QUrl>

class WebProfile;
class WebView;

/// A web page that nobody sees and that needs no window. It costs nothing until its first load.
///
/// Every wait throws `Cancelled` as soon as its stop is requested, and never resumes inside the web engine.
class HiddenPage {
public:
    static constexpr Duration defaultTimeout = 60s;

    explicit HiddenPage(WebProfile& profile);
    ~HiddenPage();

    /// The viewport; 1100 × 850 unless set.
    void setSize(QSize size);

    /// Runs `source` in the page's own world at the start of every main-frame document. Call it before the first load.
    void addStartScript(const QString& source);

    /// Gives the address where the load ended, after redirects. An error page that the server sent counts as loaded.
    /// A load that fails or is stopped leaves no document, and one that is overtaken by another fails.
    QCoro::Task<Result<QUrl>> load(QUrl url, std::stop_token stop, Duration timeout = defaultTimeout);

    /// An empty document of `origin`, made without a request.
    QCoro::Task<Result<QUrl>> loadBlank(QUrl origin, std::stop_token stop);

    /// Where the page is now; empty when it has no document.
    QUrl url() const;

    /// Runs `body` as an async function in the page's own world, with each member of `arguments` as a parameter, and
    /// gives what it returns, as JSON (undefined becomes null). Fails when it throws, when the page navigates or its
    /// renderer dies, and on the time-out. After a renderer's death the next call first loads the page again.
    QCoro::Task<Result<QJsonValue>> call(QString body, QJsonObject arguments, std::stop_token stop,
                                         Duration timeout = defaultTimeout);

    /// Runs a script without waiting for it. Does nothing when there is no document.
    void run(const QString& script);

    /// Drops the document and frees its renderer. Whatever waits on the page fails.
    void close();

    /// Zero when there is no renderer.
    qint64 rendererProcessId() const;

private:
    WebView& viewForLoad();
    QCoro::Task<Result<QUrl>> finishLoad(Completion<Result<QUrl>> load, std::stop_token stop, Duration timeout);

    WebProfile& m_profile;
    QSize m_size{1100, 850};
    QStringList m_startScripts;
    std::unique_ptr<WebView> m_view;
    /// The address that a dead renderer was showing.
    QUrl m_lostUrl;
};
