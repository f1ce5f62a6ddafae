#pragma once

#include "Platform/Cancellation.h"
#include "Views/Base/ViewModel.h"

#include <QImage>

/// What the photo card of one account shows: at once the photo that the application already has, then the full-size
/// one when the probe finds it. Each username gets one attempt; another username begins anew, and the attempt ends
/// with the model.
class IGPhotoCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    /// The full-size photo when there is one, else the saved one; null when there is neither.
    Q_PROPERTY(QImage image READ image NOTIFY changed)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
    /// The photo that the application already had, and the full-size one; null while there is none.
    Q_PROPERTY(QImage base READ base NOTIFY changed)
    Q_PROPERTY(bool hasBase READ hasBase NOTIFY changed)
    Q_PROPERTY(QImage hd READ hd NOTIFY changed)
    /// Whether the full-size photo is on display; the saved one is drawn blurred until then.
    Q_PROPERTY(bool isFullSize READ isFullSize NOTIFY changed)
    /// The attempt at the full-size photo has not ended.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString handle READ handle NOTIFY changed)
    /// Empty when the profile names nobody.
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    ~IGPhotoCardModel() override;

    QString username() const { return m_username; }
    void setUsername(const QString& username);

    QImage image() const { return m_hd.isNull() ? m_base : m_hd; }
    bool hasImage() const { return !image().isNull(); }
    QImage base() const { return m_base; }
    bool hasBase() const { return !m_base.isNull(); }
    QImage hd() const { return m_hd; }
    bool isFullSize() const { return !m_hd.isNull(); }
    bool loading() const { return m_loading; }
    QString handle() const { return u'@' + m_username; }
    QString displayName() const;
    QString hint() const;

    /// The photo on display goes to the clipboard; nothing happens while there is none.
    Q_INVOKABLE void copyPhoto();
    /// The profile page in the user's browser.
    Q_INVOKABLE void openInBrowser();

signals:
    void usernameChanged();

protected:
    void attached() override;

private:
    Use<const ServiceAddress> m_service{this};
    Use<Desktop> m_desktop{this};
    Use<IGProfileDirectory> m_directory{this};
    Use<IGHDPhotos> m_hdPhotos{this};

    void restart();
    QCoro::Task<> load(QString username, std::stop_token stop);

    QString m_username;
    QImage m_base;
    QImage m_hd;
    bool m_loading = true;
    TaskScope m_tasks;
};
