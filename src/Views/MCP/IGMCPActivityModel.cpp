/*
 * Lists the journal's entries as display rows, narrowed by three optional filters. Each filter is
 * an index into the cases of its enum, with -1 for all. update() turns the indexes into cases,
 * walks the journal and replaces the rows, while the choice lists and button texts are built from
 * the same cases whenever they are read. The choices and the filters must therefore keep the same
 * case order.
 */
#include "Views/MCP/IGMCPActivityModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "MCP/IGMCPTool.h"

void IGMCPActivityModel::attached()
{
    refreshOn(*m_journal, &IGMCPJournal::changed);
}

void IGMCPActivityModel::setClient(int client)
{
    // The button text notifies through filtersChanged, so it follows the index only when this
    // signal goes out.
    if (setInput(m_client, client))
        emit filtersChanged();
}

void IGMCPActivityModel::setTool(int tool)
{
    if (setInput(m_tool, tool))
        emit filtersChanged();
}

void IGMCPActivityModel::setStatus(int status)
{
    if (setInput(m_status, status))
        emit filtersChanged();
}

namespace {

QString buttonText(const QString& label, const QStringList& choices, int chosen)
{
    // "All" sits at position 0, so -1 reads entry 0 and case 0 reads entry 1. An index past the
    // end gives an empty choice, as value() checks the range.
    return label + u": "_s + choices.value(chosen + 1);
}

} // namespace

QString IGMCPActivityModel::clientButton() const
{
    return buttonText(localized(u"Client", u"Cliente"), clientChoices(), m_client);
}

QString IGMCPActivityModel::toolButton() const
{
    return buttonText(localized(u"Action", u"Ação"), toolChoices(), m_tool);
}

QString IGMCPActivityModel::statusButton() const
{
    return buttonText(u"Status"_s, statusChoices(), m_status);
}

QStringList IGMCPActivityModel::clientChoices() const
{
    QStringList choices{localized(u"All", u"Todos")};
    for (const IGMCPClient each : allCases<IGMCPClient>())
        choices.append(rawValue(each));
    return choices;
}

QStringList IGMCPActivityModel::toolChoices() const
{
    QStringList choices{localized(u"All", u"Todas")};
    // Appended in the order of allCases(), since update() uses the picker's index to look up the
    // case there.
    for (const IGMCPTool each : allCases<IGMCPTool>())
        choices.append(titleOf(each));
    return choices;
}

QStringList IGMCPActivityModel::statusChoices() const
{
    QStringList choices{localized(u"All", u"Todos")};
    for (const IGMCPStatus each : allCases<IGMCPStatus>())
        choices.append(title(each));
    return choices;
}

void IGMCPActivityModel::update()
{
    const auto clients = allCases<IGMCPClient>();
    const auto tools = allCases<IGMCPTool>();
    const auto statuses = allCases<IGMCPStatus>();
    // An index outside the cases, -1 included, gives no value, and an empty optional lets every
    // entry pass that filter. The sign is tested before the cast, which would turn -1 into a huge
    // number.
    const auto chosen = [](int index, const auto& cases) {
        using Case = typename std::decay_t<decltype(cases)>::value_type;
        return index >= 0 && size_t(index) < cases.size() ? std::optional<Case>(cases[size_t(index)]) : std::nullopt;
    };
    const std::optional<IGMCPClient> client = chosen(m_client, clients);
    const std::optional<IGMCPTool> tool = chosen(m_tool, tools);
    const std::optional<IGMCPStatus> status = chosen(m_status, statuses);

    QList<IGMCPActivityRow> rows;
    const QList<IGMCPActivity>& activity = m_journal->activity();
    // Walks backwards, so the journal's last entry becomes the first row.
    for (auto entry = activity.crbegin(); entry != activity.crend(); ++entry) {
        if ((client && entry->client != *client) || (tool && entry->tool != rawValue(*tool))
            || (status && entry->status != *status))
            continue;
        // The journal keeps the tool as text. A name that matches no case is shown as it was
        // stored, and it can pass only when no tool is chosen.
        const std::optional<IGMCPTool> known = fromRawValue<IGMCPTool>(entry->tool);
        // Held for the comparison below: a result equal to the outcome's title is left empty, so
        // the row does not say the same thing twice.
        const QString outcome = title(entry->status);
        rows.append(IGMCPActivityRow{
            .client = rawValue(entry->client),
            .at = IGFmt::date(entry->at, u"yMMMdjm"),
            .what = known ? titleOf(*known) : entry->tool,
            .target = entry->target.value_or(QString()),
            .outcome = outcome,
            .result = entry->result == outcome ? QString() : entry->result,
        });
    }
    m_rows.setValues(rows);
}
