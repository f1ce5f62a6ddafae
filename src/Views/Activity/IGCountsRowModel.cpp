/*
 * Puts the counts reader's state into one sentence and switches its pause. statusOf() is static
 * and is handed the time, so the counts panel can word its subtitle with it too, without a row
 * model.
 */
#include "Views/Activity/IGCountsRowModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Lookup/IGCountsWorker.h"

using namespace std::chrono_literals;

QString IGCountsRowModel::statusOf(const IGCountsWorker& counts, Instant now)
{
    using Kind = IGCountsWorker::State::Kind;
    const IGCountsWorker::State state = counts.state();
    switch (state.kind) {
    case Kind::running: return localized(u"Reading @%1…", u"Lendo @%1…").arg(counts.current().value_or(QString()));
    case Kind::paused: return localized(u"Paused", u"Pausado");
    case Kind::backoff:
        // Without an end time, `now` stands in, so the sentence still has a time to show.
        return localized(u"Instagram limited reads · resumes %1", u"O Instagram limitou as leituras · volto %1")
            .arg(IGFmt::relative(state.until.value_or(now), now));
    case Kind::waiting:
        return localized(u"Next read at %1", u"Próxima leitura às %1")
            .arg(IGFmt::date(state.until.value_or(now), u"jms"));
    case Kind::idle:
        // Accounts that were never read come first: as long as one is left, the line must not say
        // that all is caught up.
        if (counts.never() >= 1)
            return localized(u"Waiting", u"Aguardando");
        if (state.until)
            return localized(u"All caught up · next refresh %1", u"Tudo em dia · próxima renovação %1")
                .arg(IGFmt::day(*state.until, now));
        return localized(u"All caught up", u"Tudo em dia");
    }
    // A new kind needs a case above, because reaching this line is undefined behaviour.
    Q_UNREACHABLE();
}

void IGCountsRowModel::attached()
{
    refreshOn(*m_counts, &IGCountsWorker::changed);
    // "resumes in 3 minutes"
    refreshEvery(60s);
}

QString IGCountsRowModel::status() const
{
    return statusOf(*m_counts, now());
}

bool IGCountsRowModel::isPaused() const
{
    return m_counts->isPaused();
}

void IGCountsRowModel::togglePause()
{
    m_counts->setPaused(!m_counts->isPaused());
}
