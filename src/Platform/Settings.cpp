/*
 * Holds the settings as a JSON object in memory, guarded by a mutex, and has a worker write them
 * to the file. A change goes through `replace`, which swaps the object and emits `changed` for
 * what differs, while `save` queues at most one write that has yet to take the values. A registry
 * of living objects by path lets a new one wait for the writes of others over the same file before
 * it reads.
 */
#include "Platform/Settings.h"

#include "Platform/Files.h"
#include "Platform/Worker.h"

#include <QDir>
#include <QJsonDocument>
#include <QMultiHash>

namespace {

/// The settings of this process that are alive, by their file.
struct Living {
    QMutex mutex;
    QMultiHash<QString, Settings*> byPath;
};

Living& living()
{
    static Living settings;
    return settings;
}

} // namespace

Settings::Settings(QString path)
    : m_path(std::move(path))
    , m_writer(std::make_unique<Worker>())
{
    {
        // Others over this file have their changes on disk before it is read.
        Living& others = living();
        const QMutexLocker lock(&others.mutex);
        for (Settings* other : others.byPath.values(m_path))
            other->m_writer->drain();
        others.byPath.insert(m_path, this);
    }
    const auto bytes = Files::read(m_path);
    // The read succeeded but found no file: the values stay empty, and there is nothing to set
    // aside before the first write.
    if (bytes && !*bytes)
        return;
    const QJsonDocument document = bytes ? QJsonDocument::fromJson(**bytes) : QJsonDocument();
    // A failed read, broken JSON and a top level that is not an object, such as an array, all
    // count as unreadable and leave the values empty.
    m_isFileUnreadable = !document.isObject();
    m_values = document.object();
}

Settings::~Settings()
{
    Living& others = living();
    const QMutexLocker lock(&others.mutex);
    // The registry stays locked until the last write has ended, so a new object over this file
    // cannot read it halfway. `write` never takes that lock, so waiting here cannot deadlock on
    // it.
    m_writer->drain();
    others.byPath.remove(m_path, this);
}

void Settings::flush() const
{
    m_writer->drain();
}

bool Settings::get(SettingKey<bool> key) const
{
    return value(key.name).toBool(key.fallback);
}

int Settings::get(SettingKey<int> key) const
{
    return value(key.name).toInt(key.fallback);
}

QString Settings::get(SettingKey<QStringView> key) const
{
    return value(key.name).toString(key.fallback.toString());
}

QJsonValue Settings::value(QStringView name) const
{
    return values().value(name);
}

QJsonObject Settings::values() const
{
    const QMutexLocker lock(&m_mutex);
    return m_values;
}

void Settings::setValue(QStringView name, const QJsonValue& value)
{
    QJsonObject next = values();
    // Inserting an undefined value removes the name, which is what `remove` relies on.
    next.insert(name, value);
    replace(next, {name.toString()});
}

void Settings::setValues(const QJsonObject& values)
{
    QJsonObject next = this->values();
    for (auto it = values.begin(); it != values.end(); ++it)
        next.insert(it.key(), it.value());
    replace(next, values.keys());
}

void Settings::replace(const QJsonObject& values, const QStringList& touched)
{
    QMutexLocker lock(&m_mutex);
    const QJsonObject previous = std::exchange(m_values, values);
    // The mutex is not recursive: `save` locks it again, and so does a slot of `changed` that
    // reads a setting.
    lock.unlock();
    if (previous == values)
        return;

    save();
    for (const QString& name : touched) {
        if (previous.value(name) != values.value(name))
            emit changed(name);
    }
}

void Settings::save()
{
    {
        const QMutexLocker lock(&m_mutex);
        // Three changes made before the writer reaches the first one's task end in a single write.
        if (std::exchange(m_isWriteDue, true))
            return;
    }
    m_writer->post([this] { write(); });
}

void Settings::write()
{
    QJsonObject values;
    {
        const QMutexLocker lock(&m_mutex);
        // Cleared under the same lock that copies the values, so a change is either in this copy
        // or queues another write.
        m_isWriteDue = false;
        values = m_values;
    }
    // If the unreadable file cannot be moved away, it is not overwritten; the flag stays set and
    // the next change tries again.
    if (m_isFileUnreadable && !Files::setAside(m_path))
        return;
    m_isFileUnreadable = false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // After a failure the values hold for this run, and the next change writes them all again.
    if (const auto written = Files::writeAtomically(m_path, QJsonDocument(values).toJson()); !written)
        qInfo("Could not save the settings: %s", qPrintable(written.error()));
}
