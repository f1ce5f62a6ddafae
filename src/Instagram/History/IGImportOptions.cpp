/*
 * Words the choices of an import for display, applies the user's overrides to a snapshot, and
 * totals the lists of a preview. The texts depend on nothing but the enum value and the language,
 * and no function here changes the options or the preview it is called on.
 */
#include "Instagram/History/IGImportOptions.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"

QString titleOf(IGImportPace pace)
{
    switch (pace) {
    case IGImportPace::fast: return localized(u"Fast", u"Rápido");
    case IGImportPace::standard: return localized(u"Standard", u"Moderado");
    case IGImportPace::relaxed: return localized(u"Relaxed", u"Mais tranquilo");
    }
    Q_UNREACHABLE();
}

// These figures restate the gaps of `waitsAt` in the estimate, not its long pauses.
QString detailOf(IGImportPace pace)
{
    switch (pace) {
    case IGImportPace::fast: return localized(u"2–4 s between requests", u"2–4 s entre requisições");
    case IGImportPace::standard: return localized(u"5–10 s between requests", u"5–10 s entre requisições");
    case IGImportPace::relaxed: return localized(u"10–18 s between requests", u"10–18 s entre requisições");
    }
    Q_UNREACHABLE();
}

QString titleOf(IGImportSource source)
{
    return source == IGImportSource::api ? u"Via API"_s : localized(u"Files", u"Arquivos");
}

QString subtitleOf(IGImportSource source)
{
    return source == IGImportSource::api
               ? localized(u"Recommended for imports under 30 min", u"Indicado para imports abaixo de 30 min")
               : localized(u"Recommended for longer imports", u"Indicado para imports mais demorados");
}

// Works on a copy, so the caller's snapshot keeps its values. A name of spaces alone counts as
// none and leaves the source name as it was.
IGSnapshot IGImportOptions::applying(IGSnapshot snapshot, std::optional<QUuid> id) const
{
    snapshot.id = id.value_or(snapshot.id);
    snapshot.date = customDate.value_or(snapshot.date);
    if (const QString trimmed = name.trimmed(); !trimmed.isEmpty())
        snapshot.sourceName = trimmed;
    return snapshot;
}

int IGImportPreview::followers() const
{
    int total = 0;
    // The scope decides, so a list outside it adds nothing. An account in two snapshots counts
    // twice.
    for (const IGSnapshot& snapshot : snapshots)
        total += coversFollowers(snapshot.scope()) ? int(snapshot.followers.size()) : 0;
    return total;
}

int IGImportPreview::following() const
{
    int total = 0;
    for (const IGSnapshot& snapshot : snapshots)
        total += coversFollowing(snapshot.scope()) ? int(snapshot.following.size()) : 0;
    return total;
}
