#include "Views/Kit/IGAvatarModel.h"

#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Design/DSColor.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<DSColor::Token, DSColor::Token>, 8> avatarPalette{{
    {DSColor::SystemPink, DSColor::SystemOrange},
    {DSColor::SystemPurple, DSColor::SystemPink},
    {DSColor::SystemBlue, DSColor::SystemPurple},
    {DSColor::SystemTeal, DSColor::SystemBlue},
    {DSColor::SystemOrange, DSColor::SystemYellow},
    {DSColor::SystemIndigo, DSColor::SystemCyan},
    {DSColor::SystemMint, DSColor::SystemTeal},
    {DSColor::SystemRed, DSColor::SystemPink},
}};

} // namespace

QString IGAvatarModel::initialOf(const QString& username)
{
    // Walks whole characters, so that a letter outside the basic plane counts as one.
    for (qsizetype at = 0; at < username.size();) {
        const char32_t code = username.at(at).isHighSurrogate() && at + 1 < username.size()
                                  ? QChar::surrogateToUcs4(username.at(at), username.at(at + 1))
                                  : char32_t(username.at(at).unicode());
        const qsizetype length = code > 0xffff ? 2 : 1;
        if (QChar::isLetterOrNumber(code))
            return username.mid(at, length).toUpper();
        at += length;
    }
    return u"@"_s;
}

int IGAvatarModel::paletteIndexOf(const QString& username)
{
    quint64 hash = 5381;
    for (const char byte : username.toUtf8())
        hash = hash * 33 + quint8(byte);
    return int(hash % avatarPalette.size());
}

std::pair<DSColor::Token, DSColor::Token> IGAvatarModel::gradientOf(const QString& username)
{
    return avatarPalette[size_t(paletteIndexOf(username))];
}

QList<int> IGAvatarModel::gradient() const
{
    const auto [first, second] = gradientOf(m_username);
    return {first, second};
}

QImage IGAvatarModel::photo() const
{
    if (!m_fetched.isNull() || !isAttached())
        return m_fetched;
    return m_directory->imageInMemory(m_username);
}

IGAvatarModel::IGAvatarModel()
{
    // Another account starts the work again; before `attach`, `attached()` starts it.
    connect(this, &AccountViewModel::usernameChanged, this, [this] {
        if (isAttached())
            restart();
    });
}

void IGAvatarModel::attached()
{
    connect(m_directory.get(), &IGProfileDirectory::changed, this, [this](const IGProfileChanges& changes) {
        if (!changes.contains(m_username))
            return;
        // Only a new photo address starts the work again; other changes merely redraw.
        if (identity() != m_identity)
            restart();
        else
            emit photoChanged();
    });
    restart();
}

QString IGAvatarModel::identity() const
{
    const IGProfile* profile = m_directory->profile(m_username);
    return m_username + u"|"_s + (profile ? profile->picURL.value_or(QString()) : QString());
}

void IGAvatarModel::restart()
{
    m_tasks.cancel();
    m_identity = identity();
    m_fetched = QImage();
    emit photoChanged();
    if (m_username.isEmpty())
        return;
    // On the next turn of the event loop: a long list gives many avatars another account in one step, and a scroll
    // gives some of them several before it rests. A photo held in memory shows at once all the same.
    if (!std::exchange(m_startDue, true))
        QMetaObject::invokeMethod(this, &IGAvatarModel::bringForwardNow, Qt::QueuedConnection);
}

void IGAvatarModel::bringForwardNow()
{
    m_startDue = false;
    if (m_username.isEmpty() || m_tasks.isRunning())
        return;
    m_tasks.start([this, username = m_username](std::stop_token stop) { return bringForward(username, stop); });
}

QCoro::Task<> IGAvatarModel::bringForward(QString username, std::stop_token stop)
{
    if (QImage saved = co_await m_directory->loadImage(username, stop); !saved.isNull()) {
        m_fetched = saved;
        emit photoChanged();
    }
    throwIfCancelled(stop);
    m_counts->prioritize(username);
    co_await m_profileFetcher->ensure(username, false, stop);
    throwIfCancelled(stop);
    if (QImage fresh = co_await m_directory->fetchAvatar(username, stop); !fresh.isNull()) {
        m_fetched = fresh;
        emit photoChanged();
    }
}
