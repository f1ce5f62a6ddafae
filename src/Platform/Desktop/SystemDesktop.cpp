#include "Platform/Desktop/SystemDesktop.h"

#include "Platform/Http.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QWindow>

namespace {

/// Names a file's type from its name alone. Qt's own provider reads the start of a file to tell its type, on the
/// window's thread too, and that read never ends for a pipe without a writer or a file of the kernel's.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info.isDir() ? Folder : File);
        const QIcon themed = QIcon::fromTheme(mimeTypeOf(info).iconName());
        return themed.isNull() ? QFileIconProvider::icon(File) : themed;
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = mimeTypeOf(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

    using QFileIconProvider::icon;

private:
    QMimeType mimeTypeOf(const QFileInfo& info) const
    {
        return m_mimeTypes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase m_mimeTypes;
};

/// The kernel's own file systems, where a file's content is made as it is read and a read can wait for ever.
bool isInSystemTree(const QString& path)
{
    return std::ranges::any_of(std::array{u"/proc"_s, u"/sys"_s, u"/dev"_s},
                               [&path](const QString& tree) { return path == tree || path.startsWith(tree + u'/'); });
}

/// A file or a folder that can be read and written as such, also through a link: not a device, a pipe or a socket,
/// nor anything of the kernel's. A file still to be made is judged by its folder.
bool isUsable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        const QFileInfo folder(info.absolutePath());
        return folder.isDir() && !isInSystemTree(folder.canonicalFilePath());
    }
    return (info.isFile() || info.isDir()) && !isInSystemTree(info.canonicalFilePath());
}

/// Qt's own dialog, where the desktop offers none, made safe to point anywhere.
class FallbackFileDialog final : public QFileDialog {
public:
    FallbackFileDialog(const QString& folder, const QString& filter, SystemDesktop::RefusalText refusal)
        : QFileDialog(nullptr, {}, folder, filter)
        , m_refusal(std::move(refusal))
    {
        // One for every dialog, and never deleted: the model's own thread may still ask it while a dialog goes, and
        // its icons must not outlive the application.
        static auto* const icons = new NameOnlyIconProvider;
        setIconProvider(icons);
    }

protected:
    void accept() override
    {
        // The name typed comes first: the selection can still hold the folders that typing a path went through.
        QStringList paths = selectedFiles();
        if (const auto* name = findChild<QLineEdit*>(u"fileNameEdit"_s); name && !name->text().trimmed().isEmpty())
            paths.prepend(directory().absoluteFilePath(name->text().trimmed()));
        for (const QString& path : std::as_const(paths)) {
            if (!isUsable(path)) {
                refuse(path);
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    // Over the dialog, which stays open for another choice.
    void refuse(const QString& path)
    {
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), m_refusal ? m_refusal(path) : path,
                                    QMessageBox::Ok, this);
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }

    SystemDesktop::RefusalText m_refusal;
};

QFileDialog* makeDialog(QFileDialog::FileMode mode, const QString& filter, const SystemDesktop::RefusalText& refusal)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    auto* dialog = new FallbackFileDialog(QFileInfo::exists(downloads) ? downloads : QDir::homePath(), filter, refusal);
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

SystemDesktop::SystemDesktop(RefusalText refusal)
    : m_refusal(std::move(refusal))
{
}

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
    QFileDialog* dialog = makeDialog(QFileDialog::AnyFile, filter, m_refusal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog->selectFile(suggestedName);
    present(dialog, std::move(chosen));
}

void SystemDesktop::chooseFiles(const QString& filter, Chosen chosen)
{
    present(makeDialog(QFileDialog::ExistingFiles, filter, m_refusal), std::move(chosen));
}

void SystemDesktop::chooseFolder(Chosen chosen)
{
    QFileDialog* dialog = makeDialog(QFileDialog::Directory, {}, m_refusal);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    present(dialog, std::move(chosen));
}
