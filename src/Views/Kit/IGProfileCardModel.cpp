/*
 * Turns one account's stored profile into the texts, counts and status line that the hover card's
 * properties expose. attached() ties the model to the directory's changed signal, and update()
 * looks the profile up and rewrites every field, so nothing of an earlier profile stays behind.
 * The two status getters hold no logic of their own about the profile: they translate the m_status
 * that update() chose.
 */
#include "Views/Kit/IGProfileCardModel.h"

#include "Core/IGFmt.h"
#include "Instagram/People/IGProfileDirectory.h"

void IGProfileCardModel::attached()
{
    refreshOn(*m_directory, &IGProfileDirectory::changed);
}

void IGProfileCardModel::update()
{
    const IGProfile* profile = m_directory->profile(m_username);
    m_displayName = profile ? profile->displayName().value_or(QString()) : QString();
    m_category = profile ? profile->category.value_or(QString()) : QString();
    m_biography = profile ? profile->biography.value_or(QString()).trimmed() : QString();

    m_counts.clear();
    // A following count alone does not bring the row up.
    if (profile && (profile->followerCount || profile->postCount)) {
        // An unknown count adds no entry, while a known zero does, since the test is on the
        // optional and not on its number.
        const auto add = [this](const std::optional<qint64>& value, QString label) {
            if (value)
                m_counts.append({.value = IGNum::compact(*value), .label = label});
        };
        add(profile->postCount, localized(u"posts", u"posts"));
        add(profile->followerCount, localized(u"followers", u"seguidores"));
        add(profile->followingCount, localized(u"following", u"seguindo"));
    }

    // Tested first, as an unavailable profile may also lack a picture and a check time and would
    // then read as having no data.
    if (profile && profile->unavailable == true)
        m_status = Status::notFound;
    else if (!profile || (!profile->picURL && !profile->checkedAt))
        m_status = Status::noData;
    else
        m_status = Status::none;
}

QString IGProfileCardModel::statusText() const
{
    switch (m_status) {
    case Status::notFound: return localized(u"Profile not found", u"Perfil não encontrado");
    case Status::noData: return localized(u"No profile data yet", u"Ainda sem dados do perfil");
    case Status::none: break;
    }
    return {};
}

QString IGProfileCardModel::statusSymbol() const
{
    return m_status == Status::notFound ? u"person.fill.questionmark"_s
           : m_status == Status::noData ? u"hourglass"_s
                                        : QString();
}
