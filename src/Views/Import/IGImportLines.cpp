/*
 * Works out the sheet's estimate, summary and messages from the form, the files, the run and the
 * downloader. It stores no results: each call reads their state afresh, so the texts can't lag
 * behind it. The estimate comes from the options and the typed counts, and its label, its number
 * of requests and the recommendation all follow from it. The summary alone goes through
 * `shownEstimate`, which turns to the run's own estimate during a download.
 */
#include "Views/Import/IGImportLines.h"

#include "Core/IGFmt.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Views/Import/IGImportFiles.h"
#include "Views/Import/IGImportForm.h"
#include "Views/Import/IGImportRun.h"
#include "Views/Import/IGImportSheetModel.h"

using namespace std::chrono_literals;

namespace {

/// The download is the better way while it ends within half an hour.
constexpr Duration recommendationLimit = 1800s;

IGImportSummaryRow row(QString label, QString value)
{
    return {.label = std::move(label), .value = std::move(value)};
}

// A snapshot that doesn't say which lists were imported counts as holding both, here and in
// `holdsFollowing`.
bool holdsFollowers(const IGSnapshot& snapshot)
{
    return coversFollowers(snapshot.importedScope.value_or(IGImportScope::both));
}

bool holdsFollowing(const IGSnapshot& snapshot)
{
    return coversFollowing(snapshot.importedScope.value_or(IGImportScope::both));
}

} // namespace

IGImportLines::IGImportLines(IGImportSheetModel& sheet)
    : m_sheet(sheet)
{
}

std::optional<IGImportEstimate> IGImportLines::estimate() const
{
    const IGImportForm& form = m_sheet.form();
    // A field that doesn't read as a count goes in as no value, which keeps it apart from a typed
    // 0.
    return IGImportEstimate::of(form.options(), IGImportForm::countFrom(form.estimatedFollowers()),
                                IGImportForm::countFrom(form.estimatedFollowing()));
}

QString IGImportLines::estimateLabel() const
{
    const std::optional<IGImportEstimate> current = estimate();
    return current ? IGImportEstimate::label(current->duration) : QString();
}

QString IGImportLines::estimateRequests() const
{
    const std::optional<IGImportEstimate> current = estimate();
    if (!current)
        return {};
    // The plain number picks singular or plural, and the grouped one fills the text.
    return localizedCount(current->requests, u"~%1 request", u"~%1 requests", u"~%1 requisição", u"~%1 requisições")
        .arg(IGNum::grouped(current->requests));
}

bool IGImportLines::recommendsDownload() const
{
    const std::optional<IGImportEstimate> current = estimate();
    // The slow end of the range decides, and the limit itself is out: an upper end of 1799 s is
    // recommended, one of 1800 s isn't. Without an estimate the answer is no.
    return current && current->duration.upper < recommendationLimit;
}

std::optional<IGImportEstimate> IGImportLines::shownEstimate() const
{
    // During a download the time comes from the run, not from the count fields.
    return m_sheet.run().isDownloading() ? m_sheet.run().activeEstimate() : estimate();
}

QList<IGImportSummaryRow> IGImportLines::summaryRows() const
{
    const IGImportForm& form = m_sheet.form();
    const bool isFiles = form.sourceKind() == IGImportSource::files;
    QList<IGImportSummaryRow> rows;
    rows.append(row(localized(u"Source", u"Origem"), isFiles ? localized(u"Instagram Export", u"Export do Instagram")
                                                             : localized(u"Instagram API", u"API do Instagram")));
    rows.append(row(localized(u"Data", u"Dados"), summaryOf(form.options().scope)));
    // The way in decides the middle rows, four for files and five for a download, so the summary
    // has seven or eight rows.
    rows += isFiles ? fileSummary() : downloadSummary();
    rows.append(row(localized(u"Duplicates", u"Duplicadas"),
                    form.skipDuplicates() ? localized(u"Skip", u"Ignorar") : localized(u"Allow", u"Permitir")));
    return rows;
}

QList<IGImportSummaryRow> IGImportLines::fileSummary() const
{
    const IGImportForm& form = m_sheet.form();
    const IGImportPreview& preview = m_sheet.files().preview();
    // A list that no snapshot holds reads as not included, while one that is held shows its
    // number. With no snapshots at all, both lists read as not included.
    const auto anyHolds = [&preview](auto holds) { return std::ranges::any_of(preview.snapshots, holds); };
    const QString notIncluded = localized(u"Not included", u"Não incluídos");
    return {
        row(localized(u"Snapshots", u"Listagens"), QString::number(preview.snapshots.size())),
        row(localized(u"Followers", u"Seguidores"),
            anyHolds(holdsFollowers) ? IGNum::grouped(preview.followers()) : notIncluded),
        row(localized(u"Following", u"Seguindo"),
            anyHolds(holdsFollowing) ? IGNum::grouped(preview.following()) : notIncluded),
        row(localized(u"Date", u"Data"), form.useCustomDate() ? IGFmt::day(form.customInstant(), m_sheet.now())
                                                              : localized(u"Detect from file", u"Detectar no arquivo")),
    };
}

QList<IGImportSummaryRow> IGImportLines::downloadSummary() const
{
    const IGImportOptions& options = m_sheet.form().options();
    // Only the time row uses this estimate; the recommendation below keeps to the typed counts,
    // even during a download. With no estimate, the time row asks for counts and the
    // recommendation is for files.
    const std::optional<IGImportEstimate> shown = shownEstimate();
    return {
        row(localized(u"Estimated time", u"Tempo estimado"),
            shown ? IGImportEstimate::label(shown->duration) : localized(u"Enter counts", u"Informe as quantidades")),
        row(localized(u"Recommendation", u"Indicação"),
            recommendsDownload() ? localized(u"API · under 30 min", u"API · abaixo de 30 min")
                                 : localized(u"Prefer files", u"Prefira arquivos")),
        row(localized(u"Pace", u"Ritmo"), titleOf(options.pace)),
        row(localized(u"Per request", u"Por requisição"),
            localized(u"%1 accounts", u"%1 contas").arg(options.pageSize)),
        row(localized(u"Date", u"Data"), localized(u"Now", u"Agora")),
    };
}

QStringList IGImportLines::messages() const
{
    QStringList lines;
    // The preview outlasts a change of the way in, so its problems are left out unless files are
    // chosen. Those of the run and the downloader are added for either way in.
    if (m_sheet.form().sourceKind() == IGImportSource::files)
        lines += m_sheet.files().preview().errors;
    lines += m_sheet.run().resultErrors();
    if (const std::optional<IGDownloadProblem>& error = m_sheet.downloader().error())
        lines.append(error->description());
    return lines;
}

bool IGImportLines::showsLogButton() const
{
    // Only a download error brings the button; problems in the files or the run's results don't.
    return m_sheet.downloader().error().has_value();
}

QString IGImportLines::statusLine() const
{
    // The status gives way to messages, to a running download and to a completed import, and is
    // empty in those cases.
    if (!messages().isEmpty() || m_sheet.run().isDownloading() || m_sheet.isCompleted())
        return {};
    return m_sheet.downloader().status();
}
