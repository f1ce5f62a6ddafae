#pragma once

#include "Views/Base/ViewModel.h"

/// The user's note on one account. Setting the username reads its note at once; each edit of the user is written
/// back as it is made.
class IGNoteEditorModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool showsSaved READ showsSaved NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString savedText READ savedText NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)

public:
    QString username() const { return m_username; }
    void setUsername(const QString& username);

    QString text() const { return m_text; }
    /// While the field holds something and no write has failed since the last one that succeeded.
    bool showsSaved() const { return !m_text.isEmpty() && !m_writeFailed; }
    QString title() const;
    QString savedText() const;
    QString placeholder() const;

    /// The user typed: the field now holds `text`.
    Q_INVOKABLE void edit(const QString& text);

signals:
    void usernameChanged();
    void textChanged();

protected:
    void attached() override;

private:
    Use<IGWatchlist> m_watchlist{this};

    void load();

    QString m_username;
    QString m_text;
    bool m_loaded = false;
    bool m_writeFailed = false;
};
