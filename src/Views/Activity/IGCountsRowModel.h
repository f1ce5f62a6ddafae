#pragma once

#include "Views/Base/ViewModel.h"

class IGCountsWorker;

/// The counts reader in one line of the watcher section: what it does now, and its pause switch. It reads only the
/// reader's own tallies, never the directory.
class IGCountsRowModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)

public:
    /// What the reader does now: "Reading @ana…", "Paused", "Next read at 14:05:10"…
    static QString statusOf(const IGCountsWorker& counts, Instant now);

    QString status() const;
    bool isPaused() const;

    Q_INVOKABLE void togglePause();

protected:
    void attached() override;

private:
    Use<IGCountsWorker> m_counts{this};
};
