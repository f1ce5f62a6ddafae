/*
 * Reduces a stored profile to one status and gives the badge its text, symbol and tint from that.
 * update() sets the status, and attached() ties the model to the directory's changed signal.
 */
#include "Views/Kit/IGStatusBadgeModel.h"

#include "Instagram/People/IGProfileDirectory.h"

void IGStatusBadgeModel::attached()
{
    refreshOn(*m_directory, &IGProfileDirectory::changed);
}

void IGStatusBadgeModel::update()
{
    const IGProfile* profile = m_directory->profile(m_username);
    // A missing profile or an unset flag counts as false, which leaves the badge hidden.
    if (profile && profile->blockedYou.value_or(false))
        m_status = Status::blocked;
    else if (profile && profile->unavailable.value_or(false))
        m_status = Status::gone;
    else
        m_status = Status::none;
}

QString IGStatusBadgeModel::text() const
{
    switch (m_status) {
    case Status::blocked: return localized(u"Blocked you?", u"Te bloqueou?");
    case Status::gone: return localized(u"Account gone", u"Conta sumiu");
    case Status::none: break;
    }
    return {};
}

QString IGStatusBadgeModel::symbol() const
{
    return m_status == Status::blocked ? u"hand.raised.fill"_s
           : m_status == Status::gone  ? u"person.fill.questionmark"_s
                                       : QString();
}

QString IGStatusBadgeModel::tint() const
{
    // Unlike the text and the symbol, the tint is never empty: without a status it is the
    // secondary label colour.
    return m_status == Status::blocked ? u"Style.lost"_s : u"Label.secondary"_s;
}
