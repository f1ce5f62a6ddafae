#pragma once

#include "Platform/Cancellation.h"
#include "Views/Base/AccountViewModel.h"
#include "Views/Design/DSColor.h"

#include <QImage>

/// The picture of one account: its saved photo once loaded, else its initial on a gradient that is always the same for
/// the same username. While shown it asks for the account's counts and profile soon, and for a new photo when the
/// stored profile points to one that is missing or changed.
class IGAvatarModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    /// The gradient's two colour tokens, top-leading first, for a `DSFill`'s `tokens`.
    Q_PROPERTY(QList<int> gradient READ gradient NOTIFY changed)
    Q_PROPERTY(QImage photo READ photo NOTIFY photoChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)

public:
    IGAvatarModel();

    QString initial() const { return initialOf(m_username); }
    QList<int> gradient() const;
    QImage photo() const;
    bool hasPhoto() const { return !photo().isNull(); }

    /// The first letter or digit, in upper case; "@" when there is none.
    static QString initialOf(const QString& username);
    /// djb2 over the UTF-8 bytes, unsigned, modulo the eight pairs.
    static int paletteIndexOf(const QString& username);
    /// The gradient's two colour tokens, top-leading first.
    static std::pair<DSColor::Token, DSColor::Token> gradientOf(const QString& username);

signals:
    void photoChanged();

protected:
    void attached() override;
    /// An initial and a photo read the same in every language.
    bool followsLanguage() const override { return false; }

private:
    Use<IGProfileDirectory> m_directory{this};
    Use<IGProfileFetcher> m_profileFetcher{this};
    Use<IGCountsWorker> m_counts{this};

    QString identity() const;
    void restart();
    void bringForwardNow();
    QCoro::Task<> bringForward(QString username, std::stop_token stop);

    QString m_identity;
    QImage m_fetched;
    TaskScope m_tasks;
    /// `bringForwardNow` is on its way.
    bool m_startDue = false;
};
