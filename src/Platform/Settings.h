#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QObject>

#include <memory>

class Worker;

/// A setting's name, with the value that it reads as when it is missing or of another type.
template <typename T>
struct SettingKey {
    QStringView name;
    T fallback{};
};

/// The user's settings: one JSON object in one file, written after every change, off the calling thread and in order.
/// Any thread may read.
class Settings : public QObject {
    Q_OBJECT

public:
    /// Reads the file and changes nothing on disk. One that cannot be read is set aside before the first write. The
    /// changes that other settings of this process made to the same file are read too, written or not.
    explicit Settings(QString path);
    /// Writes whatever change is not yet on disk.
    ~Settings() override;

    /// Returns once every change made so far is on disk, or has failed to be written.
    void flush() const;

    bool get(SettingKey<bool> key) const;
    int get(SettingKey<int> key) const;
    QString get(SettingKey<QStringView> key) const;

    void set(SettingKey<bool> key, bool value) { setValue(key.name, value); }
    void set(SettingKey<int> key, int value) { setValue(key.name, value); }
    void set(SettingKey<QStringView> key, const QString& value) { setValue(key.name, value); }

    /// Untyped access, for records and dates. A missing value is undefined.
    QJsonValue value(QStringView name) const;
    void setValue(QStringView name, const QJsonValue& value);
    void remove(QStringView name) { setValue(name, QJsonValue::Undefined); }
    bool contains(QStringView name) const { return !value(name).isUndefined(); }

    QJsonObject values() const;

    /// Stores several values with one write, so that a crash cannot part them.
    void setValues(const QJsonObject& values);

signals:
    void changed(const QString& name);

private:
    void replace(const QJsonObject& values, const QStringList& touched);
    void save();
    /// On the writer: the values as they are now, once.
    void write();

    QString m_path;
    /// Read and changed by the writer alone once the file has been read.
    bool m_isFileUnreadable = false;
    mutable QMutex m_mutex;
    QJsonObject m_values;
    /// Whether a write is queued that has yet to take the values: later changes ride on it.
    bool m_isWriteDue = false;
    // The file's sync took up to a dozen milliseconds of the thread that changed a setting, the language switch's
    // among them.
    std::unique_ptr<Worker> m_writer;
};
