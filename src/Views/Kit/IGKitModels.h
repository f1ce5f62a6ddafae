#pragma once

#include "Platform/Cancellation.h"
#include "Views/Base/AccountViewModel.h"

#include <QImage>

/// The figure and tooltip of `IGDeltaPill`. A change of 0 counts as a fall.
class IGDeltaPillModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int delta READ delta WRITE setDelta NOTIFY deltaChanged)
    Q_PROPERTY(bool positiveIsGood READ positiveIsGood WRITE setPositiveIsGood NOTIFY deltaChanged)
    Q_PROPERTY(bool rising READ rising NOTIFY changed)
    Q_PROPERTY(bool good READ good NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString tip READ tip NOTIFY changed)

public:
    int delta() const { return m_delta; }
    void setDelta(int delta)
    {
        if (setInput(m_delta, delta))
            emit deltaChanged();
    }
    bool positiveIsGood() const { return m_positiveIsGood; }
    void setPositiveIsGood(bool good)
    {
        if (setInput(m_positiveIsGood, good))
            emit deltaChanged();
    }

    bool rising() const { return m_delta > 0; }
    bool good() const { return rising() == m_positiveIsGood; }
    /// "+12", "-3", "0"
    QString text() const;
    QString tip() const;

signals:
    void deltaChanged();

private:
    int m_delta = 0;
    bool m_positiveIsGood = true;
};

/// The explanation of a badge's label, or nothing.
class IGBadgeModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString tip READ tip NOTIFY changed)

public:
    QString text() const { return m_text; }
    void setText(const QString& text)
    {
        if (setInput(m_text, text))
            emit textChanged();
    }
    QString tip() const;

signals:
    void textChanged();

private:
    QString m_text;
};

/// Whether an account blocked the user or vanished, from its stored profile; blocked wins when both hold.
class IGStatusBadgeModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    /// A colour token for `DSTheme.color`.
    Q_PROPERTY(QString tint READ tint NOTIFY changed)

public:
    enum class Status { none, blocked, gone };

    Status status() const { return m_status; }
    bool shown() const { return m_status != Status::none; }
    QString text() const;
    QString symbol() const;
    QString tint() const;

protected:
    void attached() override;
    void update() override;

private:
    Status m_status = Status::none;
};

/// The handle, marks and display name of one account, as `IGNameLabel` and `IGAccountMarks` show them.
class IGNameLabelModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// Empty when the profile has no name beyond white space, or there is no profile.
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(bool verified READ verified NOTIFY changed)
    Q_PROPERTY(bool isPrivate READ isPrivate NOTIFY changed)
    Q_PROPERTY(QString verifiedTitle READ verifiedTitle NOTIFY changed)
    Q_PROPERTY(QString verifiedText READ verifiedText NOTIFY changed)
    Q_PROPERTY(QString privateTitle READ privateTitle NOTIFY changed)
    Q_PROPERTY(QString privateText READ privateText NOTIFY changed)

public:
    QString displayName() const { return m_displayName; }
    bool verified() const { return m_verified; }
    bool isPrivate() const { return m_private; }
    QString verifiedTitle() const;
    QString verifiedText() const;
    QString privateTitle() const;
    QString privateText() const;

protected:
    void attached() override;
    void update() override;

private:
    QString m_displayName;
    bool m_verified = false;
    bool m_private = false;
};

/// The picture of one account: its saved photo once loaded, else its initial on a gradient that is always the same for
/// the same username. While shown it asks for the account's counts and profile soon, and for a new photo when the
/// stored profile points to one that is missing or changed.
class IGAvatarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    /// The gradient's two colour tokens, top-leading first.
    Q_PROPERTY(int firstColor READ firstColor NOTIFY changed)
    Q_PROPERTY(int secondColor READ secondColor NOTIFY changed)
    Q_PROPERTY(QImage photo READ photo NOTIFY photoChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)

public:
    QString username() const { return m_username; }
    void setUsername(const QString& username);

    QString initial() const { return initialOf(m_username); }
    int firstColor() const;
    int secondColor() const;
    QImage photo() const;
    bool hasPhoto() const { return !photo().isNull(); }

    /// The first letter or digit, in upper case; "@" when there is none.
    static QString initialOf(const QString& username);
    /// djb2 over the UTF-8 bytes, unsigned, modulo the eight pairs.
    static int paletteIndexOf(const QString& username);

signals:
    void usernameChanged();
    void photoChanged();

protected:
    void attached() override;

private:
    QString identity() const;
    void restart();
    QCoro::Task<> bringForward(QString username, std::stop_token stop);

    QString m_username;
    QString m_identity;
    QImage m_fetched;
    TaskScope m_tasks;
};

/// The items of an account's context menu and what they do.
class IGAccountMenuModel : public AccountViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString peekText READ peekText NOTIFY changed)
    Q_PROPERTY(QString openText READ openText NOTIFY changed)
    Q_PROPERTY(QString copyText READ copyText NOTIFY changed)
    Q_PROPERTY(bool starred READ starred NOTIFY changed)
    Q_PROPERTY(QString watchText READ watchText NOTIFY changed)
    Q_PROPERTY(QString watchSymbol READ watchSymbol NOTIFY changed)

public:
    QString peekText() const;
    QString openText() const;
    QString copyText() const;
    bool starred() const;
    QString watchText() const;
    QString watchSymbol() const;

    /// The address of the account's public page: one path segment, whatever the username holds. None for a username
    /// that cannot be one.
    static std::optional<QUrl> profileUrl(const QUrl& origin, const QString& username);

    /// Reads the star again, for a menu that is about to open.
    Q_INVOKABLE void reload() { refresh(); }
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void toggleWatch();
};
