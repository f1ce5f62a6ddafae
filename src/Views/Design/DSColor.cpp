/*
 * Turns a colour token into its light or dark colour, and a dotted name into its token.
 * `tokenNamed` searches the list of names, and `resolve` takes the token as an index into the
 * table of pairs; the gradients are built from `resolve` too, so a colour changed in the table
 * changes everywhere. All the data is constant, and the caller says on each call which appearance
 * it wants.
 */
#include "Views/Design/DSColor.h"

#include <array>

namespace DSColor {

namespace {

// Red, green and blue run from 0 to 255, but alpha from 0 to 1; an entry that leaves alpha out is
// opaque.
struct Rgba {
    int red = 0;
    int green = 0;
    int blue = 0;
    double alpha = 1;

    QColor color() const
    {
        // Only the three channels are scaled: `shade(0.05)` becomes about 0.10, 0.08 and 0.25,
        // with its alpha still 0.05.
        return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0), float(alpha));
    }
};

struct Pair {
    Rgba light;
    Rgba dark;
};

constexpr Rgba white{255, 255, 255};
constexpr Rgba black{0, 0, 0};
// A dark violet tint rather than black, for the light side of hovers, lines and shadows.
constexpr Rgba shade(double alpha)
{
    return {26, 20, 64, alpha};
}
// The underscore sets these two apart from the opaque constants `white` and `black`.
constexpr Rgba white_(double alpha)
{
    return {255, 255, 255, alpha};
}
constexpr Rgba black_(double alpha)
{
    return {0, 0, 0, alpha};
}

// One pair for both `Pink` and `Accent`, so that the two stay equal.
constexpr Pair pink{{240, 40, 122}, {255, 92, 157}};

// The position is the key: each row must stand where its token stands in the enum, and the names
// at the row ends are not checked. A row too many does not compile, but a missing one does: the
// rows after it move up by one token and the last token turns opaque black.
constexpr std::array<Pair, TokenCount> table{{
    {{108, 77, 255}, {149, 128, 255}}, // Violet
    pink, // Pink
    {{255, 138, 42}, {255, 165, 82}}, // Amber
    {{16, 13, 34}, {16, 13, 34}}, // Ink
    pink, // Accent
    {{15, 169, 122}, {52, 211, 153}}, // Gained
    {{229, 51, 95}, {255, 95, 134}}, // Lost
    {{240, 124, 18}, {255, 161, 73}}, // Warn
    {{21, 146, 214}, {76, 195, 255}}, // Info
    {{78, 91, 240}, {140, 150, 255}}, // Rename
    {{115, 120, 145}, {156, 161, 184}}, // Neutral
    {{242, 165, 12}, {255, 197, 61}}, // Star
    {{244, 243, 249}, {14, 13, 21}}, // Canvas
    {white, {23, 21, 31}}, // Card
    {white, {31, 28, 43}}, // Raised
    {{243, 242, 248}, {34, 31, 48}}, // Well
    {shade(0.05), white_(0.06)}, // Hover
    {shade(0.08), white_(0.08)}, // Hairline
    {shade(0.14), white_(0.14)}, // Stroke
    {black_(0.85), white_(0.85)}, // Label
    {black_(0.5), white_(0.55)}, // SecondaryLabel
    {black_(0.26), white_(0.25)}, // TertiaryLabel
    {black_(0.1), white_(0.1)}, // QuaternaryLabel
    {black_(0.1), white_(0.1)}, // Separator
    {shade(0.05), black_(0.35)}, // ContactShadow
    {shade(0.06), black_(0.25)}, // AmbientShadow
    {shade(0.12), black_(0.5)}, // LiftedShadow
    {{255, 59, 48}, {255, 69, 58}}, // SystemRed
    {{255, 149, 0}, {255, 159, 10}}, // SystemOrange
    {{255, 204, 0}, {255, 214, 10}}, // SystemYellow
    {{40, 205, 65}, {50, 215, 75}}, // SystemGreen
    {{0, 199, 190}, {99, 230, 226}}, // SystemMint
    {{89, 173, 196}, {106, 196, 220}}, // SystemTeal
    {{85, 190, 240}, {90, 200, 245}}, // SystemCyan
    {{0, 122, 255}, {10, 132, 255}}, // SystemBlue
    {{88, 86, 214}, {94, 92, 230}}, // SystemIndigo
    {{175, 82, 222}, {191, 90, 242}}, // SystemPurple
    {{255, 45, 85}, {255, 55, 95}}, // SystemPink
}};

struct Name {
    QStringView name;
    Token token;
};

// Names may share a token, but a name should appear once, as the first match wins. Tokens without
// an entry, such as `Separator`, the shadows and the system colours, can be reached only by token.
constexpr Name names[] = {
    {u"Brand.violet", Violet},
    {u"Brand.pink", Pink},
    {u"Brand.amber", Amber},
    {u"Brand.ink", Ink},
    {u"Brand.accent", Accent},
    {u"Signal.gained", Gained},
    {u"Signal.lost", Lost},
    {u"Signal.warn", Warn},
    {u"Signal.info", Info},
    {u"Signal.rename", Rename},
    {u"Signal.neutral", Neutral},
    {u"Signal.star", Star},
    {u"Surface.canvas", Canvas},
    {u"Surface.card", Card},
    {u"Surface.raised", Raised},
    {u"Surface.well", Well},
    {u"Surface.hover", Hover},
    {u"Surface.hairline", Hairline},
    {u"Surface.stroke", Stroke},
    {u"Label.primary", Label},
    {u"Label.secondary", SecondaryLabel},
    {u"Label.tertiary", TertiaryLabel},
    {u"Label.quaternary", QuaternaryLabel},
    // The colour roles: several share one token, so that a view names what a colour means.
    {u"Style.purple", Violet},
    {u"Style.magenta", Pink},
    {u"Style.orange", Amber},
    {u"Style.followers", Pink},
    {u"Style.following", Violet},
    {u"Style.mutual", Violet},
    {u"Style.lost", Lost},
    {u"Style.gained", Gained},
    {u"Style.notBack", Warn},
    {u"Style.fans", Info},
};

} // namespace

// The match is exact, case included: "Brand.violet" gives `Violet`, "brand.violet" gives nothing.
std::optional<Token> tokenNamed(QStringView name)
{
    for (const Name& entry : names) {
        if (entry.name == name)
            return entry.token;
    }
    return std::nullopt;
}

QColor resolve(Token token, bool dark)
{
    // Keeps a number outside the enum from reading past the table; the caller gets an invalid
    // `QColor` instead.
    if (token < 0 || token >= TokenCount)
        return {};
    const Pair& pair = table[size_t(token)];
    return (dark ? pair.dark : pair.light).color();
}

QList<QColor> brandGradient(bool dark)
{
    return {resolve(Violet, dark), resolve(Pink, dark), resolve(Amber, dark)};
}

QList<QColor> brandAngular(bool dark)
{
    // Ends on the violet it began with, so that a full turn closes without a seam.
    return {resolve(Violet, dark), resolve(Pink, dark), resolve(Amber, dark), resolve(Violet, dark)};
}

} // namespace DSColor
