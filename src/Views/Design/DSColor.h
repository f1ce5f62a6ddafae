#pragma once

#include <QColor>
#include <QStringView>

#include <QtQml/qqml.h>
#include <optional>

/// The colour tokens. Each has a light and a dark variant; which one a view draws is decided by `DSTheme`.
namespace DSColor {
Q_NAMESPACE
QML_ELEMENT

enum Token {
    // Brand
    Violet,
    Pink,
    Amber,
    Ink, ///< The same in both appearances.
    Accent, ///< Pink itself, not a copy.
    // Signals: colours that mean something
    Gained,
    Lost,
    Warn,
    Info,
    Rename,
    Neutral,
    Star,
    // Surfaces
    Canvas,
    Card,
    Raised,
    Well,
    Hover,
    Hairline,
    Stroke,
    // Text and lines, as the desktop draws them
    Label,
    SecondaryLabel,
    TertiaryLabel,
    QuaternaryLabel,
    Separator,
    // Shadows of `DSElevation`
    ContactShadow,
    AmbientShadow,
    LiftedShadow,
    // The desktop's named colours, for the avatars' gradients
    SystemRed,
    SystemOrange,
    SystemYellow,
    SystemGreen,
    SystemMint,
    SystemTeal,
    SystemCyan,
    SystemBlue,
    SystemIndigo,
    SystemPurple,
    SystemPink,
    TokenCount
};
Q_ENUM_NS(Token)

/// The token of a name as C++ hands it to QML: "Brand.pink", "Signal.rename", "Surface.card", or a colour role of the
/// follower history ("Style.followers", "Style.notBack"), which names the token that it is drawn with.
std::optional<Token> tokenNamed(QStringView name);

/// The variant of `token` for the given appearance.
QColor resolve(Token token, bool dark);

/// The brand gradient's colours, evenly spaced: violet, pink, amber.
QList<QColor> brandGradient(bool dark);

/// The conic gradient's colours: violet, pink, amber and violet again, so that the circle closes without a seam.
QList<QColor> brandAngular(bool dark);

} // namespace DSColor
