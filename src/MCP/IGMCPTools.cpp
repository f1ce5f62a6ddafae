#include "MCP/IGMCPTools.h"

#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Platform/Clock.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

IGMCPError unknownTool()
{
    return {u"unknown_tool"_s, localized(u"Unknown tool.", u"Ferramenta desconhecida.")};
}

QJsonObject errorValue(const IGMCPError& error)
{
    return {{u"code"_s, error.code}, {u"message"_s, error.message}};
}

IGMCPError invalidDate()
{
    return {u"invalid_date"_s, localized(u"Use dates in ISO 8601 format.", u"Use datas no formato ISO 8601.")};
}

/// A moment with its zone, possibly with a fraction of a second, or a plain date.
std::optional<Instant> parseDate(const QString& text, bool isEnd)
{
    static const QRegularExpression moment(
        uR"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d+))?(Z|([+-])(\d{2}):(\d{2}))$)"_s);
    static const QRegularExpression day(uR"(^(\d{4})-(\d{2})-(\d{2})$)"_s);
    const auto number = [](const QRegularExpressionMatch& match, int group) { return match.captured(group).toInt(); };

    if (const QRegularExpressionMatch match = moment.match(text); match.hasMatch()) {
        const QDate date(number(match, 1), number(match, 2), number(match, 3));
        const QTime time(number(match, 4), number(match, 5), number(match, 6));
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        int offset = 0;
        if (match.captured(8) != u"Z") {
            if (number(match, 10) > 23 || number(match, 11) > 59)
                return std::nullopt;
            offset = (number(match, 10) * 3600 + number(match, 11) * 60) * (match.captured(9) == u"-" ? -1 : 1);
        }
        Instant instant = toInstant(QDateTime(date, time, Qt::OffsetFromUTC, offset));
        if (const QString fraction = match.captured(7); !fraction.isEmpty())
            instant += Duration(fraction.left(3).leftJustified(3, u'0').toInt());
        return instant;
    }
    if (const QRegularExpressionMatch match = day.match(text); match.hasMatch()) {
        const QDate date(number(match, 1), number(match, 2), number(match, 3));
        if (!date.isValid())
            return std::nullopt;
        const Instant start = toInstant(QDateTime(date, QTime(0, 0), Qt::UTC));
        return isEnd ? start + 24h - 1ms : start;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> textArgument(const QJsonObject& arguments, const QString& name)
{
    const QJsonValue value = arguments.value(name);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

IGMCPTools::IGMCPTools(Services services)
    : m_services(services)
{
}

QCoro::Task<> IGMCPTools::whenReady(std::stop_token stop) const
{
    co_await m_services.store.whenLoaded(stop);
    // The tracked accounts' files load on a worker too; until then the tracked tools would see none of them.
    co_await m_services.tracked.whenLoaded(stop);
}

QJsonObject IGMCPTools::call(const QString& name, const QJsonValue& arguments, IGMCPClient client)
{
    const std::optional<IGMCPTool> tool = fromRawValue<IGMCPTool>(name);
    if (!tool)
        return response(errorValue(unknownTool()), true);

    const QJsonObject given = arguments.toObject();
    const Answer answer = [&]() -> Answer {
        if (const auto valid = validate(*tool, given); !valid)
            return Failure(valid.error());
        return execute(*tool, given, client);
    }();
    if (answer)
        return response(*answer, false);

    const IGMCPError& error = answer.error();
    // The caller hears of the failure even when it cannot be journalled.
    (void)m_services.journal.record(entry(*tool, client, std::nullopt, error.message, IGMCPStatus::failed));
    return response(errorValue(error), true);
}

QJsonObject IGMCPTools::response(const QJsonObject& value, bool isError)
{
    QByteArray text = Json::encode(QJsonValue(value));
    if (text.isEmpty())
        text = "{}";
    return {
        {u"content"_s, QJsonArray{QJsonObject{{u"type"_s, u"text"_s}, {u"text"_s, QString::fromUtf8(text)}}}},
        {u"structuredContent"_s, value},
        {u"isError"_s, isError},
    };
}

Result<QString, IGMCPError> IGMCPTools::username(const std::optional<QString>& text)
{
    static const QRegularExpression handle(u"^[a-z0-9._]{1,30}$"_s);
    QString name = text.value_or(QString()).trimmed().toLower();
    if (name.startsWith(u'@'))
        name.remove(0, 1);
    if (!handle.match(name).hasMatch())
        return Failure(IGMCPError{u"invalid_username"_s, localized(u"Provide a valid Instagram handle.",
                                                                   u"Informe um @ válido do Instagram.")});
    return name;
}

QString IGMCPTools::search(const std::optional<QString>& text)
{
    QString query = text.value_or(QString()).trimmed().toLower();
    qsizetype start = 0;
    qsizetype end = query.size();
    while (start < end && query[start] == u'@')
        ++start;
    while (end > start && query[end - 1] == u'@')
        --end;
    return query.mid(start, end - start);
}

Result<IGMCPTools::Period, IGMCPError> IGMCPTools::period(const std::optional<QString>& since,
                                                          const std::optional<QString>& until) const
{
    Instant end = m_services.clock.now();
    if (until) {
        const std::optional<Instant> parsed = parseDate(*until, true);
        if (!parsed)
            return Failure(invalidDate());
        end = *parsed;
    }
    Instant start = end - 30 * 24h;
    if (since) {
        const std::optional<Instant> parsed = parseDate(*since, false);
        if (!parsed)
            return Failure(invalidDate());
        start = *parsed;
    }
    if (start > end)
        return Failure(IGMCPError{u"invalid_arguments"_s, localized(u"Invalid arguments.", u"Argumentos inválidos.")});
    return Period{start, end};
}

IGMCPTools::Answer IGMCPTools::execute(IGMCPTool tool, const Arguments& arguments, IGMCPClient client)
{
    switch (tool) {
    case IGMCPTool::getSummary: return getSummary(client);
    case IGMCPTool::listAccounts: return listAccounts(arguments, client);
    case IGMCPTool::listChanges: return listChanges(arguments, client);
    case IGMCPTool::getOperation: return getOperation(arguments, client);
    case IGMCPTool::updateWatchlist: return updateWatchlist(arguments, client);
    case IGMCPTool::startSync: return startSync(arguments, client);
    case IGMCPTool::queueAction: return queueAction(arguments, client);
    case IGMCPTool::cancelAction: return cancelAction(arguments, client);
    case IGMCPTool::listTracked: return listTracked(arguments, client);
    case IGMCPTool::trackedActivity: return trackedActivity(arguments, client);
    case IGMCPTool::addTracked: return addTracked(arguments, client);
    case IGMCPTool::checkTracked: return checkTracked(arguments, client);
    }
    return Failure(IGMCPError::operationFailed());
}

Result<Nothing, IGMCPError> IGMCPTools::record(const IGMCPActivity& activity,
                                               const std::optional<IGMCPOperation>& operation,
                                               const std::optional<QString>& key,
                                               const std::optional<QJsonValue>& arguments)
{
    if (const Result<> saved = m_services.journal.record(activity, operation, key, arguments); !saved)
        return Failure(IGMCPError::operationFailed());
    return Nothing();
}

IGMCPActivity IGMCPTools::entry(IGMCPTool tool, IGMCPClient client, const std::optional<QString>& target,
                                const QString& result, IGMCPStatus status) const
{
    return {.at = m_services.clock.now(),
            .client = client,
            .tool = rawValue(tool),
            .target = target,
            .status = status,
            .result = result};
}
