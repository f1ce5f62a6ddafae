#include "Core/Language.h"
#include "Instagram/Actions/IGActionQueue.h"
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
    return operationValue(capture(), now.value_or(earlier));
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
    return operationValue(capture(), m_services.journal.operation(operation.id).value_or(operation));
}

IGMCPTools::Answer IGMCPTools::queueAction(const Arguments& arguments, IGMCPClient client)
{
    const std::optional<QString> action = textArgument(arguments, u"action"_s);
    const std::optional<IGActionKind> kind = action ? fromRawValue<IGActionKind>(*action) : std::nullopt;
    const QJsonValue list = arguments.value(u"usernames"_s);
    const std::optional<QString> key = textArgument(arguments, u"idempotency_key"_s);
    if (!kind || !list.isArray() || !key)
        return Failure(invalidArguments());

    QStringList usernames;
    for (const QJsonValue element : list.toArray()) {
        const auto name = username(element.isString() ? std::optional(element.toString()) : std::nullopt);
        if (!name)
            return Failure(name.error());
        if (!usernames.contains(*name))
            usernames.append(*name);
    }

    const QJsonObject request{{u"tool"_s, rawValue(IGMCPTool::queueAction)},
                              {u"action"_s, *action},
                              {u"usernames"_s, QJsonArray::fromStringList(usernames)}};
    const auto earlier = m_services.journal.request(client, *key, request);
    if (!earlier)
        return Failure(earlier.error());
    if (*earlier)
        return repeated(IGMCPTool::queueAction, **earlier, client);

    const QList<IGMCPAdmission> admissions = m_services.queue.admission(usernames, *kind);
    const auto accepted = std::ranges::count(admissions, IGMCPStatus::queued, &IGMCPAdmission::status);
    IGMCPOperation operation =
        IGMCPOperation::make(IGMCPOperation::Kind::actions, *action,
                             accepted > 0 ? IGMCPStatus::queued : IGMCPStatus::skipped, m_services.clock.now());
    operation.accounts = admissions;

    QStringList handles;
    for (const QString& name : std::as_const(usernames))
        handles.append(u'@' + name);
    const QString result = localized(u"%1 of %2 queued", u"%1 de %2 na fila")
                               .arg(QString::number(accepted), QString::number(usernames.size()));
    IGMCPActivity queued =
        entry(IGMCPTool::queueAction, client, *action + u" · "_s + handles.join(u", "), result, operation.status);
    queued.operationID = operation.id;
    if (const auto recorded = record(queued, operation, *key, QJsonValue(request)); !recorded)
        return Failure(recorded.error());

    if (const auto enqueued = m_services.queue.enqueueMCP(operation, *kind); !enqueued) {
        for (const IGMCPAdmission& admission : admissions) {
            if (isPending(admission.status))
                (void)m_services.journal.actionStatus(operation.id, admission.username, IGMCPStatus::failed);
        }
        return Failure(enqueued.error());
    }
    return operationValue(capture(), m_services.journal.operation(operation.id).value_or(operation));
}

IGMCPTools::Answer IGMCPTools::cancelAction(const Arguments& arguments, IGMCPClient client)
{
    const auto operation = findOperation(textArgument(arguments, u"operation_id"_s));
    if (!operation)
        return Failure(operation.error());
    const auto name = username(textArgument(arguments, u"username"_s));
    if (!name)
        return Failure(name.error());
    if (operation->kind != IGMCPOperation::Kind::actions)
        return Failure(invalidArguments());

    const auto cancelled = m_services.queue.cancelMCP(operation->id, *name);
    if (!cancelled)
        return Failure(cancelled.error());
    const QString result =
        *cancelled ? localized(u"Action cancelled", u"Ação cancelada")
                   : localized(u"Action unavailable for cancellation", u"Ação indisponível para cancelamento");
    if (const auto recorded = record(entry(IGMCPTool::cancelAction, client, u'@' + *name, result)); !recorded)
        return Failure(recorded.error());
    return QJsonObject{{u"operation_id"_s, operation->id}, {u"username"_s, *name}, {u"cancelled"_s, *cancelled}};
}
