#include "Platform/Desktop/SystemDesktop.h"

#include "Platform/Http.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWindow>

namespace {

QFileDialog* makeDialog(QFileDialog::FileMode mode, const QString& filter)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    auto* dialog = new QFileDialog(nullptr, {}, QFileInfo::exists(downloads) ? downloads : QDir::homePath(), filter);
    dialog->setFileMode(mode);
    return dialog;
}

// No nested event loop: engines and coroutines go on as usual while the dialog is open.
void present(QFileDialog* dialog, Desktop::Chosen chosen)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->winId();
    if (QWindow* window = dialog->windowHandle())
        window->setTransientParent(QGuiApplication::focusWindow());
    QObject::connect(dialog, &QDialog::accepted, [dialog, chosen = std::move(chosen)] {
        if (const QStringList paths = dialog->selectedFiles(); !paths.isEmpty())
            chosen(paths);
    });
    dialog->show();
}

} // namespace

void SystemDesktop::openWebPage(const QUrl& url)
{
    if (isWebAddress(url))
        QDesktopServices::openUrl(url);
}

void SystemDesktop::openPath(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SystemDesktop::copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void SystemDesktop::copyImage(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

void SystemDesktop::chooseSavePath(const QString& suggestedName, const QString& filter, Chosen chosen)
{
    QFileDialog* dialog = makeDialog(QFileDialog::AnyFile, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog->selectFile(suggestedName);
    present(dialog, std::move(chosen));
}

void SystemDesktop::chooseFiles(const QString& filter, Chosen chosen)
{
    present(makeDialog(QFileDialog::ExistingFiles, filter), std::move(chosen));
}

void SystemDesktop::chooseFolder(Chosen chosen)
{
    QFileDialog* dialog = makeDialog(QFileDialog::Directory, {});
    dialog->setOption(QFileDialog::ShowDirsOnly);
    present(dialog, std::move(chosen));
}
