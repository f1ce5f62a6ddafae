/*
 * Reads, writes and removes keyring entries through QKeychain jobs, in the order in which they
 * were asked for. Each request puts its own completion into `m_lastTurn`, waits for the one it
 * found there, and then hands its job to `run`. The `Turn` on its stack resolves that completion
 * on leaving, which lets the next request go.
 */
#include "Platform/Keyring.h"

#include "Platform/Clock.h"

#include <qt6keychain/keychain.h>

namespace {

/// The status of a request that the keyring did not answer in time.
constexpr int unanswered = QKeychain::OtherError;

/// Frees the turn however the request ends.
struct Turn {
    Completion<> done;
    ~Turn() { done.resolve(); }
};

/// Runs a job to its end, or until patience runs out. The job deletes itself when it ends, whenever that is.
QCoro::Task<std::optional<Keyring::Error>> run(QKeychain::Job* job, Clock& clock, std::stop_token stop,
                                               std::function<void(QKeychain::Job*)> onSuccess)
{
    job->setAutoDelete(true);
    // Without a usable keyring the job fails rather than store the secret in plain text.
    job->setInsecureFallback(false);
    Completion<std::optional<Keyring::Error>> ended;
    QObject::connect(job, &QKeychain::Job::finished, job, [ended, onSuccess](QKeychain::Job* finished) {
        if (finished->error() == QKeychain::NoError) {
            // Comes before `resolve`, so that the result is in place when the waiting coroutine
            // resumes.
            onSuccess(finished);
            ended.resolve(std::nullopt);
        } else {
            ended.resolve(Keyring::Error{finished->error(), finished->errorString()});
        }
    });
    Alarm timeout(clock);
    // Starts only once the request has its turn, so time spent in the queue does not count.
    timeout.startTimeout(SystemKeyring::patience, [ended] {
        ended.resolve(Keyring::Error{unanswered, u"The keyring did not answer."_s});
    });
    job->start();
    co_return co_await ended.wait(std::move(stop));
}

} // namespace

SystemKeyring::SystemKeyring(Clock& clock)
    : m_clock(clock)
{
    // Nothing precedes the first request; unresolved, this would make it wait for ever.
    m_lastTurn.resolve();
}

Keyring::Outcome<std::optional<QByteArray>> SystemKeyring::read(QString service, QString key, std::stop_token stop)
{
    // Must happen before the first suspension. If A, B and C are called in a row, B finds A's
    // completion here and C finds B's.
    const Completion<> previous = std::exchange(m_lastTurn, Completion<>());
    // Made before the wait, so that a request cancelled in the queue still releases the one behind
    // it.
    const Turn turn{m_lastTurn};
    co_await previous.wait(stop);

    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    // Shared with the callback, because the job may finish after a timeout or cancellation has
    // ended this coroutine and its locals.
    auto data = std::make_shared<QByteArray>();
    std::function<void(QKeychain::Job*)> keep = [data](QKeychain::Job* finished) {
        *data = static_cast<QKeychain::ReadPasswordJob*>(finished)->binaryData();
    };
    const auto error = co_await run(job, m_clock, stop, keep);
    if (!error)
        co_return std::optional(*data);
    // A missing entry is a valid answer, an empty optional, and not a failure.
    if (error->status == QKeychain::EntryNotFound)
        co_return std::optional<QByteArray>();
    co_return Failure(*error);
}

Keyring::Outcome<Nothing> SystemKeyring::write(QString service, QString key, QString text, std::stop_token stop)
{
    // Takes its place in the same queue as reads, so a read requested later does not start until
    // this write has ended or been given up.
    const Completion<> previous = std::exchange(m_lastTurn, Completion<>());
    const Turn turn{m_lastTurn};
    co_await previous.wait(stop);

    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setTextData(text);
    const std::function<void(QKeychain::Job*)> nothing = [](QKeychain::Job*) {};
    const auto error = co_await run(job, m_clock, stop, nothing);
    if (error)
        co_return Failure(*error);
    co_return Nothing();
}

Keyring::Outcome<Nothing> SystemKeyring::remove(QString service, QString key, std::stop_token stop)
{
    const Completion<> previous = std::exchange(m_lastTurn, Completion<>());
    const Turn turn{m_lastTurn};
    co_await previous.wait(stop);

    auto* job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    const std::function<void(QKeychain::Job*)> nothing = [](QKeychain::Job*) {};
    const auto error = co_await run(job, m_clock, stop, nothing);
    // An entry that was not there counts as removed, so repeating a removal succeeds.
    if (error && error->status != QKeychain::EntryNotFound)
        co_return Failure(*error);
    co_return Nothing();
}
