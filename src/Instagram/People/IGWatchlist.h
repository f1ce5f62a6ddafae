#pragma once

#include "Platform/Result.h"
#include "Platform/Time.h"

#include <QHash>
#include <QObject>

class Clock;
struct IGInsights;
enum class JsonStyle;

/// The accounts that the user has starred, and a note for any account. Every change is written at once.
class IGWatchlist : public QObject {
    Q_OBJECT

public:
    struct File {
        QHash<QString, QString> notes;
        QHash<QString, Instant> starred;

        static void storedFields(auto& self, auto& field)
        {
            field("notes", self.notes);
            field("starred", self.starred);
        }
    };

    /// Reads the file. One that cannot be read is set aside before the first write.
    IGWatchlist(QString path, Clock& clock);
    ~IGWatchlist() override;

    /// With the moment at which each was starred.
    const QHash<QString, Instant>& starred() const { return m_file.starred; }
    const QHash<QString, QString>& notes() const { return m_file.notes; }
    bool isStarred(const QString& username) const { return m_file.starred.contains(username); }

    void toggle(const QString& username);

    /// A blank text removes the note. On a failure the note is in memory only, until a later save succeeds.
    Result<> setNote(const QString& username, const QString& text);

    /// For assistants: what is given changes, and only if the file could be written.
    Result<> update(const QString& username, std::optional<bool> watched, const std::optional<QString>& note);

    /// Moves stars and notes along the history's renames, except from a username that someone has held since.
    void followRenames(const IGInsights& insights);

    /// What the star control says when the pointer rests on it.
    static QString starTip(bool isStarred);

signals:
    void starChanged(const QString& username);
    void noteChanged(const QString& username);

private:
    Result<> save();
    Result<> write(const File& file, JsonStyle style);

    QString m_path;
    Clock& m_clock;
    File m_file;
    bool m_isFileUnreadable = false;
    bool m_hasUnsavedChanges = false;
};
