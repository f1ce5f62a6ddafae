#include "Core/Language.h"
#include "Instagram/History/IGSyncDefaults.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGWatchlist.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "MCP/IGMCPTools.h"
#include "Platform/Clock.h"

namespace {

IGMCPError invalidArguments()
{
    return {u"invalid_arguments"_s, localized(u"Invalid arguments.", u"Argumentos inválidos.")};
}

} // namespace

IGMCPTools::Answer IGMCPTools::updateWatchlist(const Arguments& arguments, IGMCPClient client)
{
    const auto name = username(textArgument(arguments, u"username"_s));
    if (!name)
        return Failure(name.error());
    const QJsonValue watchedArgument = arguments.value(u"watched"_s);
    const std::optional<bool> watched =
        watchedArgument.isBool() ? std::optional(watchedArgument.toBool()) : std::nullopt;
    std::optional<QString> note;
    if (arguments.contains(u"note"_s))
        note = arguments.value(u"note"_s).toString();
    if (!watched && !note)
        return Failure(IGMCPError{u"invalid_arguments"_s,
                                  localized(u"Provide watched, note, or both.", u"Informe watched, note ou ambos.")});

    const IGMCPActivity started = entry(IGMCPTool::updateWatchlist, client, u'@' + *name,
                                        localized(u"Update started", u"Atualização iniciada"), IGMCPStatus::running);
    if (const auto recorded = record(started); !recorded)
        return Failure(recorded.error());

    if (!m_services.watchlist.update(*name, watched, note)) {
        (void)m_services.journal.finishActivity(
            started.id, IGMCPStatus::failed,
            localized(u"Could not save the update.", u"Não foi possível salvar a atualização."));
        return Failure(IGMCPError::operationFailed());
    }
    // The change is saved: an entry that cannot be closed does not make it a failure. Recovery at the next start
    // settles the entry.
    (void)m_services.journal.finishActivity(started.id, IGMCPStatus::completed,
                                            localized(u"Watchlist updated", u"Observados atualizados"));
    return QJsonObject{
        {u"username"_s, *name},
        {u"watched"_s, m_services.watchlist.isStarred(*name)},
        {u"has_note"_s, m_services.watchlist.notes().contains(*name)},
    };
}

IGMCPTools::Answer IGMCPTools::repeated(IGMCPTool tool, const IGMCPOperation& earlier, IGMCPClient client)
{
    IGMCPActivity repeat =
        entry(tool, client, earlier.target, localized(u"Repeated request", u"Solicitação repetida"), earlier.status);
    repeat.operationID = earlier.id;
    if (const auto recorded = record(repeat); !recorded)
        return Failure(recorded.error());
    const std::optional<IGMCPOperation> now = m_services.journal.operation(earlier.id);
    return operationValue(now.value_or(earlier));
}

IGMCPTools::Answer IGMCPTools::startSync(const Arguments& arguments, IGMCPClient client)
{
    const std::optional<QString> key = textArgument(arguments, u"idempotency_key"_s);
    if (!key)
        return Failure(invalidArguments());
    const std::optional<QString> scopeName = textArgument(arguments, u"scope"_s);
    const std::optional<IGImportScope> scope =
        scopeName ? fromRawValue<IGImportScope>(*scopeName) : std::optional<IGImportScope>();
    const QJsonObject request{{u"tool"_s, rawValue(IGMCPTool::startSync)},
                              {u"scope"_s, scope ? QJsonValue(rawValue(*scope)) : QJsonValue(QJsonValue::Null)}};
    const auto earlier = m_services.journal.request(client, *key, request);
    if (!earlier)
        return Failure(earlier.error());
    if (*earlier)
        return repeated(IGMCPTool::startSync, **earlier, client);

    IGDirectDownloader& downloader = m_services.downloader;
    IGImportOptions options = IGSyncDefaults::savedOptions(m_services.settings);
    if (scope)
        options.scope = *scope;
    const IGImportScope effective =
        downloader.isRunning() && downloader.runningScope() ? *downloader.runningScope() : options.scope;

    std::optional<IGMCPOperation> joined;
    if (downloader.mcpOperationID())
        joined = m_services.journal.operation(*downloader.mcpOperationID());
    IGMCPOperation operation = joined.value_or(IGMCPOperation::make(IGMCPOperation::Kind::sync, rawValue(effective),
                                                                    IGMCPStatus::running, m_services.clock.now()));
    if (!joined)
        operation.scope = effective;
    operation.status = IGMCPStatus::running;

    IGMCPActivity started =
        entry(IGMCPTool::startSync, client, rawValue(effective),
              downloader.isRunning() ? localized(u"Sync already running", u"Sincronização já em andamento")
                                     : localized(u"Sync started", u"Sincronização iniciada"),
              IGMCPStatus::running);
    started.operationID = operation.id;
    if (const auto recorded = record(started, operation, *key, QJsonValue(request)); !recorded)
        return Failure(recorded.error());
    if (!joined)
        downloader.startMCP(options, operation.id, m_services.store);
    return operationValue(m_services.journal.operation(operation.id).value_or(operation));
}
