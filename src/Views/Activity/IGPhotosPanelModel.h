#pragma once

#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"

#include "Platform/Cancellation.h"

/// The cache of profile photos and the prefetch that fills it: how many are saved, missing and failed, how much space
/// they take, and the latest downloads.
class IGPhotosPanelModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString saved READ savedText NOTIFY changed)
    Q_PROPERTY(QString missing READ missingText NOTIFY changed)
    Q_PROPERTY(QString failed READ failedText NOTIFY changed)
    Q_PROPERTY(bool hasFailures READ hasFailures NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    /// Empty until the folder has been measured.
    Q_PROPERTY(QString sizeLine READ sizeLine NOTIFY changed)
    /// The newest 16 downloads.
    Q_PROPERTY(QStringList recent READ recent NOTIFY changed)
    /// The same, one `row` each, so that their photos keep their places when another download comes.
    Q_PROPERTY(RowModel* recentRows READ recentRows CONSTANT)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed)
    /// Under the latest downloads: how to see who each is, and their photo at full size.
    Q_PROPERTY(QString recentHint READ recentHint NOTIFY changed)

public:
    QString subtitle() const;
    static QString recentHint();
    QString savedText() const;
    QString missingText() const;
    QString failedText() const;
    bool hasFailures() const;
    double progress() const;
    QString sizeLine() const;
    QStringList recent() const;
    RowModel* recentRows() { return &m_recentRows; }
    bool isRunning() const;
    bool canDownload() const;

    Q_INVOKABLE void downloadMissing();
    Q_INVOKABLE void stop();
    /// Deletes every saved photo, then measures the emptied folder.
    Q_INVOKABLE void clear();

protected:
    void attached() override;
    void update() override;

private:
    Use<IGProfileDirectory> m_directory{this};

    void measure();

    RowModel m_recentRows;
    QStringList m_recent;

    std::optional<std::pair<qint64, int>> m_size;
    TaskScope m_tasks;
};
