#include "Instagram/Tracked/IGTrackedSync.h"

#include "Core/IGFmt.h"
#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"

IGTrackedSync::IGTrackedSync(const TrackedContext& context, QString folder, bool automatic, OwnUsername ownUsername,
                             Executor executor)
    : m_context(context)
    , m_folder(std::move(folder))
    , m_automatic(automatic)
    , m_ownUsername(std::move(ownUsername))
    , m_executor(std::move(executor))
    , m_isPaused(context.settings.get(Keys::igTrackedPaused))
    , m_automaticReads(context.settings.get(Keys::igTrackedAutomatic))
    , m_readNow(context.settings.get(Keys::igTrackedReadNow))
    , m_followBoth(context.settings.get(Keys::igTrackedBothLists))
    , m_intervalHours(context.settings.get(Keys::igTrackedInterval))
    , m_pace(fromRawValue<Pace>(context.settings.get(Keys::igTrackedPace)).value_or(Pace::normal))
    , m_budget(context.settings, context.clock, [this] { emit stateChanged(); })
    , m_requests(context.clock, context.random, context.web, context.log, m_budget, *this)
    , m_profiles(context.clock, m_requests, context.directory, context.log)
    , m_lists(
          context.clock, m_requests, context.log, *this, [this] { return ownDownloadRunning(); },
          [this] { return TrackedPace::pageSize(m_pace); })
{
    m_requests.setPace(m_pace);
    if (!m_ownUsername) {
        m_ownUsername = [&settings = context.settings] { return settings.get(Keys::igOwnUsername); };
    }
    if (!m_automatic)
        setPaused(false);

    if (m_automatic) {
        const QJsonValue stored = m_context.settings.value(coolDownKey);
        std::optional<Instant> until = stored.isString() ? fromIso8601(stored.toString().toStdString()) : std::nullopt;
        // One dated by a clock that has since been set back would hold the reads far longer than a cool-down lasts.
        if (until && *until - m_context.clock.now() > coolDown)
            until.reset();
        setCoolDownUntil(until);
        m_budget.loadDailyCount();
    }
    // Ten accounts at the list limit take a third of a second to read: more than the window may wait.
    m_loading.start([this](std::stop_token stop) -> QCoro::Task<> {
        const auto load = [folder = m_folder] { return folder.load(); };
        QList<IGTrackedAccount> loaded = co_await m_loader.run(load, stop);
        adoptLoaded(std::move(loaded));
    });
    if (m_automatic) {
        m_loop.start([this](std::stop_token stop) -> QCoro::Task<> {
            co_await m_context.clock.sleep(20s, stop);
            for (;;) {
                kick();
                co_await m_context.clock.sleep(120s, stop);
            }
        });
    }
}

IGTrackedSync::~IGTrackedSync() = default;

void IGTrackedSync::setNeighbours(TrackedNeighbours neighbours)
{
    m_neighbours = std::move(neighbours);
}

QCoro::Task<> IGTrackedSync::whenLoaded(std::stop_token stop) const
{
    co_await m_loaded.wait(std::move(stop));
}

void IGTrackedSync::adoptLoaded(QList<IGTrackedAccount> loaded)
{
    // Registered while the files were read: newer than any of them. One that a file already tracks gives way to it.
    QList<IGTrackedAccount> registered = std::exchange(m_accounts, std::move(loaded));
    // The reading may have met the file of one registered meanwhile: that is the same account, and the one here is
    // the newer.
    m_accounts.removeIf([&registered](const IGTrackedAccount& account) {
        return std::ranges::any_of(registered,
                                   [&account](const IGTrackedAccount& other) { return other.id == account.id; });
    });
    for (qsizetype index = registered.size() - 1; index >= 0; --index) {
        const IGTrackedAccount& account = registered[index];
        const bool isTracked = std::ranges::any_of(m_accounts, [this, &account](const IGTrackedAccount& other) {
            return currentUsername(other) == account.username;
        });
        if (isTracked) {
            m_forced.removeAll(account.id);
            // As in remove(): a failed deletion is ignored, the account is gone from memory either way.
            (void)m_folder.remove(account.id);
        } else {
            m_accounts.prepend(account);
        }
    }
    m_loaded.resolve();
    restoreMCPChecks();
    // The scheduler's first look comes 20 seconds after the start, loaded or not.
    emit accountsChanged();
    emit stateChanged();
}

bool IGTrackedSync::ownDownloadRunning() const
{
    return m_neighbours.ownDownloadRunning && m_neighbours.ownDownloadRunning();
}

const IGTrackedAccount* IGTrackedSync::account(const QString& id) const
{
    const qsizetype index = indexOf(id);
    return index < 0 ? nullptr : &m_accounts[index];
}

qsizetype IGTrackedSync::indexOf(const QString& id) const
{
    const auto found = std::ranges::find(m_accounts, id, &IGTrackedAccount::id);
    return found == m_accounts.end() ? -1 : found - m_accounts.begin();
}

void IGTrackedSync::replaceAccount(const IGTrackedAccount& account)
{
    if (const qsizetype index = indexOf(account.id); index >= 0) {
        m_accounts[index] = account;
        emit accountsChanged();
    }
}

// Settings.

void IGTrackedSync::setPaused(bool isPaused)
{
    m_isPaused = isPaused;
    if (m_automatic)
        m_context.settings.set(Keys::igTrackedPaused, isPaused);
    emit stateChanged();
    if (isPaused)
        cancelCurrent();
    else
        kick();
}

void IGTrackedSync::setAutomaticReads(bool on)
{
    m_automaticReads = on;
    m_context.settings.set(Keys::igTrackedAutomatic, on);
    emit stateChanged();
    if (on)
        kick();
}

void IGTrackedSync::setReadNewAccountsImmediately(bool on)
{
    m_readNow = on;
    m_context.settings.set(Keys::igTrackedReadNow, on);
    emit stateChanged();
}

void IGTrackedSync::setFollowBothByDefault(bool on)
{
    m_followBoth = on;
    m_context.settings.set(Keys::igTrackedBothLists, on);
    emit stateChanged();
}

void IGTrackedSync::setIntervalHours(int hours)
{
    m_intervalHours = hours;
    m_context.settings.set(Keys::igTrackedInterval, hours);
    emit stateChanged();
}

void IGTrackedSync::setPace(Pace pace)
{
    m_pace = pace;
    m_requests.setPace(pace);
    m_context.settings.set(Keys::igTrackedPace, rawValue(pace));
    emit stateChanged();
}

void IGTrackedSync::setDailyLimit(int limit)
{
    IGDailyLimit::trackedReads.write(m_context.settings, limit);
    emit stateChanged();
}

void IGTrackedSync::setCoolDownUntil(std::optional<Instant> until)
{
    m_coolDownUntil = until;
    if (m_automatic) {
        if (until)
            m_context.settings.setValue(coolDownKey, toIso8601(*until));
        else if (m_context.settings.contains(coolDownKey))
            m_context.settings.remove(coolDownKey);
    }
    emit stateChanged();
}

// The running read's display.

void IGTrackedSync::showStatus(const QString& text)
{
    if (text == m_status)
        return;
    m_status = text;
    emit stateChanged();
}

void IGTrackedSync::showProgress(int progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void IGTrackedSync::setProgressTotal(std::optional<int> total)
{
    if (total == m_progressTotal)
        return;
    m_progressTotal = total;
    emit progressChanged();
}

// Questions.

std::optional<IGMCPOperation> IGTrackedSync::mcpCheck(const QString& id) const
{
    const QList<IGMCPOperation> pending = m_context.journal.pending();
    const auto found = std::ranges::find_if(pending, [&id](const IGMCPOperation& operation) {
        return operation.kind == IGMCPOperation::Kind::tracked && operation.target == id;
    });
    return found == pending.end() ? std::nullopt : std::optional(*found);
}

std::optional<Instant> IGTrackedSync::nextCheck(const IGTrackedAccount& account) const
{
    if (!m_automaticReads)
        return std::nullopt;
    return dueDate(account);
}

QString IGTrackedSync::firstReadStatus(const IGTrackedAccount& account) const
{
    if (m_forced.contains(account.id))
        return localized(u"First read requested", u"Primeira leitura solicitada");
    const std::optional<Instant> next = nextCheck(account);
    if (!next)
        return localized(u"First read on demand", u"Primeira leitura sob demanda");
    const Instant now = m_context.clock.now();
    if (*next > now)
        return localized(u"First read %1", u"Primeira leitura %1").arg(IGFmt::relative(*next, now));
    if (m_isPaused)
        return localized(u"First read waiting for resume", u"Primeira leitura aguardando retomada");
    return localized(u"Queued for first read", u"Na fila para a primeira leitura");
}

QString IGTrackedSync::currentUsername(const IGTrackedAccount& account) const
{
    if (account.pk) {
        if (const auto name = m_context.directory.usernameForPK(*account.pk))
            return *name;
    }
    if (const IGProfile* stored = m_context.directory.profile(account.username); stored && stored->renamedTo)
        return *stored->renamedTo;
    return account.username;
}

QString IGTrackedSync::clean(const QString& text) const
{
    return clean(text, m_context.web.service().domain);
}

QString IGTrackedSync::clean(const QString& text, QStringView domain)
{
    QString cleaned = text.trimmed().toLower();
    const QString marker = domain.toString().toLower() + u'/';
    if (const qsizetype at = cleaned.indexOf(marker); at >= 0)
        cleaned = cleaned.mid(at + marker.size());
    cleaned.remove(u'@');
    const qsizetype end = cleaned.indexOf(QRegularExpression(u"[/?]"_s));
    return end < 0 ? cleaned : cleaned.left(end);
}

// Changes.

void IGTrackedSync::setTrackFollowers(const QString& id, bool on)
{
    const IGTrackedAccount* stored = account(id);
    if (!stored)
        return;
    IGTrackedAccount changed = *stored;
    changed.trackFollowers = on;
    if (!on) {
        changed.followers.reset();
        changed.followersAt.reset();
    }
    replaceAccount(changed);
    // A failed write is ignored: the change stays in memory and reaches the file with the next successful save.
    (void)m_folder.save(changed);
}

void IGTrackedSync::publishProfiles(const QString& id, const QStringList& usernames)
{
    const IGTrackedAccount* stored = account(id);
    if (!stored)
        return;
    // Copied, since the directory's announcements may reach code that changes the registry.
    const QHash<QString, IGProfile> profiles = stored->profiles;
    for (const QString& username : usernames) {
        const IGProfile* known = m_context.directory.profile(username);
        if (known && known->picURL)
            continue;
        const auto found = profiles.constFind(username);
        if (found == profiles.cend())
            continue;
        // A newer mark that the account is gone or renamed stands, unless this record was seen after it.
        if (known && (known->unavailable == true || known->renamedTo)) {
            const bool isNewer = found->lastSeen > known->lastSeen
                                 && (!known->statusCheckedAt || found->lastSeen > *known->statusCheckedAt);
            if (!isNewer)
                continue;
        }
        m_context.directory.upsert(*found);
    }
}
