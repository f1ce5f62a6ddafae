#pragma once

#include "Platform/Completion.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QUrl>

class QQuickItem;
class WebProfile;

/// One view of the web engine, behind a `HiddenPage`: turns the engine's reports into completions. They are resolved
/// from the event loop, so that whoever waits may destroy the view.
class WebView : public QObject {
    Q_OBJECT

public:
    using Load = Completion<Result<QUrl>>;
    using Call = Completion<Result<QJsonValue>>;

    WebView(WebProfile& profile, const QStringList& startScripts);
    ~WebView() override;

    void setSize(QSize size);
    QUrl url() const;
    qint64 rendererProcessId() const;
    bool isDead() const { return m_isDead; }

    /// Whether the next report of a load could only be about one that is begun now.
    bool isReadyToLoad() const;

    Load load(const QUrl& url);
    Load loadBlank(const QUrl& origin);
    Call call(const QString& body, const QJsonObject& arguments);
    void run(const QString& script);

public slots:
    // For WebView.qml.
    void loadReported(int status, int errorCode, const QString& errorText);
    void addressChanged() { collectAll(); }
    void consoleMessage(const QString& message);
    void rendererDied();
    void callStarted(const QString& token, bool hasStarted);
    void callCollected(const QString& token, bool isSameDocument, const QString& outcome);

private:
    void collect(const QString& token);
    void collectAll();
    void endLoad(Result<QUrl> outcome);
    void endCall(const QString& token, Result<QJsonValue> outcome);
    void failEverything(const QString& reason);

    std::optional<Load> m_load;
    QHash<QString, Call> m_calls;
    bool m_isDead = false;
    std::unique_ptr<QQuickItem> m_item;
};
