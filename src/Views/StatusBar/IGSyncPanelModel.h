#pragma once

#include "Views/Base/ViewModel.h"

/// A figure of the running download, with what it counts under it, in the colour named by `color`.
struct IGSyncCounter {
    Q_GADGET
    QML_VALUE_TYPE(syncCounter)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString color MEMBER color)

public:
    QString value;
    QString label;
    QString color;

    bool operator==(const IGSyncCounter&) const = default;
};

/// The download of the own lists as its panel shows and steers it: progress, the error, a saved checkpoint to
/// resume or discard.
class IGSyncPanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString startLine READ startLine NOTIFY changed)
    /// The counters that show, in order.
    Q_PROPERTY(QList<IGSyncCounter> counters READ counters NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasSavedProgress READ hasSavedProgress NOTIFY changed)
    Q_PROPERTY(QString savedSummary READ savedSummary NOTIFY changed)

public:
    bool isRunning() const;
    QString title() const;
    QString startLine() const;
    QList<IGSyncCounter> counters() const;
    QString status() const;
    QString error() const;
    bool hasSavedProgress() const;
    QString savedSummary() const;

    Q_INVOKABLE void resume();
    Q_INVOKABLE void discard();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void dismiss();

protected:
    void attached() override;

private:
    Use<IGDirectDownloader> m_downloader{this};
};
