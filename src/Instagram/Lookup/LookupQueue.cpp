#include "Instagram/Lookup/LookupQueue.h"

#include "Platform/Memory.h"

int LookupQueue::size() const
{
    return int(m_requests.size() + m_inBackground.size()) - m_inBoth;
}

QString LookupQueue::front() const
{
    return m_stack.empty() ? m_background.first() : m_stack.rbegin()->second;
}

void LookupQueue::setBackground(const QStringList& usernames)
{
    setBackground(usernames, {usernames.begin(), usernames.end()});
}

void LookupQueue::setBackground(QStringList usernames, QSet<QString> members)
{
    // Below this many the old lists cost less to free than a thread to free them on.
    constexpr qsizetype freedAsideFrom = 10'000;
    auto old =
        std::pair(std::exchange(m_background, std::move(usernames)), std::exchange(m_inBackground, std::move(members)));
    if (old.second.size() >= freedAsideFrom)
        Memory::freeAside(std::move(old));
    m_inBoth = int(std::count_if(m_requests.keyBegin(), m_requests.keyEnd(),
                                 [this](const QString& username) { return m_inBackground.contains(username); }));
}

void LookupQueue::request(const QString& username, bool wantsDetails)
{
    const Request request{++m_lastOrder, wantsDetails || this->wantsDetails(username)};
    withdraw(username);
    m_requests.insert(username, request);
    m_stack.emplace(request.order, username);
    m_inBoth += m_inBackground.contains(username);
}

bool LookupQueue::wantsDetails(const QString& username) const
{
    return m_requests.value(username).wantsDetails;
}

QCoro::Task<> LookupQueue::wait(QString username, std::stop_token stop)
{
    if (!m_requests.contains(username))
        co_return;
    const Completion<> done = m_waiters[username].done;
    ++m_waiters[username].count;
    try {
        co_await done.wait(stop);
    } catch (const Cancelled&) {
        const auto waiters = m_waiters.find(username);
        if (waiters != m_waiters.end() && --waiters->count == 0) {
            m_waiters.erase(waiters);
            withdraw(username);
        }
        throw;
    }
}

void LookupQueue::finish(const QString& username)
{
    withdraw(username);
    m_inBackground.remove(username);
    while (!m_background.isEmpty() && !m_inBackground.contains(m_background.constFirst()))
        m_background.removeFirst();
    if (m_waiters.contains(username))
        m_waiters.take(username).done.resolve();
}

void LookupQueue::releaseWaiters()
{
    for (const Waiters& waiters : std::exchange(m_waiters, {}))
        waiters.done.resolve();
}

void LookupQueue::clear()
{
    m_stack.clear();
    m_requests.clear();
    setBackground({});
    releaseWaiters();
}

void LookupQueue::withdraw(const QString& username)
{
    if (!m_requests.contains(username))
        return;
    m_stack.erase(m_requests.take(username).order);
    m_inBoth -= m_inBackground.contains(username);
}
