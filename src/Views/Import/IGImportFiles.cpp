/*
 * Takes paths from a drop, a dialog or a caller, has the store read them into a preview and builds
 * the rows from both. Reading goes through `prepare`, which hands the work to a task that the
 * sheet starts; `m_isPreparing` stays true until that task has stored the preview. Paths offered
 * while the sheet is busy wait in `m_waitingPaths` until `prepareWaiting` finds it free.
 */
#include "Views/Import/IGImportFiles.h"

#include "Core/IGFmt.h"
#include "Instagram/History/InstagramStore.h"
#include "Platform/Desktop/Desktop.h"
#include "Views/Import/IGImportForm.h"
#include "Views/Import/IGImportRun.h"
#include "Views/Import/IGImportSheetModel.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>

IGImportFiles::IGImportFiles(IGImportSheetModel& sheet)
    : m_sheet(sheet)
{
}

void IGImportFiles::prepare(const QStringList& paths)
{
    if (m_sheet.busy() || m_sheet.isCompleted() || paths.isEmpty())
        return;
    m_paths = paths;
    // The old preview goes first, so that its rows don't stand beside the new files during the
    // read.
    m_preview = {};
    m_sheet.run().clearErrors();
    m_isPreparing = true;
    m_sheet.refresh();

    // The coroutine uses the captures after it resumes, and they live in the lambda object, so
    // that object must last until the task ends.
    auto read = [this, paths, options = m_sheet.form().options()](std::stop_token stop) -> QCoro::Task<> {
        IGImportPreview preview = co_await m_sheet.store().prepareItems(paths, options, stop);
        m_preview = std::move(preview);
        m_isPreparing = false;
        m_sheet.refresh();
        prepareWaiting();
    };
    m_sheet.start(std::move(read));
}

bool IGImportFiles::drop(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    // The checks of `prepare` are made here too, because it doesn't tell whether it refused. A
    // drop on a busy sheet is turned down, not kept as in `offer`.
    if (m_sheet.busy() || m_sheet.isCompleted() || paths.isEmpty())
        return false;
    prepare(paths);
    return true;
}

void IGImportFiles::offer(const QStringList& paths)
{
    if (m_sheet.isCompleted() || paths.isEmpty())
        return;
    if (m_sheet.busy()) {
        // Just one set waits: a later offer replaces an earlier one.
        m_waitingPaths = paths;
        return;
    }
    prepare(paths);
}

void IGImportFiles::readAgain()
{
    if (m_sheet.form().sourceKind() == IGImportSource::files && !m_paths.isEmpty())
        prepare(m_paths);
}

void IGImportFiles::prepareWaiting()
{
    if (!m_waitingPaths || m_sheet.busy())
        return;
    // The slot is emptied before the read, so the same paths aren't taken twice; if an import has
    // completed, they are dropped.
    const QStringList paths = *std::exchange(m_waitingPaths, std::nullopt);
    if (!m_sheet.isCompleted())
        prepare(paths);
}

void IGImportFiles::chooseFiles()
{
    const QString filter = localized(u"Instagram export (*.zip *.json)", u"Export do Instagram (*.zip *.json)");
    // The dialog may answer after this object is gone, hence the guarded pointer, or while the
    // sheet is busy, hence `offer`.
    m_sheet.desktop().chooseFiles(filter, [self = QPointer(this)](const QStringList& paths) {
        if (self)
            self->offer(paths);
    });
}

void IGImportFiles::chooseFolder()
{
    m_sheet.desktop().chooseFolder([self = QPointer(this)](const QStringList& paths) {
        if (self)
            self->offer(paths);
    });
}

QList<IGImportFileRow> IGImportFiles::fileRows() const
{
    QList<IGImportFileRow> rows;
    for (const QString& path : m_paths) {
        const QFileInfo file(path);
        const bool isZip = file.suffix().toLower() == u"zip";
        rows.append({.name = file.fileName(), .icon = isZip ? u"doc.zipper"_s : u"doc.text"_s});
    }
    return rows;
}

QList<IGImportPreviewRow> IGImportFiles::previewRows() const
{
    QList<IGImportPreviewRow> rows;
    for (const IGSnapshot& snapshot : m_preview.snapshots) {
        const QString detail = summaryOf(snapshot.importedScope.value_or(IGImportScope::both)) + u" · "_s
                               + IGFmt::day(snapshot.date, m_sheet.now());
        // An account in both lists counts twice: 300 followers and 200 following give 500.
        const qsizetype accounts = snapshot.followers.size() + snapshot.following.size();
        rows.append({
            .name = snapshot.sourceName,
            .detail = detail,
            .count = localizedCount(accounts, u"%1 account", u"%1 accounts", u"%1 conta", u"%1 contas").arg(accounts),
        });
    }
    return rows;
}
