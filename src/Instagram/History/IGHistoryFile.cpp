#include "Instagram/History/IGHistoryFile.h"

#include "Core/JsonArraySplitter.h"
#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Instagram/History/IGAccountPool.h"
#include "Instagram/History/IGChangesAsRead.h"
#include "Platform/Worker.h"

#include <QSemaphore>

#include <thread>
#include <unordered_map>

namespace {

constexpr qsizetype pieceBytes = 1 << 20;

/// More would only wait for the reading and the pool, each with a snapshot's worth of buffers.
constexpr int decodingThreads = 4;

/// Decodes snapshots side by side and keeps their order.
class SnapshotDecoder {
public:
    SnapshotDecoder(IGAccountPool& pool, IGChangesAsRead* comparing)
        : m_pool(pool)
        , m_comparing(comparing)
    {
    }

    /// Blocks while enough texts are waiting already.
    void decode(QByteArray text)
    {
        const auto place = qsizetype(m_snapshots.size());
        m_vacancies.acquire();
        m_workers.post([this, text = std::move(text), place, &snapshot = m_snapshots.emplace_back()] {
            thread_local JsonParser parser;
            Readings& last = readingsOfThisThread();
            const auto readList = [this, &last](JsonValue list, std::string_view key) {
                return m_pool.read(list, key == "followers" ? last.followers : last.following);
            };
            if (!parser.parse(text, [&](JsonValue json) { fromJson(json, snapshot, readList); }))
                m_hasFailed = true;
            else if (m_comparing)
                m_comparing->add(place, snapshot);
            m_vacancies.release();
        });
        // The first snapshot is read alone, though its long lists on several threads, and every thread starts from its
        // lists: the next ones mostly repeat them, where a thread that starts from nothing would look up every account
        // of its first snapshot.
        if (place == 0) {
            m_workers.drain();
            const QMutexLocker lock(&m_readingsMutex);
            if (!m_readings.empty())
                m_seed = m_readings.begin()->second;
        }
    }

    bool hasFailed() const { return m_hasFailed; }

    std::optional<QList<IGSnapshot>> finish()
    {
        m_workers.drain();
        if (m_hasFailed)
            return std::nullopt;
        return QList<IGSnapshot>(m_snapshots.begin(), m_snapshots.end());
    }

private:
    /// The lists of the snapshot that a thread decoded last, which its next one mostly repeats.
    struct Readings {
        IGAccountPool::Reading followers;
        IGAccountPool::Reading following;
    };

    Readings& readingsOfThisThread()
    {
        const QMutexLocker lock(&m_readingsMutex);
        const auto [found, isNew] = m_readings.try_emplace(std::this_thread::get_id());
        if (isNew)
            found->second = m_seed;
        return found->second;
    }

    IGAccountPool& m_pool;
    IGChangesAsRead* m_comparing;
    QMutex m_readingsMutex;
    std::unordered_map<std::thread::id, Readings> m_readings;
    /// What the first snapshot's thread read, for the others to start from.
    Readings m_seed;
    std::deque<IGSnapshot> m_snapshots;
    std::atomic<bool> m_hasFailed = false;
    QSemaphore m_vacancies{decodingThreads + 1};
    Worker m_workers{decodingThreads};
};

/// Encodes each distinct account once, since a history lists most of them in every snapshot.
class ListWriter {
public:
    explicit ListWriter(IGAccountPool& pool)
        : m_pool(pool)
    {
    }

    void operator()(JsonWriter& json, const IGAccountList& list)
    {
        const IGAccountList pooled = m_pool.intern(list);
        m_encoded.resize(m_pool.accountCount());
        json.beginArray();
        for (const IGAccountList::Entry* entry : pooled.entries()) {
            QByteArray& encoded = m_encoded[entry->id];
            if (encoded.isEmpty()) {
                toJson(m_accountWriter, entry->account);
                encoded = m_accountWriter.finish();
            }
            json.raw(encoded);
        }
        json.endArray();
    }

private:
    /// Inside the history, a snapshot and a list.
    static constexpr int accountDepth = 3;

    IGAccountPool& m_pool;
    JsonWriter m_accountWriter{JsonStyle::pretty, {}, accountDepth};
    std::vector<QByteArray> m_encoded;
};

} // namespace

std::optional<QList<IGSnapshot>> IGHistoryFile::read(const QString& path, IGAccountPool& pool,
                                                     IGChangesAsRead* comparing)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;

    SnapshotDecoder decoder(pool, comparing);
    JsonArraySplitter splitter([&decoder](QByteArray text) { decoder.decode(std::move(text)); });
    QByteArray buffer(pieceBytes, Qt::Uninitialized);
    while (const qint64 size = file.read(buffer.data(), buffer.size())) {
        if (size < 0 || !splitter.feed({buffer.constData(), size}) || decoder.hasFailed()) {
            decoder.finish();
            pool.forgetWords();
            return std::nullopt;
        }
    }
    auto snapshots = splitter.isComplete() ? decoder.finish() : std::nullopt;
    pool.forgetWords();
    return snapshots;
}

Result<> IGHistoryFile::write(const QString& path, const QList<IGSnapshot>& snapshots, IGAccountPool& pool)
{
    const IGListWriter writeList = ListWriter(pool);
    return Json::streamToFile(path, JsonStyle::pretty, [&](JsonWriter& json) {
        json.beginArray();
        for (const IGSnapshot& snapshot : snapshots)
            toJson(json, snapshot, writeList);
        json.endArray();
    });
}
