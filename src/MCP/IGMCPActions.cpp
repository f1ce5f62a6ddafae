#include "Core/Language.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGWatchlist.h"
#include "MCP/IGMCPTools.h"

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
