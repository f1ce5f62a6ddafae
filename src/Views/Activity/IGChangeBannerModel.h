#pragma once

#include "Views/Base/ViewModel.h"

/// The card that says the own counts changed since the last sync, and offers a sync to see who.
class IGChangeBannerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString checked READ checked NOTIFY changed)

public:
    bool shown() const;
    QString detail() const;
    QString checked() const;

protected:
    void attached() override;

private:
    Use<IGWatcher> m_watcher{this};
    Use<IGDirectDownloader> m_downloader{this};
};
