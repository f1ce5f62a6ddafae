#pragma once

#include "Platform/Cancellation.h"
#include "Views/Base/ViewModel.h"

/// The photos and data section: the saved profile photos, the data folder and a paused download's checkpoint.
class IGDataSettingsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// "…" until the photos have been counted, then "120 · 3.4 MB".
    Q_PROPERTY(QString savedPhotos READ savedPhotos NOTIFY changed)
    Q_PROPERTY(QString folder READ folder CONSTANT)
    Q_PROPERTY(bool hasPausedSync READ hasPausedSync NOTIFY changed)

public:
    QString savedPhotos() const;
    QString folder() const;
    bool hasPausedSync() const;

    Q_INVOKABLE void deletePhotos();
    Q_INVOKABLE void openFolder();
    /// Discards the checkpoint that a resume would continue; nothing while a download runs.
    Q_INVOKABLE void discardPausedSync();

protected:
    void attached() override;

private:
    Use<const IGPaths> m_paths{this};
    Use<Desktop> m_desktop{this};
    Use<IGProfileDirectory> m_directory{this};
    Use<IGDirectDownloader> m_downloader{this};

    void measure();

    std::optional<std::pair<qint64, int>> m_size;
    TaskScope m_tasks;
};
