#pragma once

#include "Core/RawValue.h"
#include "Instagram/History/IGEvent.h"
#include "Instagram/Journal/IGMCPError.h"
#include "Platform/Result.h"

#include <QJsonObject>
#include <QMap>

/// The tools that assistants may call, in the order in which they are listed.
enum class IGMCPTool {
    getSummary,
    listAccounts,
    listChanges,
    getOperation,
    updateWatchlist,
    queueAction,
    cancelAction,
    startSync,
    listTracked,
    trackedActivity,
    addTracked,
    checkTracked,
};

/// The names by which assistants call them.
constexpr auto rawValues(IGMCPTool)
{
    return std::array{u"get_summary",          u"list_accounts",       u"list_changes",
                      u"get_operation",        u"update_watchlist",    u"queue_instagram_action",
                      u"cancel_queued_action", u"start_sync",          u"list_tracked_accounts",
                      u"get_tracked_activity", u"add_tracked_account", u"check_tracked_account"};
}

/// One kind of argument: what its schema says, and which values it accepts.
struct IGMCPField {
    enum class Kind { choice, integer, text, flag, usernames, note };

    Kind kind = Kind::text;
    QStringList choices = {};
    qint64 minimum = 0;
    qint64 maximum = 0;

    static IGMCPField choice(QStringList choices) { return {Kind::choice, std::move(choices)}; }
    static IGMCPField integer(qint64 minimum, qint64 maximum) { return {Kind::integer, {}, minimum, maximum}; }
    static IGMCPField text() { return {Kind::text}; }
    static IGMCPField flag() { return {Kind::flag}; }
    static IGMCPField usernames() { return {Kind::usernames}; }
    static IGMCPField note() { return {Kind::note}; }

    /// In the current language.
    QJsonObject schema() const;
    bool accepts(const QJsonValue& value) const;
};

/// What a tool takes, in the current language.
struct IGMCPToolDefinition {
    QString description;
    QMap<QString, IGMCPField> required;
    QMap<QString, IGMCPField> optional;
    bool isReadOnly = false;
};

/// The type names of `list_changes`, and the kinds that they stand for.
inline constexpr std::array<std::pair<std::u16string_view, IGEventKind>, 5> igMCPChangeTypes{{
    {u"gained_follower", IGEventKind::gainedFollower},
    {u"lost_follower", IGEventKind::lostFollower},
    {u"started_following", IGEventKind::startedFollowing},
    {u"stopped_following", IGEventKind::stoppedFollowing},
    {u"renamed", IGEventKind::renamed},
}};

QString changeTypeName(IGEventKind kind);

/// "List accounts"
QString titleOf(IGMCPTool tool);
IGMCPToolDefinition definitionOf(IGMCPTool tool);
/// The entry of `tools/list`.
QJsonObject descriptorOf(IGMCPTool tool);

/// Checks a call's arguments before the tool runs: every required one first, then each that was sent.
Result<Nothing, IGMCPError> validate(IGMCPTool tool, const QJsonObject& arguments);

/// Whether the value was written as a whole number that fits 64 bits.
bool isInteger(const QJsonValue& value);
/// In user-perceived characters.
qsizetype characterCount(const QString& text);
