/*
 * Translates symbol names into resource paths of SVG drawings by a binary search in a table fixed
 * at compile time. The table's order is what the search rests on, so it is checked when the code
 * is built and not when it runs. A lookup compares UTF-8 bytes, accepts only an exact match and
 * answers with an empty string otherwise, which callers take as an unknown icon. Nothing here
 * changes after the build, so lookups share no mutable state and may come in any order.
 */
#include "Views/Design/DSIcons.h"

#include <algorithm>
#include <array>

namespace {

// One row of the table. Both views point at string literals, which last as long as the process, so
// a row owns nothing and the whole table can be a constant.
struct Entry {
    // The search key, compared byte by byte and with regard to case.
    std::string_view symbol;
    // The bare name of the drawing, without folder or extension, which fileOf adds. Several
    // symbols may share one: "arrow.triangle.2.circlepath" and "repeat.circle.fill" both lead to
    // "arrow-repeat", and so to the same parsed drawing in DSIcon.
    std::string_view file;
};

// Symbol names on the left, the drawings of the icon set on the right. The build compiles in exactly the drawings named
// here, and a name missing from this table draws nothing and warns. Kept in order for the binary search.
constexpr std::array table{
    Entry{"arrow.clockwise", "arrow-clockwise"},
    Entry{"arrow.down", "arrow-down"},
    Entry{"arrow.down.circle", "arrow-down-circle"},
    Entry{"arrow.down.circle.fill", "arrow-down-circle-fill"},
    Entry{"arrow.down.right", "arrow-down-right"},
    Entry{"arrow.down.right.and.arrow.up.left", "arrows-angle-contract"},
    Entry{"arrow.down.right.circle.fill", "arrow-down-right-circle-fill"},
    Entry{"arrow.down.to.line", "download"},
    Entry{"arrow.left.arrow.right", "arrow-left-right"},
    Entry{"arrow.right", "arrow-right"},
    Entry{"arrow.triangle.2.circlepath", "arrow-repeat"},
    Entry{"arrow.triangle.2.circlepath.circle.fill", "arrow-repeat"},
    Entry{"arrow.up.right", "arrow-up-right"},
    Entry{"arrow.up.right.circle.fill", "arrow-up-right-circle-fill"},
    Entry{"arrow.up.right.square", "arrow-up-right-square"},
    Entry{"arrow.uturn.backward", "arrow-counterclockwise"},
    Entry{"arrow.uturn.left.circle.fill", "arrow-left-circle-fill"},
    Entry{"at", "at"},
    Entry{"at.circle.fill", "at"},
    Entry{"bell.badge", "bell"},
    Entry{"bell.badge.fill", "bell-fill"},
    Entry{"binoculars.fill", "binoculars-fill"},
    Entry{"bolt.horizontal.circle", "lightning-charge"},
    Entry{"briefcase.fill", "briefcase-fill"},
    Entry{"calendar", "calendar3"},
    Entry{"calendar.badge.clock", "calendar-event"},
    Entry{"chart.bar.fill", "bar-chart-fill"},
    Entry{"chart.bar.xaxis", "bar-chart-line"},
    Entry{"chart.line.uptrend.xyaxis", "graph-up-arrow"},
    Entry{"checklist", "list-check"},
    Entry{"checkmark", "check-lg"},
    Entry{"checkmark.circle.fill", "check-circle-fill"},
    Entry{"checkmark.seal", "patch-check"},
    Entry{"checkmark.seal.fill", "patch-check-fill"},
    Entry{"checkmark.shield.fill", "shield-fill-check"},
    Entry{"checkmark.square.fill", "check-square-fill"},
    Entry{"chevron.left", "chevron-left"},
    Entry{"chevron.right", "chevron-right"},
    Entry{"circle", "circle"},
    Entry{"clock", "clock"},
    Entry{"clock.arrow.2.circlepath", "clock-history"},
    Entry{"clock.arrow.circlepath", "clock-history"},
    Entry{"clock.badge.exclamationmark", "alarm"},
    Entry{"clock.fill", "clock-fill"},
    Entry{"curlybraces", "braces"},
    Entry{"doc.badge.plus", "file-earmark-plus"},
    Entry{"doc.on.doc", "files"},
    Entry{"doc.text", "file-earmark-text"},
    Entry{"doc.text.magnifyingglass", "file-earmark-text"},
    Entry{"doc.zipper", "file-earmark-zip"},
    Entry{"dot.radiowaves.left.and.right", "broadcast"},
    Entry{"dot.radiowaves.up.forward", "broadcast-pin"},
    Entry{"ellipsis.circle", "three-dots"},
    Entry{"envelope.badge.fill", "envelope-fill"},
    Entry{"exclamationmark.circle.fill", "exclamation-circle-fill"},
    Entry{"exclamationmark.octagon.fill", "exclamation-octagon-fill"},
    Entry{"exclamationmark.triangle", "exclamation-triangle"},
    Entry{"exclamationmark.triangle.fill", "exclamation-triangle-fill"},
    Entry{"externaldrive", "hdd"},
    Entry{"externaldrive.fill.badge.checkmark", "hdd-fill"},
    Entry{"eye", "eye"},
    Entry{"flag.fill", "flag-fill"},
    Entry{"gearshape.fill", "gear-fill"},
    Entry{"globe", "globe"},
    Entry{"hand.raised.fill", "hand-index-thumb-fill"},
    Entry{"hand.tap", "hand-index"},
    Entry{"hand.thumbsup.fill", "hand-thumbs-up-fill"},
    Entry{"heart.fill", "heart-fill"},
    Entry{"hourglass", "hourglass-split"},
    Entry{"info.circle", "info-circle"},
    Entry{"info.circle.fill", "info-circle-fill"},
    Entry{"internaldrive", "device-hdd"},
    Entry{"keyboard", "keyboard"},
    Entry{"laptopcomputer", "laptop"},
    Entry{"lightbulb.fill", "lightbulb-fill"},
    Entry{"line.3.horizontal.decrease.circle", "filter-circle"},
    Entry{"line.3.horizontal.decrease.circle.fill", "filter-circle-fill"},
    Entry{"link", "link-45deg"},
    Entry{"list.bullet", "list-ul"},
    Entry{"list.bullet.rectangle", "card-list"},
    Entry{"lock.fill", "lock-fill"},
    Entry{"lock.shield", "shield-lock"},
    Entry{"lock.shield.fill", "shield-lock-fill"},
    Entry{"macwindow", "window"},
    Entry{"magnifyingglass", "search"},
    Entry{"medal.fill", "award-fill"},
    Entry{"minus.circle.fill", "dash-circle-fill"},
    Entry{"moon.zzz", "moon-stars"},
    Entry{"network", "diagram-3"},
    Entry{"pause.circle.fill", "pause-circle-fill"},
    Entry{"pause.fill", "pause-fill"},
    Entry{"person", "person"},
    Entry{"person.2", "people"},
    Entry{"person.2.fill", "people-fill"},
    Entry{"person.2.slash.fill", "person-fill-slash"},
    Entry{"person.3.sequence", "people"},
    Entry{"person.3.sequence.fill", "people-fill"},
    Entry{"person.badge.clock.fill", "person-fill-gear"},
    Entry{"person.badge.plus", "person-plus"},
    Entry{"person.crop.circle", "person-circle"},
    Entry{"person.crop.circle.badge.checkmark", "person-check"},
    Entry{"person.crop.circle.badge.exclamationmark", "person-exclamation"},
    Entry{"person.crop.circle.badge.questionmark", "person-fill-exclamation"},
    Entry{"person.fill", "person-fill"},
    Entry{"person.fill.badge.minus", "person-fill-dash"},
    Entry{"person.fill.badge.plus", "person-fill-add"},
    Entry{"person.fill.questionmark", "person-fill-exclamation"},
    Entry{"person.fill.xmark", "person-fill-x"},
    Entry{"person.text.rectangle", "person-vcard"},
    Entry{"photo", "image"},
    Entry{"photo.stack", "images"},
    Entry{"photo.stack.fill", "images"},
    Entry{"play.fill", "play-fill"},
    Entry{"plus.circle.fill", "plus-circle-fill"},
    Entry{"point.3.connected.trianglepath.dotted", "diagram-2"},
    Entry{"questionmark.circle", "question-circle"},
    Entry{"questionmark.circle.fill", "question-circle-fill"},
    Entry{"rectangle.on.rectangle", "window-stack"},
    Entry{"repeat.circle.fill", "arrow-repeat"},
    Entry{"safari", "compass"},
    Entry{"scalemass", "speedometer2"},
    Entry{"slider.horizontal.3", "sliders"},
    Entry{"sparkles", "stars"},
    Entry{"square.and.arrow.down", "box-arrow-in-down"},
    Entry{"square.and.arrow.down.on.square.fill", "box-arrow-in-down"},
    Entry{"star", "star"},
    Entry{"star.fill", "star-fill"},
    Entry{"star.slash", "star-half"},
    Entry{"stop.circle", "stop-circle"},
    Entry{"stop.fill", "stop-fill"},
    Entry{"tablecells", "table"},
    Entry{"text.badge.checkmark", "card-checklist"},
    Entry{"textformat", "fonts"},
    Entry{"timer", "stopwatch"},
    Entry{"trash", "trash"},
    Entry{"tray.and.arrow.down", "inbox"},
    Entry{"tray.and.arrow.down.fill", "inbox-fill"},
    Entry{"tray.full", "inboxes"},
    Entry{"waveform.path.ecg", "activity"},
    Entry{"wifi.exclamationmark", "wifi-off"},
    Entry{"xmark", "x-lg"},
    Entry{"xmark.circle.fill", "x-circle-fill"},
};

// A row added in the wrong place stops the build here; otherwise the search could step past names
// that are in the table. The order is that of the bytes: a name comes before its own extensions
// ("star" before "star.fill"), and a dot before digits before lower-case letters, so
// "clock.arrow.2.circlepath" precedes "clock.arrow.circlepath". Two equal names in a row would
// pass, and the search would then find only the first.
static_assert(std::ranges::is_sorted(table, {}, &Entry::symbol), "the table is searched by halves");

} // namespace

// Converts the name to the table's encoding, finds the one place where it could stand and checks
// that it does stand there. DSIcon calls this both for its items and for the images it keeps.
QString DSIcons::fileOf(QStringView symbol)
{
    // Needs a name of its own: the view below points into these bytes, and a temporary would be
    // gone before the search.
    const QByteArray key = symbol.toUtf8();
    // The length is passed along, so the whole name is compared and no terminator is looked for.
    const std::string_view wanted(key.constData(), size_t(key.size()));
    // Yields the first row whose symbol is not less than the wanted name, which is the match if
    // there is one. Halving the range each time, it needs about eight comparisons for the whole
    // table. The comparison must agree with the order asserted above.
    const auto* found = std::lower_bound(table.begin(), table.end(), wanted,
                                         [](const Entry& entry, std::string_view name) { return entry.symbol < name; });
    // A name greater than the last symbol gives the end, which must not be dereferenced, so that
    // test comes first. Any other missing name gives its next larger neighbour: "star.circle"
    // stops at "star.fill", differs from it and is refused. An empty name stops at the first row
    // and is refused as well.
    if (found == table.end() || found->symbol != wanted)
        return {};
    // "star.fill" becomes ":/icons/star-fill.svg"; the leading colon marks a path in Qt's resource
    // system. The file names are plain ASCII, so reading them as Latin-1 changes nothing.
    return u":/icons/"_s + QLatin1StringView(found->file.data(), qsizetype(found->file.size())) + u".svg"_s;
}

// Builds a new list at each call, in the table's order and therefore sorted by bytes. Each name in
// it gets a path from fileOf.
QStringList DSIcons::symbols()
{
    QStringList names;
    // The text is copied into the strings, so the list does not depend on the table's storage.
    for (const Entry& entry : table)
        names.append(QString::fromLatin1(entry.symbol.data(), qsizetype(entry.symbol.size())));
    return names;
}
