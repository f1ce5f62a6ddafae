#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QObject>

/// A setting's name, with the value that it reads as when it is missing or of another type.
template <typename T>
struct SettingKey {
    QStringView name;
    T fallback{};
};

/// The user's settings: one JSON object in one file, written at every change. Any thread may read.
class Settings : public QObject {
    Q_OBJECT

public:
    /// Reads the file and changes nothing on disk. One that cannot be read is set aside before the first write.
    explicit Settings(QString path);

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

    QString m_path;
    bool m_isFileUnreadable = false;
    mutable QMutex m_mutex;
    QJsonObject m_values;
};
