/*
 * Gives each status its display text in English or Portuguese through a single switch.
 */
#include "Instagram/Journal/IGMCPStatus.h"

#include "Core/Language.h"

// The journal stores some of these texts as results, so a saved entry keeps the language in which
// it was settled.
QString title(IGMCPStatus status)
{
    // There is no default case, so that a compiler can warn here when a new status lacks a title.
    switch (status) {
    case IGMCPStatus::queued: return localized(u"Queued", u"Na fila");
    case IGMCPStatus::running: return localized(u"Running", u"Em andamento");
    case IGMCPStatus::completed: return localized(u"Completed", u"Concluído");
    case IGMCPStatus::baseline: return localized(u"Building baseline", u"Base inicial em formação");
    case IGMCPStatus::incomplete: return localized(u"Incomplete read", u"Leitura incompleta");
    case IGMCPStatus::saved: return localized(u"Snapshot saved", u"Listagem salva");
    case IGMCPStatus::duplicate: return localized(u"Duplicate skipped", u"Duplicata ignorada");
    case IGMCPStatus::failed: return localized(u"Failed", u"Falhou");
    case IGMCPStatus::cancelled: return localized(u"Cancelled", u"Cancelado");
    case IGMCPStatus::unconfirmed: return localized(u"Unconfirmed result", u"Resultado não confirmado");
    case IGMCPStatus::skipped: return localized(u"Skipped", u"Ignorado");
    }
    Q_UNREACHABLE();
}
