#include "Instagram/Lookup/LookupBudget.h"

#include "Platform/Clock.h"
#include "Platform/Settings.h"

namespace {

constexpr SettingKey<QStringView> coolingKey{u"igProfileFetchCoolingUntil"};
constexpr std::array coolingPeriods{15min, 30min, 60min};

} // namespace

LookupBudget::LookupBudget(Settings& settings, const Clock& clock)
    : m_settings(settings)
    , m_clock(clock)
    , m_fetches(settings, clock, u"igProfileFetchCount", u"igProfileFetchDay")
    , m_strikes(settings, clock, u"igProfileFetchStrikes", u"igProfileFetchStrikesDay")
{
}

void LookupBudget::strike()
{
    if (const size_t earlier = size_t(m_strikes.today()); earlier < coolingPeriods.size()) {
        const Instant until = std::chrono::ceil<std::chrono::seconds>(m_clock.now() + coolingPeriods[earlier]);
        m_settings.set(coolingKey, toIso8601(until));
    }
    m_strikes.add();
}

std::optional<Instant> LookupBudget::coolingUntil() const
{
    const auto until = fromIso8601(m_settings.get(coolingKey).toStdString());
    return until > m_clock.now() ? until : std::nullopt;
}

void LookupBudget::endCooling()
{
    m_settings.remove(coolingKey.name);
}

std::optional<Instant> LookupBudget::spentUntil() const
{
    if (doneToday() < IGDailyLimit::profileLookups.read(m_settings) && m_strikes.today() <= std::ssize(coolingPeriods))
        return std::nullopt;
    return m_fetches.startOfNextDay();
}
