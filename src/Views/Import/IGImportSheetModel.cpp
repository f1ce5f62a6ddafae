#include "Views/Import/IGImportSheetModel.h"

#include "Core/IGFmt.h"
#include "Core/IGPaths.h"
#include "Instagram/History/IGSyncDefaults.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Desktop/Desktop.h"
#include "Platform/Settings.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

/// The download is the better way while it ends within half an hour.
constexpr Duration recommendationLimit = 1800s;

template <RawValued E>
E parsed(const QString& text, E fallback)
{
    return fromRawValue<E>(text).value_or(fallback);
}

QVariantMap row(QString label, QString value)
{
    return {{u"label"_s, std::move(label)}, {u"value"_s, std::move(value)}};
}

bool holdsFollowers(const IGSnapshot& snapshot)
{
    return coversFollowers(snapshot.importedScope.value_or(IGImportScope::both));
}

bool holdsFollowing(const IGSnapshot& snapshot)
{
    return coversFollowing(snapshot.importedScope.value_or(IGImportScope::both));
}

} // namespace

IGImportSheetModel::IGImportSheetModel() = default;
IGImportSheetModel::~IGImportSheetModel() = default;

std::optional<qint64> IGImportSheetModel::countFrom(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QString digits;
    for (const QChar character : trimmed) {
        if (character == u'.' || character == u',' || character == u' ')
            continue;
        if (!character.isNumber())
            return std::nullopt;
        digits.append(character);
    }
    // Only the ASCII digits read as a number; other numerals are no count.
    for (const QChar character : std::as_const(digits)) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 count = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return count;
}

// Inputs

QString IGImportSheetModel::initialSource() const
{
    return rawValue(m_initialSource);
}

void IGImportSheetModel::setInitialSource(const QString& source)
{
    m_initialSource = parsed(source, IGImportSource::api);
    emit inputsChanged();
}

void IGImportSheetModel::setInitialPaths(const QStringList& paths)
{
    m_initialPaths = paths;
    emit inputsChanged();
}

void IGImportSheetModel::attached()
{
    m_customDate = now();
    refreshOn(services().store, &InstagramStore::statusChanged);
    refreshOn(services().store, &InstagramStore::insightsChanged);
    connect(&services().downloader, &IGDirectDownloader::changed, this, &IGImportSheetModel::followDownloader);
    // The progress card's elapsed and remaining times.
    refreshEvery(1s);
    m_appearance.start([this](std::stop_token stop) { return appear(std::move(stop)); });
}

QCoro::Task<> IGImportSheetModel::appear(std::stop_token stop)
{
    setSource(rawValue(m_initialSource));
    const IGImportOptions saved = IGSyncDefaults::savedOptions(services().settings);
    const IGImportScope scopeBefore = m_options.scope;
    m_options = saved;
    if (m_options.scope != scopeBefore)
        afterScopeChange();

    if (const std::optional<IGSnapshot> latest = services().store.latest()) {
        if (latest->followersDate())
            m_estimatedFollowers = QString::number(latest->followers.size());
        if (latest->followingDate())
            m_estimatedFollowing = QString::number(latest->following.size());
    }
    if (!m_initialPaths.isEmpty())
        offer(m_initialPaths);
    refresh();

    while (!stop.stop_requested()) {
        if (!services().downloader.isRunning()) {
            const bool loggedIn = services().web.loggedUserID().has_value();
            const bool changedState = m_loggedIn != loggedIn || (loggedIn && m_showLogin);
            m_loggedIn = loggedIn;
            if (loggedIn)
                m_showLogin = false;
            if (changedState)
                refresh();
        }
        co_await services().clock.sleep(1s, stop);
    }
}

// Options and sources

QString IGImportSheetModel::source() const
{
    return rawValue(m_source);
}

void IGImportSheetModel::setSource(const QString& source)
{
    const IGImportSource chosen = parsed(source, m_source);
    if (chosen == m_source)
        return;
    m_source = chosen;
    afterSourceChange();
    refresh();
}

void IGImportSheetModel::afterSourceChange()
{
    m_resultErrors.clear();
    services().downloader.clearStatus();
    if (m_source == IGImportSource::files && !m_paths.isEmpty())
        prepare(m_paths);
}

QString IGImportSheetModel::scope() const
{
    return rawValue(m_options.scope);
}

void IGImportSheetModel::setScope(const QString& scope)
{
    const IGImportScope chosen = parsed(scope, m_options.scope);
    if (chosen == m_options.scope)
        return;
    m_options.scope = chosen;
    afterScopeChange();
    refresh();
}

void IGImportSheetModel::afterScopeChange()
{
    // The same files, read again for the lists now chosen.
    if (m_source == IGImportSource::files && !m_paths.isEmpty())
        prepare(m_paths);
}

QString IGImportSheetModel::pace() const
{
    return rawValue(m_options.pace);
}

void IGImportSheetModel::setPace(const QString& pace)
{
    setInput(m_options.pace, parsed(pace, m_options.pace));
}

void IGImportSheetModel::setPageSize(int size)
{
    if (IGSyncDefaults::isPageSize(size))
        setInput(m_options.pageSize, size);
}

void IGImportSheetModel::setLongPauseEvery(int requests)
{
    setInput(m_options.longPauseEvery, std::clamp(requests, 5, 40));
}

void IGImportSheetModel::setMaxRetries(int retries)
{
    setInput(m_options.maxRetries, std::clamp(retries, 0, 3));
}

void IGImportSheetModel::setSkipDuplicates(bool skip)
{
    setInput(m_options.skipDuplicates, skip);
}

void IGImportSheetModel::setName(const QString& name)
{
    setInput(m_options.name, name);
}

void IGImportSheetModel::setUseCustomDate(bool on)
{
    setInput(m_useCustomDate, on);
}

QDateTime IGImportSheetModel::customDate() const
{
    return toDateTime(m_customDate);
}

void IGImportSheetModel::setCustomDate(const QDateTime& date)
{
    if (date.isValid())
        setInput(m_customDate, std::min(toInstant(date), now()));
}

void IGImportSheetModel::setEstimatedFollowers(const QString& text)
{
    setInput(m_estimatedFollowers, text);
}

void IGImportSheetModel::setEstimatedFollowing(const QString& text)
{
    setInput(m_estimatedFollowing, text);
}

void IGImportSheetModel::setShowLogin(bool show)
{
    setInput(m_showLogin, show);
}

void IGImportSheetModel::restoreDefaultPace()
{
    m_options.pace = IGImportPace::fast;
    m_options.pageSize = 48;
    m_options.longPauseEvery = 25;
    m_options.maxRetries = 3;
    refresh();
}

// State

QString IGImportSheetModel::loginState() const
{
    if (!m_loggedIn)
        return u"unknown"_s;
    return *m_loggedIn ? u"in"_s : u"out"_s;
}

bool IGImportSheetModel::isDownloading() const
{
    return services().downloader.isRunning();
}

bool IGImportSheetModel::busy() const
{
    return isDownloading() || m_isPreparing || services().store.isImporting();
}

bool IGImportSheetModel::canImport() const
{
    if (busy() || m_completedCount)
        return false;
    if (m_source == IGImportSource::files)
        return !m_preview.snapshots.isEmpty();
    return m_loggedIn.value_or(false);
}

bool IGImportSheetModel::canClose() const
{
    return !m_isPreparing && !services().store.isImporting();
}

void IGImportSheetModel::followDownloader()
{
    const std::optional<IGDownloadProblem>& error = services().downloader.error();
    if (error != m_lastDownloadError) {
        m_lastDownloadError = error;
        if (error && error->isLostSession()) {
            auto logout = [this](std::stop_token stop) -> QCoro::Task<> {
                co_await services().web.logout(stop);
                m_loggedIn = false;
                refresh();
            };
            m_appearance.start(std::move(logout));
        }
    }
    refresh();
    prepareWaitingFiles();
}

// Files

void IGImportSheetModel::prepare(const QStringList& paths)
{
    if (busy() || m_completedCount || paths.isEmpty())
        return;
    m_paths = paths;
    m_preview = {};
    m_resultErrors.clear();
    m_isPreparing = true;
    refresh();

    auto read = [this, paths, options = m_options](std::stop_token stop) -> QCoro::Task<> {
        IGImportPreview preview = co_await services().store.prepareItems(paths, options, stop);
        m_preview = std::move(preview);
        m_isPreparing = false;
        refresh();
        prepareWaitingFiles();
    };
    m_appearance.start(std::move(read));
}

bool IGImportSheetModel::drop(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    if (busy() || m_completedCount || paths.isEmpty())
        return false;
    prepare(paths);
    return true;
}

void IGImportSheetModel::offer(const QStringList& paths)
{
    if (m_completedCount || paths.isEmpty())
        return;
    if (busy()) {
        m_waitingPaths = paths;
        return;
    }
    prepare(paths);
}

void IGImportSheetModel::prepareWaitingFiles()
{
    if (!m_waitingPaths || busy())
        return;
    const QStringList paths = *std::exchange(m_waitingPaths, std::nullopt);
    if (!m_completedCount)
        prepare(paths);
}

void IGImportSheetModel::chooseFiles()
{
    const QString filter = localized(u"Instagram export (*.zip *.json)", u"Export do Instagram (*.zip *.json)");
    services().desktop.chooseFiles(filter, [self = QPointer(this)](const QStringList& paths) {
        if (self)
            self->offer(paths);
    });
}

void IGImportSheetModel::chooseFolder()
{
    services().desktop.chooseFolder([self = QPointer(this)](const QStringList& paths) {
        if (self)
            self->offer(paths);
    });
}

void IGImportSheetModel::useFilesAndChoose()
{
    setSource(rawValue(IGImportSource::files));
    chooseFiles();
}

void IGImportSheetModel::useFilesAndShowGuide()
{
    setSource(rawValue(IGImportSource::files));
    m_showExportGuide = true;
    refresh();
}

// Starting and stopping

void IGImportSheetModel::startImport()
{
    if (!canImport())
        return;
    m_resultErrors.clear();

    Settings& settings = services().settings;
    settings.set(IGSyncDefaults::scopeKey, rawValue(m_options.scope));
    settings.set(IGSyncDefaults::paceKey, rawValue(m_options.pace));
    settings.set(IGSyncDefaults::pageSizeKey, m_options.pageSize);
    settings.set(IGSyncDefaults::pauseEveryKey, m_options.longPauseEvery);
    settings.set(IGSyncDefaults::retriesKey, m_options.maxRetries);
    settings.set(IGSyncDefaults::skipDuplicatesKey, m_options.skipDuplicates);

    IGImportOptions options = m_options;
    options.customDate = std::nullopt;
    if (m_source == IGImportSource::files && m_useCustomDate)
        options.customDate = m_customDate;

    if (m_source == IGImportSource::files) {
        QList<IGSnapshot> snapshots;
        for (const IGSnapshot& snapshot : std::as_const(m_preview.snapshots))
            snapshots.append(options.applying(snapshot));
        auto add = [this, snapshots, skip = options.skipDuplicates](std::stop_token stop) -> QCoro::Task<> {
            const int added = co_await services().store.add(snapshots, skip, stop);
            m_resultErrors = services().store.lastErrors();
            if (added > 0)
                m_completedCount = added;
            refresh();
            prepareWaitingFiles();
        };
        // The store makes the change even when the sheet goes away first.
        m_appearance.start(std::move(add));
        refresh();
        return;
    }

    m_activeEstimate = estimate();
    InstagramStore& store = services().store;
    const bool skip = options.skipDuplicates;
    // The download outlives the sheet: only what it tells the sheet is dropped once the sheet is gone.
    auto save = [&store, skip, self = QPointer(this)](
                    IGSnapshot snapshot, std::stop_token stop) -> QCoro::Task<InstagramStore::DownloadOutcome> {
        const InstagramStore::DownloadOutcome outcome = co_await store.saveDownload(std::move(snapshot), skip, stop);
        if (self) {
            self->m_resultErrors = store.lastErrors();
            if (outcome == InstagramStore::DownloadOutcome::saved)
                self->m_completedCount = 1;
            self->refresh();
        }
        co_return outcome;
    };
    services().downloader.start(options, std::nullopt, std::move(save));
    refresh();
}

void IGImportSheetModel::cancelDownload()
{
    services().downloader.cancel();
}

void IGImportSheetModel::switchAccount()
{
    auto logout = [this](std::stop_token stop) -> QCoro::Task<> {
        co_await services().web.logout(stop);
        m_loggedIn = false;
        m_showLogin = true;
        refresh();
    };
    m_appearance.start(std::move(logout));
}

void IGImportSheetModel::openExportPage()
{
    services().desktop.openWebPage(QUrl(u"https://accountscenter.instagram.com/info_and_permissions/dyi/"_s));
}

void IGImportSheetModel::closed()
{
    services().profileFetcher.retryAfterLogin();
}

void IGImportSheetModel::openDownloadLog()
{
    services().desktop.openPath(services().paths.file(u"download.log"_s));
}

// Cards

QVariantList IGImportSheetModel::sources() const
{
    const IGImportSource recommended = recommendsDownload() ? IGImportSource::api : IGImportSource::files;
    QVariantList list;
    for (const IGImportSource source : allCases<IGImportSource>()) {
        list.append(QVariantMap{
            {u"key"_s, rawValue(source)},
            {u"title"_s, titleOf(source)},
            {u"subtitle"_s, subtitleOf(source)},
            {u"icon"_s, source == IGImportSource::api ? u"bolt.horizontal.circle"_s : u"doc.zipper"_s},
            {u"isSelected"_s, source == m_source},
            {u"isRecommended"_s, source == recommended},
        });
    }
    return list;
}

QVariantList IGImportSheetModel::scopeTiles() const
{
    QVariantList tiles;
    for (const IGImportScope scope : allCases<IGImportScope>()) {
        QString icon;
        switch (scope) {
        case IGImportScope::both: icon = u"arrow.left.arrow.right"_s; break;
        case IGImportScope::followers: icon = u"person.2.fill"_s; break;
        case IGImportScope::following: icon = u"person.crop.circle.badge.checkmark"_s; break;
        }
        tiles.append(QVariantMap{
            {u"key"_s, rawValue(scope)},
            {u"title"_s, titleOf(scope)},
            {u"detail"_s, detailOf(scope)},
            {u"icon"_s, icon},
            {u"isSelected"_s, scope == m_options.scope},
        });
    }
    return tiles;
}

QStringList IGImportSheetModel::paceTitles()
{
    QStringList titles;
    for (const IGImportPace pace : allCases<IGImportPace>())
        titles.append(titleOf(pace));
    return titles;
}

int IGImportSheetModel::paceIndex() const
{
    return int(m_options.pace);
}

void IGImportSheetModel::setPaceIndex(int index)
{
    if (index >= 0 && index < int(allCases<IGImportPace>().size()))
        setInput(m_options.pace, IGImportPace(index));
}

int IGImportSheetModel::pageSizeIndex() const
{
    const auto found = std::ranges::find(IGSyncDefaults::pageSizes, m_options.pageSize);
    return found == IGSyncDefaults::pageSizes.end() ? -1 : int(found - IGSyncDefaults::pageSizes.begin());
}

void IGImportSheetModel::setPageSizeIndex(int index)
{
    if (index >= 0 && index < int(IGSyncDefaults::pageSizes.size()))
        setPageSize(IGSyncDefaults::pageSizes[size_t(index)]);
}

QString IGImportSheetModel::paceCaption() const
{
    return detailOf(m_options.pace) + localized(u" · App default ", u" · Padrão do app ") + titleOf(IGImportPace::fast);
}

std::optional<IGImportEstimate> IGImportSheetModel::estimate() const
{
    return IGImportEstimate::of(m_options, countFrom(m_estimatedFollowers), countFrom(m_estimatedFollowing));
}

QString IGImportSheetModel::estimateLabel() const
{
    const std::optional<IGImportEstimate> current = estimate();
    return current ? IGImportEstimate::label(current->duration) : QString();
}

QString IGImportSheetModel::estimateRequests() const
{
    const std::optional<IGImportEstimate> current = estimate();
    if (!current)
        return {};
    return localizedCount(current->requests, u"~%1 request", u"~%1 requests", u"~%1 requisição", u"~%1 requisições")
        .arg(IGNum::grouped(current->requests));
}

bool IGImportSheetModel::recommendsDownload() const
{
    const std::optional<IGImportEstimate> current = estimate();
    return current && current->duration.upper < recommendationLimit;
}

QVariantList IGImportSheetModel::fileRows() const
{
    QVariantList rows;
    for (const QString& path : m_paths) {
        const QFileInfo file(path);
        const bool isZip = file.suffix().toLower() == u"zip";
        rows.append(QVariantMap{{u"name"_s, file.fileName()}, {u"icon"_s, isZip ? u"doc.zipper"_s : u"doc.text"_s}});
    }
    return rows;
}

QVariantList IGImportSheetModel::previewRows() const
{
    QVariantList rows;
    for (const IGSnapshot& snapshot : m_preview.snapshots) {
        const QString detail = summaryOf(snapshot.importedScope.value_or(IGImportScope::both)) + u" · "_s
                               + IGFmt::day(snapshot.date, now());
        const qsizetype accounts = snapshot.followers.size() + snapshot.following.size();
        rows.append(QVariantMap{
            {u"name"_s, snapshot.sourceName},
            {u"detail"_s, detail},
            {u"count"_s,
             localizedCount(accounts, u"%1 account", u"%1 accounts", u"%1 conta", u"%1 contas").arg(accounts)},
        });
    }
    return rows;
}

std::optional<IGImportEstimate> IGImportSheetModel::shownEstimate() const
{
    return isDownloading() ? m_activeEstimate : estimate();
}

QVariantList IGImportSheetModel::summaryRows() const
{
    QVariantList rows;
    const bool isFiles = m_source == IGImportSource::files;
    rows.append(row(localized(u"Source", u"Origem"), isFiles ? localized(u"Instagram Export", u"Export do Instagram")
                                                             : localized(u"Instagram API", u"API do Instagram")));
    rows.append(row(localized(u"Data", u"Dados"), summaryOf(m_options.scope)));
    if (isFiles) {
        const auto anyHolds = [this](auto holds) { return std::ranges::any_of(m_preview.snapshots, holds); };
        const QString notIncluded = localized(u"Not included", u"Não incluídos");
        rows.append(row(localized(u"Snapshots", u"Listagens"), QString::number(m_preview.snapshots.size())));
        rows.append(row(localized(u"Followers", u"Seguidores"),
                        anyHolds(holdsFollowers) ? IGNum::grouped(m_preview.followers()) : notIncluded));
        rows.append(row(localized(u"Following", u"Seguindo"),
                        anyHolds(holdsFollowing) ? IGNum::grouped(m_preview.following()) : notIncluded));
        rows.append(row(localized(u"Date", u"Data"), m_useCustomDate
                                                         ? IGFmt::day(m_customDate, now())
                                                         : localized(u"Detect from file", u"Detectar no arquivo")));
    } else {
        const std::optional<IGImportEstimate> shown = shownEstimate();
        rows.append(row(localized(u"Estimated time", u"Tempo estimado"),
                        shown ? IGImportEstimate::label(shown->duration)
                              : localized(u"Enter counts", u"Informe as quantidades")));
        rows.append(row(localized(u"Recommendation", u"Indicação"),
                        recommendsDownload() ? localized(u"API · under 30 min", u"API · abaixo de 30 min")
                                             : localized(u"Prefer files", u"Prefira arquivos")));
        rows.append(row(localized(u"Pace", u"Ritmo"), titleOf(m_options.pace)));
        rows.append(row(localized(u"Per request", u"Por requisição"),
                        QString::number(m_options.pageSize) + localized(u" accounts", u" contas")));
        rows.append(row(localized(u"Date", u"Data"), localized(u"Now", u"Agora")));
    }
    rows.append(row(localized(u"Duplicates", u"Duplicadas"),
                    m_options.skipDuplicates ? localized(u"Skip", u"Ignorar") : localized(u"Allow", u"Permitir")));
    return rows;
}

// Messages

QStringList IGImportSheetModel::messages() const
{
    QStringList lines;
    if (m_source == IGImportSource::files)
        lines += m_preview.errors;
    lines += m_resultErrors;
    if (const std::optional<IGDownloadProblem>& error = services().downloader.error())
        lines.append(error->description());
    return lines;
}

bool IGImportSheetModel::showsLogButton() const
{
    return services().downloader.error().has_value();
}

QString IGImportSheetModel::statusLine() const
{
    if (!messages().isEmpty() || isDownloading() || m_completedCount)
        return {};
    return services().downloader.status();
}

// Progress and completion

IGImportScope IGImportSheetModel::progressScope() const
{
    const std::optional<IGImportScope> running = services().downloader.runningScope();
    return isDownloading() && running ? *running : m_options.scope;
}

QString IGImportSheetModel::listsLine() const
{
    const int total = progressScope() == IGImportScope::both ? 2 : 1;
    return localizedCount(total, u"%1 of %2 list completed", u"%1 of %2 lists completed", u"%1 de %2 lista concluída",
                          u"%1 de %2 listas concluídas")
        .arg(services().downloader.completedLists())
        .arg(total);
}

QString IGImportSheetModel::downloadStatus() const
{
    return services().downloader.status();
}

std::optional<Duration> IGImportSheetModel::elapsed() const
{
    const std::optional<Instant> startedAt = services().downloader.startedAt();
    if (!startedAt)
        return std::nullopt;
    return std::max(now() - *startedAt, Duration::zero());
}

QString IGImportSheetModel::elapsedLine() const
{
    const std::optional<Duration> time = elapsed();
    if (!time)
        return {};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*time).count();
    return localized(u"Elapsed: %1 min %2 s", u"Tempo decorrido: %1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

QString IGImportSheetModel::remainingLine() const
{
    const std::optional<Duration> time = elapsed();
    if (!time || !m_activeEstimate)
        return {};
    return localized(u"Estimated remaining: ", u"Restante estimado: ") + m_activeEstimate->remaining(*time);
}

QString IGImportSheetModel::downloadedFollowers() const
{
    return IGNum::grouped(services().downloader.downloadedFollowers());
}

QString IGImportSheetModel::downloadedFollowing() const
{
    return IGNum::grouped(services().downloader.downloadedFollowing());
}

QString IGImportSheetModel::completionMessage() const
{
    if (!m_completedCount)
        return {};
    if (*m_completedCount == 1)
        return localized(u"1 new snapshot was added to your history.",
                         u"Uma nova listagem foi adicionada ao seu histórico.");
    return QString::number(*m_completedCount)
           + localized(u" new snapshots were added to your history.",
                       u" novas listagens foram adicionadas ao seu histórico.");
}
