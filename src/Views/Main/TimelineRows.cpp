/*
 * Turns snapshot changes into the bands of timeline cards: a head, lines of text, and lines of
 * chips broken to the list's width. Every chip's width is estimated up front, because the number
 * of lines must be known before the rows can be numbered. The chips themselves are composed later,
 * when a line's row is built, with the same measure, which the rows share and keep alive. The
 * lookups by x at the end of a line's life rely on the positions set then.
 */
#include "Views/Main/TimelineRows.h"

#include "Core/IGFmt.h"
#include "Core/Language.h"
#include "Instagram/History/IGImportScope.h"
#include "Views/Design/DS.h"
#include "Views/Main/DashboardRows.h"
#include "Views/Main/RowList.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

using namespace Qt::Literals::StringLiterals;

// Kinds are numbered separately, and the row keys hold views of these literals, not copies.
constexpr QLatin1StringView headKind("timelineHead");
constexpr QLatin1StringView lineKind("timelineLine");
constexpr QLatin1StringView chipsKind("timelineChips");
// Lines of renames draw each chip after its former name; the others need nothing more than the chips.
constexpr QLatin1StringView renamesKind("timelineRenames");

// The rail and the gap beside it, and the card's padding on either side.
constexpr qreal railWidth = 14 + 14;
constexpr qreal cardPadding = 16;
// Used both to break lines and to place the chips on them, so that the two agree, and again as the
// gap between lines of chips.
constexpr qreal chipSpacing = 6;

// As the chips set their text: a handle is letters, digits, dots and underscores, which need no shaping, and without
// it or kerning a handle is as wide as its characters' advances, which are known in advance.
QFont fontOf(qreal size, QFont::Weight weight)
{
    QFont font(DS::family());
    // Pixel sizes are whole numbers, so a fractional size is rounded to the nearest one.
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    return font;
}

struct GroupLook {
    IGEventKind kind;
    QString icon;
    QString tint;
};

} // namespace

// Fills the table for the codes 0 to 127 once, so that measuring an ASCII handle is a sum of
// lookups without asking the font again.
IGChipMeasure::Advances::Advances(const QFont& font)
    : m_metrics(font)
{
    for (char16_t c = 0; c < m_ascii.size(); ++c)
        m_ascii[c] = m_metrics.horizontalAdvance(QChar(c));
}

// Text with a character from 128 up is measured as a whole, since shaping can make it differ from
// the sum of its characters. This costs more than `of`, so it is left to chips being composed.
qreal IGChipMeasure::Advances::laidOut(const QString& text) const
{
    // Other scripts may still be shaped.
    if (std::ranges::any_of(text, [this](QChar c) { return c.unicode() >= m_ascii.size(); }))
        return m_metrics.horizontalAdvance(text);
    return of(text);
}

qreal IGChipMeasure::Advances::of(QStringView text) const
{
    qreal width = 0;
    for (const QChar c : text)
        width += c.unicode() < m_ascii.size() ? m_ascii[c.unicode()] : m_metrics.horizontalAdvance(c);
    return width;
}

// The new name is set in medium weight and the former one in normal, so each needs its own table
// of advances.
IGChipMeasure::IGChipMeasure(IGProfileTable profiles)
    : m_profiles(std::move(profiles))
    , m_chip(fontOf(10, QFont::Medium))
    , m_former(fontOf(10, QFont::Normal))
{
}

// An estimate that must not fall below the width from `chipOf`, or a full line would overrun. The
// 5 before the marks counts even without any. With "@" and handle 60 wide, it gives 3 + 18 + 5 +
// 60 + 5 + 9 + 2 = 102, or 115 for a verified account. An account without a profile counts as
// having no marks.
qreal IGChipMeasure::chip(const QString& username) const
{
    // Padding 3 and 9, an avatar of 18, and 5 between it, the handle and the marks, which are 9 points each.
    qreal width = 3 + 18 + 5 + m_chip.of(u"@") + m_chip.of(username) + 5 + 9;
    if (const IGProfile* profile = m_profiles.find(username)) {
        width += profile->isVerified.value_or(false) ? 9 + 4 : 0;
        width += profile->isPrivate.value_or(false) ? 8 + 4 : 0;
    }
    // Text is laid out in whole pixels.
    return std::ceil(width) + 2;
}

IGTimelineChip IGChipMeasure::chipOf(const QString& username) const
{
    IGTimelineChip chip{.username = username, .handle = u'@' + username};
    if (const IGProfile* profile = m_profiles.find(username)) {
        chip.verified = profile->isVerified.value_or(false);
        chip.isPrivate = profile->isPrivate.value_or(false);
    }
    // As drawn, where the lines above leave room for a little more: the padding of 3, the avatar and 5, the handle
    // laid out as the label lays it out, 5 and the marks, 4 apart, and the padding of 9. Only the chips of the lines
    // shown are laid out.
    const qreal marks =
        (chip.verified ? 9 : 0) + (chip.isPrivate ? 9 - 1 : 0) + (chip.verified && chip.isPrivate ? 4 : 0);
    // The 5 before the marks counts only if there are some: both marks add 5 + 9 + 8 + 4 = 26,
    // none add nothing.
    chip.width = IGTimelineChip::avatarEnd + 5 + m_chip.laidOut(chip.handle) + (marks > 0 ? 5 + marks : 0) + 9;
    return chip;
}

// The chip stands for the new name, so a hit on it yields the new username. Its x moves right by
// the former name's width, while `formerX` stays at the start.
IGTimelineChip IGChipMeasure::renameOf(const IGRename& rename) const
{
    IGTimelineChip chip = chipOf(rename.to);
    chip.former = u'@' + rename.from;
    chip.x = formerWidth(rename.from);
    return chip;
}

qreal IGChipMeasure::rename(const IGRename& rename) const
{
    return formerWidth(rename.from) + chip(rename.to);
}

// Shared by the estimate and the placement of a rename, so its part of both is identical. A former
// name 42.3 wide with its "@" takes 43 + 18 = 61.
qreal IGChipMeasure::formerWidth(const QString& username) const
{
    // The former name, 4, the arrow of 10, and 4.
    return std::ceil(m_former.of(u"@") + m_former.of(username)) + 4 + 10 + 4;
}

// The left edge belongs to a chip and the right edge does not. The gaps between chips and the
// former names of renames belong to none and give -1, as does a row without chips.
int IGTimelineRow::chipAt(qreal x) const
{
    for (qsizetype index = 0; index < chips.size(); ++index) {
        const auto chip = chips[index].value<IGTimelineChip>();
        if (x >= chip.x && x < chip.x + chip.width)
            return int(index);
    }
    return -1;
}

// Takes the -1 of `chipAt` as it comes, and gives an empty string for it or for an index past the
// end.
QString IGTimelineRow::usernameOf(int chip) const
{
    return chip >= 0 && chip < chips.size() ? chips[chip].value<IGTimelineChip>().username : QString();
}

// The avatar's part reaches from the chip's left edge, padding included, to `avatarEnd`.
bool IGTimelineRow::avatarAt(qreal x) const
{
    const int index = chipAt(x);
    return index >= 0 && x < chips[index].value<IGTimelineChip>().x + IGTimelineChip::avatarEnd;
}

QList<qsizetype> lineStarts(const QList<qreal>& widths, qreal spacing, qreal width)
{
    QList<qsizetype> starts;
    qreal used = 0;
    for (qsizetype index = 0; index < widths.size(); ++index) {
        // An exact fit stays on the line. Widths 50, 60 and 40, 6 apart within 120: 50 + 6 + 60 =
        // 116 fits, 116 + 6 + 40 = 162 does not, so the lines start at 0 and 2. The first item
        // starts a line whatever its width, and no items give no lines.
        if (starts.isEmpty() || used + spacing + widths[index] > width) {
            starts.append(index);
            used = widths[index];
        } else {
            used += spacing + widths[index];
        }
    }
    return starts;
}

void addTimelineRows(RowList& rows, const QList<IGChange>& changes, const IGProfileTable& profiles, qreal width,
                     Instant now)
{
    // A new snapshot's card comes first: the cards under it keep their bands.
    for (const QLatin1StringView kind : {headKind, lineKind, chipsKind, renamesKind})
        rows.numberFromTheEnd(kind);
    // Kept by the lines, which compose their chips when they are shown.
    const auto measure = std::make_shared<const IGChipMeasure>(profiles);
    // A list 800 wide leaves 800 - 28 - 32 = 740 for chips. The floor of 100 keeps a very narrow
    // list from giving a useless or negative width. The breaks hold for this width only: another
    // one needs the rows added anew.
    const qreal lineWidth = std::max<qreal>(100, width - railWidth - 2 * cardPadding);
    // This order is the order of the blocks on a card; renames follow them.
    const QList<GroupLook> looks{
        {IGEventKind::lostFollower, u"person.fill.badge.minus"_s, u"Style.lost"_s},
        {IGEventKind::gainedFollower, u"person.fill.badge.plus"_s, u"Style.gained"_s},
        {IGEventKind::stoppedFollowing, u"minus.circle.fill"_s, u"Signal.neutral"_s},
        {IGEventKind::startedFollowing, u"plus.circle.fill"_s, u"Signal.info"_s},
    };
    for (qsizetype card = 0; card < changes.size(); ++card) {
        const IGChange& change = changes[card];
        // Handed to every band of the card, as the bands are separate rows and cannot see one
        // another.
        const bool isLastCard = card == changes.size() - 1;
        rows.add(headKind, IGTimelineRow{
                               .day = IGFmt::dayLong(change.snapshot.date),
                               .relative = IGFmt::relative(change.snapshot.date, now),
                               .scope = summaryOf(change.snapshot.scope()),
                               .hasChanges = change.hasChanges(),
                               .gapAbove = int(cardPadding),
                               .isLastCard = isLastCard,
                           });
        // Capturing by reference works here because the line is called within this iteration only
        // and its row is made at once.
        const auto line = [&](QString icon, QString text, QString tint, bool ends) {
            rows.add(lineKind, IGTimelineRow{.icon = std::move(icon),
                                             .text = std::move(text),
                                             .tint = std::move(tint),
                                             .gapAbove = 12,
                                             .endsCard = ends,
                                             .isLastCard = isLastCard});
        };
        // Tested before the changes, so that a baseline gets its own line whatever it lists. That
        // one line also ends the card.
        if (change.isBaseline()) {
            line(u"flag.fill"_s,
                 localized(u"First snapshot of these lists: baseline for future comparisons.",
                           u"Primeira coleta destas listas: ponto de partida para comparar."),
                 {}, true);
            continue;
        }
        if (!change.hasChanges()) {
            line(u"checkmark.seal"_s,
                 localized(u"No changes in comparable lists for this snapshot.",
                           u"Sem mudanças nas listas comparáveis desta coleta."),
                 {}, true);
            continue;
        }

        // Either `usernames` or `renames` is filled, never both, and `widths` runs parallel to the
        // filled one. The row builder below tells the two sorts apart by whether `renames` is
        // empty.
        struct Block {
            QString icon;
            QString title;
            QString tint;
            QStringList usernames;
            QList<IGRename> renames;
            QList<qreal> widths;
        };
        QList<Block> blocks;
        for (const GroupLook& look : looks) {
            const QStringList& usernames = look.kind == IGEventKind::lostFollower       ? change.lostFollowers
                                           : look.kind == IGEventKind::gainedFollower   ? change.gainedFollowers
                                           : look.kind == IGEventKind::stoppedFollowing ? change.stoppedFollowing
                                                                                        : change.startedFollowing;
            if (usernames.isEmpty())
                continue;
            Block block{look.icon, titleOf(look.kind) + u" · "_s + QString::number(usernames.size()),
                        look.tint, usernames,
                        {},        {}};
            block.widths.reserve(usernames.size());
            for (const QString& username : usernames)
                block.widths.append(measure->chip(username));
            blocks.append(std::move(block));
        }
        if (!change.renames.isEmpty()) {
            Block block{u"at.circle.fill"_s,
                        localized(u"Changed username · %1", u"Trocaram de @ · %1").arg(change.renames.size()),
                        u"Signal.rename"_s,
                        {},
                        change.renames,
                        {}};
            for (const IGRename& rename : change.renames)
                block.widths.append(measure->rename(rename));
            blocks.append(std::move(block));
        }

        for (qsizetype b = 0; b < blocks.size(); ++b) {
            const Block& block = blocks[b];
            // Never ends the card: blocks are made only from lists with entries, so at least one
            // line of chips follows.
            line(block.icon, block.title, block.tint, false);
            const QList<qsizetype> starts = lineStarts(block.widths, chipSpacing, lineWidth);
            const bool lastBlock = b == blocks.size() - 1;
            // The builder runs after this function has returned, so it holds its own copies of the
            // lists and a share of `measure` instead of references to the block.
            rows.addRun(block.renames.isEmpty() ? chipsKind : renamesKind, starts.size(),
                        [measure, usernames = block.usernames, renames = block.renames, starts, lastBlock,
                         isLastCard](qsizetype index) {
                            const qsizetype from = starts[index];
                            // A line ends where the next starts, the last one at the end of the
                            // list; the larger size is that of the filled list. With 5 accounts
                            // and starts 0 and 3, the lines hold 0 to 2 and 3 to 4.
                            const qsizetype end = index + 1 < starts.size()
                                                      ? starts[index + 1]
                                                      : std::max(usernames.size(), renames.size());
                            // Composed as the line is shown, and placed one after the other as a row would.
                            QVariantList line;
                            line.reserve(end - from);
                            qreal at = 0;
                            for (qsizetype i = from; i < end; ++i) {
                                IGTimelineChip chip =
                                    renames.isEmpty() ? measure->chipOf(usernames[i]) : measure->renameOf(renames[i]);
                                // Chips come measured from the line's start, so both positions
                                // shift by `at`. For renames with former names 60 wide and chips
                                // 90 wide, the first chip spans 60 to 150, the second former name
                                // begins at 156 and its chip at 216.
                                chip.formerX += at;
                                chip.x += at;
                                at = chip.x + chip.width + chipSpacing;
                                line.append(QVariant::fromValue(std::move(chip)));
                            }
                            // The first line under a title keeps a gap of 8, the later ones 6.
                            // Only the last line of the last block ends the card.
                            return QVariant::fromValue(IGTimelineRow{
                                .chips = std::move(line),
                                .gapAbove = index == 0 ? 8 : int(chipSpacing),
                                .endsCard = lastBlock && index == starts.size() - 1,
                                .isLastCard = isLastCard,
                            });
                        });
        }
    }
}
