/*
 * Holds what the user picks in the import sheet and turns it into the texts and choices that the
 * sheet shows. Most setters go through `edit`, which stores a new value and refreshes the sheet. A
 * new way in or a new scope goes through `afterChoice` instead, because chosen files must then be
 * read again. The values that the sheet opens with come in through `restore` and `prefillCounts`,
 * which call no refresh themselves.
 */
#include "Views/Import/IGImportForm.h"

#include "Instagram/History/IGSyncDefaults.h"
#include "Views/Import/IGImportLines.h"
#include "Views/Import/IGImportSheetModel.h"

namespace {

template <RawValued E>
E parsed(const QString& text, E fallback)
{
    // Callers pass the current value as the fallback, so a text that names no case changes
    // nothing.
    return fromRawValue<E>(text).value_or(fallback);
}

} // namespace

IGImportForm::IGImportForm(IGImportSheetModel& sheet)
    : m_sheet(sheet)
{
}

// Separators are skipped wherever they stand, with no check for groups of three: `1.234` and `1
// 234` both give 1234, and `12,5` gives 125. A letter, as in `12k`, or a minus sign makes the
// whole text no count.
std::optional<qint64> IGImportForm::countFrom(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QString digits;
    for (const QChar character : trimmed) {
        if (character == u'.' || character == u',' || character == u' ')
            continue;
        if (!character.isNumber())
            return std::nullopt;
        digits.append(character);
    }
    // Only the ASCII digits read as a number; other numerals are no count.
    for (const QChar character : std::as_const(digits)) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
    }
    // The conversion fails for a number beyond `qint64` and for a text of separators alone, such
    // as `.`, which leaves no digits.
    bool ok = false;
    const qint64 count = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return count;
}

// `type_identity_t` lets the field alone decide `T`, and the value converts to it. An equal value
// returns early, so a control that writes back what it shows sets off no refresh.
template <typename T>
void IGImportForm::edit(T& field, const std::type_identity_t<T>& value)
{
    if (field == value)
        return;
    field = value;
    m_sheet.refresh();
}

void IGImportForm::restore(const IGImportOptions& saved)
{
    // The old scope is kept for comparison, since the assignment replaces it along with the other
    // options. The files are read again only if the scope differs.
    const IGImportScope scopeBefore = m_options.scope;
    m_options = saved;
    if (m_options.scope != scopeBefore)
        afterChoice(false);
}

void IGImportForm::prefillCounts(std::optional<qsizetype> followers, std::optional<qsizetype> following)
{
    // An unknown count leaves its field as it was, rather than putting a 0 there.
    if (followers)
        m_estimatedFollowers = QString::number(*followers);
    if (following)
        m_estimatedFollowing = QString::number(*following);
}

QString IGImportForm::source() const
{
    return rawValue(m_source);
}

void IGImportForm::setSource(const QString& source)
{
    const IGImportSource chosen = parsed(source, m_source);
    if (chosen == m_source)
        return;
    // The new source must be stored before `afterChoice`: `readAgain` looks at it to decide
    // whether to read the files.
    m_source = chosen;
    afterChoice(true);
    m_sheet.refresh();
}

QString IGImportForm::scope() const
{
    return rawValue(m_options.scope);
}

void IGImportForm::setScope(const QString& scope)
{
    const IGImportScope chosen = parsed(scope, m_options.scope);
    if (chosen == m_options.scope)
        return;
    // Stored first, because the read that `afterChoice` may start takes its own copy of the
    // options.
    m_options.scope = chosen;
    afterChoice(false);
    m_sheet.refresh();
}

void IGImportForm::afterChoice(bool sourceChanged)
{
    if (sourceChanged)
        m_sheet.sourceChanged();
    // The same files, read again for the way in and the lists now chosen.
    m_sheet.files().readAgain();
}

QString IGImportForm::pace() const
{
    return rawValue(m_options.pace);
}

void IGImportForm::setPace(const QString& pace)
{
    edit(m_options.pace, parsed(pace, m_options.pace));
}

void IGImportForm::setPageSize(int size)
{
    // A size that isn't on offer is ignored, not moved to the nearest one.
    if (IGSyncDefaults::isPageSize(size))
        edit(m_options.pageSize, size);
}

void IGImportForm::setLongPauseEvery(int requests)
{
    // Values outside the range move to its nearer end: 2 becomes 5 and 60 becomes 40.
    edit(m_options.longPauseEvery, std::clamp(requests, 5, 40));
}

void IGImportForm::setMaxRetries(int retries)
{
    edit(m_options.maxRetries, std::clamp(retries, 0, 3));
}

void IGImportForm::setSkipDuplicates(bool skip)
{
    edit(m_options.skipDuplicates, skip);
}

void IGImportForm::setName(const QString& name)
{
    edit(m_options.name, name);
}

void IGImportForm::setUseCustomDate(bool on)
{
    edit(m_useCustomDate, on);
}

QDateTime IGImportForm::customDate() const
{
    return toDateTime(m_customDate);
}

void IGImportForm::setCustomDate(const QDateTime& date)
{
    // A date in the future becomes the sheet's now, and an invalid one leaves the old date in
    // place.
    if (date.isValid())
        edit(m_customDate, std::min(toInstant(date), m_sheet.now()));
}

void IGImportForm::setEstimatedFollowers(const QString& text)
{
    edit(m_estimatedFollowers, text);
}

void IGImportForm::setEstimatedFollowing(const QString& text)
{
    edit(m_estimatedFollowing, text);
}

void IGImportForm::restoreDefaultPace()
{
    // The fields are set directly, for one refresh at the end instead of one for each. The lists,
    // the name and the choice on duplicates stay as they are.
    m_options.pace = IGImportPace::fast;
    m_options.pageSize = 48;
    m_options.longPauseEvery = 25;
    m_options.maxRetries = 3;
    m_sheet.refresh();
}

QList<IGImportSourceChoice> IGImportForm::sources() const
{
    // Files are also the recommended way while there is no estimate.
    const IGImportSource recommended =
        m_sheet.lines().recommendsDownload() ? IGImportSource::api : IGImportSource::files;
    QList<IGImportSourceChoice> list;
    for (const IGImportSource source : allCases<IGImportSource>()) {
        list.append({
            .key = rawValue(source),
            .title = titleOf(source),
            .subtitle = subtitleOf(source),
            .icon = source == IGImportSource::api ? u"bolt.horizontal.circle"_s : u"doc.zipper"_s,
            .isSelected = source == m_source,
            .isRecommended = source == recommended,
        });
    }
    return list;
}

QList<IGImportScopeTile> IGImportForm::scopeTiles() const
{
    QList<IGImportScopeTile> tiles;
    for (const IGImportScope scope : allCases<IGImportScope>()) {
        QString icon;
        // A scope without a case here would get a tile with an empty icon.
        switch (scope) {
        case IGImportScope::both: icon = u"arrow.left.arrow.right"_s; break;
        case IGImportScope::followers: icon = u"person.2.fill"_s; break;
        case IGImportScope::following: icon = u"person.crop.circle.badge.checkmark"_s; break;
        }
        tiles.append({
            .key = rawValue(scope),
            .title = titleOf(scope),
            .detail = detailOf(scope),
            .icon = icon,
            .isSelected = scope == m_options.scope,
        });
    }
    return tiles;
}

QString IGImportForm::longPauseText() const
{
    return localized(u"Long pause every %1 requests", u"Pausa longa a cada %1 requisições")
        .arg(m_options.longPauseEvery);
}

QString IGImportForm::followerCountName()
{
    return localized(u"Approximate count of followers", u"Quantidade aproximada de seguidores");
}

QString IGImportForm::followingCountName()
{
    return localized(u"Approximate count of following", u"Quantidade aproximada de seguindo");
}

QString IGImportForm::retriesText() const
{
    return localized(u"Retries · %1", u"Novas tentativas · %1").arg(m_options.maxRetries);
}

QStringList IGImportForm::paceTitles()
{
    QStringList titles;
    for (const IGImportPace pace : allCases<IGImportPace>())
        titles.append(titleOf(pace));
    return titles;
}

int IGImportForm::paceIndex() const
{
    // The enumerator's number is the index in the picker, so `allCases` has to list the paces by
    // value, from 0 and without gaps. `setPaceIndex` relies on the same order.
    return int(m_options.pace);
}

void IGImportForm::setPaceIndex(int index)
{
    if (index >= 0 && index < int(allCases<IGImportPace>().size()))
        edit(m_options.pace, IGImportPace(index));
}

int IGImportForm::pageSizeIndex() const
{
    const auto found = std::ranges::find(IGSyncDefaults::pageSizes, m_options.pageSize);
    // A size that isn't on offer gives -1, so the picker has no choice to mark.
    return found == IGSyncDefaults::pageSizes.end() ? -1 : int(found - IGSyncDefaults::pageSizes.begin());
}

void IGImportForm::setPageSizeIndex(int index)
{
    // The check comes before the cast, which would turn -1 into a huge index.
    if (index >= 0 && index < int(IGSyncDefaults::pageSizes.size()))
        setPageSize(IGSyncDefaults::pageSizes[size_t(index)]);
}

QString IGImportForm::paceCaption() const
{
    // The pace named here as the default must be the one that `restoreDefaultPace` sets.
    return localized(u"%1 · App default %2", u"%1 · Padrão do app %2")
        .arg(detailOf(m_options.pace), titleOf(IGImportPace::fast));
}
