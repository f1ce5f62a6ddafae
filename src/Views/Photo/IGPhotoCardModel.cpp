/*
 * Drives one photo attempt per username. Setting a name on an attached model, or attaching it,
 * leads to a restart, which drops the running task and both images and starts a coroutine that
 * fills the saved photo and then the full-size one. The getters read those two fields and the
 * loading flag, and directory changes refresh them too.
 */
#include "Views/Photo/IGPhotoCardModel.h"

#include "Core/ServiceAddress.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Photos/IGHDPhotos.h"
#include "Platform/Desktop/Desktop.h"
#include "Views/Kit/IGAccountMenuModel.h"

IGPhotoCardModel::~IGPhotoCardModel() = default;

void IGPhotoCardModel::setUsername(const QString& username)
{
    if (m_username == username)
        return;
    m_username = username;
    emit usernameChanged();
    // Before attachment the name is only stored; attached() then starts the attempt for it.
    if (isAttached())
        restart();
}

void IGPhotoCardModel::attached()
{
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    restart();
}

void IGPhotoCardModel::restart()
{
    // The old attempt goes first, because it writes to the same fields that are cleared next.
    m_tasks.cancel();
    m_base = {};
    m_hd = {};
    m_loading = !m_username.isEmpty();
    refresh();
    if (m_username.isEmpty())
        return;
    // The name is captured by value, as m_username may change while the load waits.
    m_tasks.start([this, username = m_username](std::stop_token stop) { return load(username, stop); });
}

QCoro::Task<> IGPhotoCardModel::load(QString username, std::stop_token stop)
{
    IGProfileDirectory& directory = *m_directory;
    m_base = directory.imageInMemory(username);
    if (m_base.isNull()) {
        m_base = co_await directory.loadImage(username, stop);
        refresh();
    }
    m_hd = co_await m_hdPhotos->image(username, stop);
    // Loading ends for a null result too, which moves hint() on to its cached wording.
    m_loading = false;
    refresh();
}

QString IGPhotoCardModel::displayName() const
{
    if (!isAttached())
        return {};
    return m_directory->name(m_username).value_or(QString());
}

QString IGPhotoCardModel::hint() const
{
    if (isFullSize() || m_loading)
        return localized(u"Esc, Space, or click outside to close", u"Esc, Espaço ou clique fora para fechar");
    return localized(u"HD photo unavailable · showing cached", u"Foto em alta indisponível · mostrando a salva");
}

void IGPhotoCardModel::copyPhoto()
{
    if (const QImage shown = image(); !shown.isNull())
        m_desktop->copyImage(shown);
}

void IGPhotoCardModel::openInBrowser()
{
    if (const auto url = IGAccountMenuModel::profileUrl(m_service->origin, m_username))
        m_desktop->openWebPage(*url);
}
