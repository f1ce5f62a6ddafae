#pragma once

#include "Core/JsonWriter.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <memory>

/// Values by username, each encoded to JSON once, when it is put. They are kept in pages that copies share, so a copy
/// for a write costs next to nothing however many there are, and the next page does not copy them either.
template <typename T>
class IGEncodedEntries {
public:
    struct Entry {
        QString key;
        T value;
        QByteArray json;
    };

    static Entry entry(QString key, T value)
    {
        QByteArray json = Json::encode(value);
        return {std::move(key), std::move(value), std::move(json)};
    }

    /// Adds a page; an entry replaces an earlier one of the same key, also one in the same page.
    void putPage(QList<Entry> entries)
    {
        if (entries.isEmpty())
            return;
        if (m_index.locations.size() != m_size)
            rebuildIndex();
        const qint64 pageNumber = m_pages.size();
        for (qsizetype position = 0; position < entries.size(); ++position) {
            const qint64 location = (pageNumber << 32) | position;
            const auto earlier = m_index.locations.find(entries[position].key);
            if (earlier == m_index.locations.end()) {
                m_index.locations.insert(entries[position].key, location);
                ++m_size;
            } else {
                m_dropped.insert(*earlier);
                *earlier = location;
            }
        }
        m_pages.append(std::make_shared<const QList<Entry>>(std::move(entries)));
    }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    /// Every entry that no later one replaced, in the order in which they were put.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (qint64 pageNumber = 0; pageNumber < m_pages.size(); ++pageNumber) {
            const QList<Entry>& page = *m_pages[pageNumber];
            for (qsizetype position = 0; position < page.size(); ++position) {
                if (m_dropped.isEmpty() || !m_dropped.contains((pageNumber << 32) | position))
                    visit(page[position]);
            }
        }
    }

    QList<T> values() const
    {
        QList<T> values;
        values.reserve(m_size);
        forEach([&values](const Entry& entry) { values.append(entry.value); });
        return values;
    }

    void writeList(JsonWriter& json) const
    {
        json.beginArray();
        forEach([&json](const Entry& entry) { json.raw(entry.json); });
        json.endArray();
    }

    /// As an object, its members sorted as every map of a data file is.
    void writeMap(JsonWriter& json) const
    {
        std::vector<const Entry*> entries;
        entries.reserve(size_t(m_size));
        forEach([&entries](const Entry& entry) { entries.push_back(&entry); });
        std::ranges::sort(entries, [](const Entry* a, const Entry* b) { return a->key < b->key; });
        json.beginObject();
        for (const Entry* entry : entries) {
            json.mapKey(entry->key);
            json.raw(entry->json);
        }
        json.endObject();
    }

private:
    /// Used only by the copy that puts pages: a copy starts without it, and builds it if it is ever added to.
    struct Index {
        Index() = default;
        Index(const Index&) {}
        Index(Index&&) noexcept = default;
        Index& operator=(const Index&)
        {
            locations.clear();
            return *this;
        }
        Index& operator=(Index&&) noexcept = default;

        QHash<QString, qint64> locations;
    };

    void rebuildIndex()
    {
        m_index.locations.clear();
        m_index.locations.reserve(m_size);
        for (qint64 pageNumber = 0; pageNumber < m_pages.size(); ++pageNumber) {
            const QList<Entry>& page = *m_pages[pageNumber];
            for (qsizetype position = 0; position < page.size(); ++position) {
                const qint64 location = (pageNumber << 32) | position;
                if (!m_dropped.contains(location))
                    m_index.locations.insert(page[position].key, location);
            }
        }
    }

    QList<std::shared_ptr<const QList<Entry>>> m_pages;
    QSet<qint64> m_dropped;
    qsizetype m_size = 0;
    Index m_index;
};
