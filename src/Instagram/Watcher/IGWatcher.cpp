#include "Instagram/Watcher/IGWatcher.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Random.h"

#include <QScopeGuard>

namespace {

constexpr QStringView baselineKey = u"igWatcherBaseline";
constexpr QStringView historyKey = u"igWatcherHistory";
constexpr QStringView lastAttemptKey = u"igWatcherLastAttempt";
constexpr Duration settlingTime = 20s;
constexpr qsizetype historyKept = 60;

template <typename T>
std::optional<T> readRecord(const Settings& settings, QStringView key)
{
    auto record = Json::decode<T>(Json::encode(settings.value(key)));
    return record ? std::optional(std::move(*record)) : std::nullopt;
}

template <typename T>
void writeRecord(Settings& settings, QStringView key, const T& record)
{
    settings.setValue(key, *Json::decode<QJsonValue>(Json::encode(record)));
}

/// The account's present name. The record that a rename left behind keeps the id, and points to the next name.
std::optional<QString> currentUsername(const IGProfileDirectory& directory, const QString& pk)
{
    auto username = directory.usernameForPK(pk);
    for (int step = 0; username && step < 20; ++step) {
        const IGProfile* stored = directory.profile(*username);
        if (!stored || !stored->renamedTo || *stored->renamedTo == *username)
            return username;
        username = stored->renamedTo;
    }
    return username;
}

} // namespace

IGWatcher::IGWatcher(const LookupContext& context, IGWeb& web, IGProfileFetcher& fetcher, IGCountsWorker& counts)
    : m_context(context)
    , m_web(web)
    , m_fetcher(fetcher)
    , m_counts(counts)
    , m_history(readRecord<QList<Check>>(context.settings, historyKey).value_or(QList<Check>()))
{
    setBaseline(readRecord<Check>(context.settings, baselineKey));
}

int IGWatcher::quickCheckMinutes() const
{
    return m_context.settings.get(Keys::igWatcherMinutes);
}

void IGWatcher::setQuickCheckMinutes(int minutes)
{
    m_context.settings.set(Keys::igWatcherMinutes, minutes);
    if (m_timer.isRunning())
        scheduleQuickChecks();
    emit changed();
}

bool IGWatcher::checkAfterSync() const
{
    return m_context.settings.get(Keys::igWatcherAfterSync);
}

void IGWatcher::setCheckAfterSync(bool checks)
{
    m_context.settings.set(Keys::igWatcherAfterSync, checks);
    emit changed();
}

QString IGWatcher::ownUsername() const
{
    return m_context.settings.get(Keys::igOwnUsername);
}

void IGWatcher::setOwnUsername(const QString& username)
{
    const bool isSame = username == ownUsername();
    m_context.settings.set(Keys::igOwnUsername, username);
    if (isSame)
        return;

    setBaseline(std::nullopt);
    m_lastCheck.reset();
    m_problem.reset();
    m_context.settings.remove(lastAttemptKey);
    if (m_timer.isRunning() && !m_checking)
        scheduleQuickChecks();
    emit changed();
}

void IGWatcher::checkNow(bool automatically)
{
    m_singleChecks.start(std::bind_front(&IGWatcher::check, this, automatically));
}

void IGWatcher::update(std::optional<Instant> date, QStringList background, StatusDue statusDue)
{
    m_syncDate = date;
    m_background = std::move(background);
    m_statusDue = std::move(statusDue);

    const bool isNewSync = date && (!m_baseline || m_baseline->syncDate != date);
    if (isNewSync) {
        setBaseline(std::nullopt);
        if (m_lastCheck && m_lastCheck->at < *date)
            m_lastCheck.reset();
    }
    handOverWork();
    startTimer();
    if (isNewSync && checkAfterSync())
        checkNow(true);
    emit changed();
}

std::optional<qint64> IGWatcher::deltaOf(std::optional<qint64> Check::*count) const
{
    if (!m_lastCheck || !m_baseline)
        return std::nullopt;
    const auto latest = *m_lastCheck.*count;
    const auto base = *m_baseline.*count;
    return latest && base && latest != base ? std::optional(*latest - *base) : std::nullopt;
}

QCoro::Task<> IGWatcher::check(bool automatically, std::stop_token stop)
{
    if (m_checking || (automatically && quickCheckMinutes() < 1))
        co_return;
    setChecking(true);
    const auto endCheck = qScopeGuard([this] { setChecking(false); });

    if (ownUsername().isEmpty())
        co_await detectUsername(stop);
    const QString typed = ownUsername();
    const QString name = QString(typed).remove(u'@').trimmed();
    if (name.isEmpty()) {
        m_problem = Problem{.kind = Problem::Kind::noHandle};
        co_return;
    }

    m_context.settings.setValue(lastAttemptKey, toIso8601(m_context.clock.now()));
    const auto result = co_await m_context.anonymous.fetch(name, stop);
    if (ownUsername() == typed)
        noteResult(name, result);
}

QCoro::Task<> IGWatcher::detectUsername(std::stop_token stop)
{
    const auto id = m_web.loggedUserID();
    if (!id)
        co_return;
    if (const auto known = currentUsername(m_context.directory, *id)) {
        setOwnUsername(*known);
        co_return;
    }
    const auto page = co_await m_fetcher.ensurePage(stop);
    if (!page)
        co_return;

    const std::array sources{
        std::pair{u"/api/v1/accounts/edit/web_form_data/"_s, u"form_data"_s},
        std::pair{u"/api/v1/users/%1/info/"_s.arg(QString::fromLatin1(QUrl::toPercentEncoding(*id))), u"user"_s},
    };
    for (const auto& [path, member] : sources) {
        co_await m_context.clock.sleep(m_context.random.between(2s, 4s), stop);
        if (!ownUsername().isEmpty())
            co_return;
        const auto answer = co_await m_fetcher.webView().fetchApi(path, stop);
        const QString name = answer && answer->json ? answer->json->value(member)[u"username"].toString() : QString();
        // A handle that the user typed during the request stands.
        if (!name.isEmpty() && ownUsername().isEmpty()) {
            m_context.log.write(u"Seu @ detectado: "_s + name);
            setOwnUsername(name);
            co_return;
        }
    }
}

void IGWatcher::noteResult(const QString& name, const IGAnonymousProfile::Result& result)
{
    using enum IGAnonymousProfile::Result::Kind;
    switch (result.kind) {
    case exists:
        m_problem.reset();
        noteCheck({m_context.clock.now(), result.profile.followerCount, result.profile.followingCount, m_syncDate});
        break;
    case missing: m_problem = Problem{.kind = Problem::Kind::missing, .name = name}; break;
    case unknown: m_problem = Problem{.kind = Problem::Kind::unknown, .result = result}; break;
    }
}

std::optional<QString> IGWatcher::problem() const
{
    if (!m_problem)
        return std::nullopt;
    switch (m_problem->kind) {
    case Problem::Kind::noHandle:
        return localized(u"Enter your @handle for quick checks.", u"Informe o seu @ para a verificação rápida.");
    case Problem::Kind::missing:
        return localized(u"Could not find profile @%1. Check your @handle.",
                         u"Não achei o perfil @%1. Confira o seu @.")
            .arg(m_problem->name);
    case Problem::Kind::unknown: break;
    }
    return localized(u"Quick check failed (%1). Will try again later.",
                     u"Verificação rápida falhou (%1). Tento de novo mais tarde.")
        .arg(m_problem->result.reason());
}

void IGWatcher::noteCheck(const Check& check)
{
    // Against a baseline without counts every later check would read as "no change".
    if (!m_baseline || m_baseline->syncDate != m_syncDate || (!m_baseline->followers && !m_baseline->following))
        setBaseline(check);
    m_lastCheck = check;
    m_history.append(check);
    m_history = m_history.last(std::min(m_history.size(), historyKept));
    writeRecord(m_context.settings, historyKey, m_history);
}

void IGWatcher::setBaseline(std::optional<Check> baseline)
{
    m_baseline = baseline;
    if (baseline)
        writeRecord(m_context.settings, baselineKey, *baseline);
    else
        m_context.settings.remove(baselineKey);
}

void IGWatcher::setChecking(bool checking)
{
    m_checking = checking;
    emit changed();
}

void IGWatcher::startTimer()
{
    if (m_timer.isRunning())
        return;
    scheduleQuickChecks();
    m_timer.start(std::bind_front(&IGWatcher::runMaintenance, this));
}

void IGWatcher::scheduleQuickChecks()
{
    m_quickCheckTask.cancel();
    m_nextCheckAt.reset();
    const Duration interval = std::chrono::minutes(quickCheckMinutes());
    if (interval < 1min)
        return;

    auto lastAttempt = readRecord<Instant>(m_context.settings, lastAttemptKey);
    if (!lastAttempt && m_baseline)
        lastAttempt = m_baseline->at;
    const Duration untilDue = lastAttempt ? *lastAttempt + interval - m_context.clock.now() : 0ms;
    m_quickCheckTask.start(
        std::bind_front(&IGWatcher::runQuickChecks, this, std::clamp(untilDue, settlingTime, interval)));
}

QCoro::Task<> IGWatcher::runQuickChecks(Duration wait, std::stop_token stop)
{
    while (!stop.stop_requested()) {
        m_nextCheckAt = m_context.clock.now() + wait;
        emit changed();
        co_await m_context.clock.sleep(wait, stop);
        co_await check(true, stop);
        wait = std::chrono::minutes(quickCheckMinutes());
    }
}

QCoro::Task<> IGWatcher::runMaintenance(std::stop_token stop)
{
    co_await m_context.clock.sleep(settlingTime, stop);
    while (true) {
        m_context.directory.prefetchAvatars();
        handOverWork();
        co_await m_context.clock.sleep(m_context.random.between(40min, 50min), stop);
    }
}

void IGWatcher::handOverWork()
{
    m_fetcher.setBackground(m_background, m_statusDue);
    m_counts.setTargets(m_background);
    m_counts.restart();
}
