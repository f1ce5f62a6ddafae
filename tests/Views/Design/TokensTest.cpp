/*
 * Checks the values and helper functions behind the design directly, without a window: colours by
 * token and darkness, sizes and weights of text, springs turned into easings, icon files and the
 * shadow's blur. Most of it compares tables of expected values with what the functions return. The
 * shadow tests build on each other: the first checks blurAlpha by itself, the second uses it to
 * build a reference picture that shadowOf must match.
 */
#include "Views/Design/DS.h"
#include "Views/Design/DSColor.h"
#include "Views/Design/DSIcons.h"
#include "Views/Design/DSShadow.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <gmock/gmock.h>

using namespace DSColor;

namespace {

// Channels are given out of 255 but alpha as a fraction. QColor keeps 16 bits per channel and
// compares them all, so 0.05 is stored as 3277, while an 8-bit alpha of 13 would be 3341 and not
// equal.
QColor rgb(int red, int green, int blue, double alpha = 1)
{
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0), float(alpha));
}

} // namespace

TEST(Tokens, HaveTheirLightAndDarkVariants)
{
    const std::tuple<Token, QColor, QColor> cases[] = {
        {Violet, rgb(108, 77, 255), rgb(149, 128, 255)},
        {Ink, rgb(16, 13, 34), rgb(16, 13, 34)},
        {Gained, rgb(15, 169, 122), rgb(52, 211, 153)},
        {Lost, rgb(229, 51, 95), rgb(255, 95, 134)},
        {Card, Qt::white, rgb(23, 21, 31)},
        {Raised, Qt::white, rgb(31, 28, 43)},
        {Hover, rgb(26, 20, 64, 0.05), rgb(255, 255, 255, 0.06)},
        {Hairline, rgb(26, 20, 64, 0.08), rgb(255, 255, 255, 0.08)},
        {Stroke, rgb(26, 20, 64, 0.14), rgb(255, 255, 255, 0.14)},
        {ContactShadow, rgb(26, 20, 64, 0.05), rgb(0, 0, 0, 0.35)},
    };
    // The token is printed as a number on failure, which is its place in the enum.
    for (const auto& [token, light, dark] : cases) {
        EXPECT_EQ(resolve(token, false), light) << token;
        EXPECT_EQ(resolve(token, true), dark) << token;
    }
}

TEST(Tokens, AccentIsPinkAndTheCircleClosesOnViolet)
{
    for (const bool dark : {false, true}) {
        EXPECT_EQ(resolve(Accent, dark), resolve(Pink, dark));
        // A sweep around a circle ends where it began, so the first and last colours must be equal
        // or a seam would show.
        const QList<QColor> angular = brandAngular(dark);
        ASSERT_EQ(angular.size(), 4);
        EXPECT_EQ(angular.front(), resolve(Violet, dark));
        EXPECT_EQ(angular.back(), resolve(Violet, dark));
        EXPECT_EQ(brandGradient(dark),
                  (QList<QColor>{resolve(Violet, dark), resolve(Pink, dark), resolve(Amber, dark)}));
    }
    // TokenCount is not a colour itself; resolving it has to give an invalid colour.
    EXPECT_FALSE(resolve(Token(TokenCount), false).isValid());
}

TEST(Tokens, TextStylesHaveTheirSizes)
{
    const std::tuple<DS::TextStyle, qreal, int> cases[] = {
        {DS::Title2, 17, QFont::Normal},  {DS::Title3, 15, QFont::Normal},   {DS::Headline, 13, QFont::Bold},
        {DS::Body, 13, QFont::Normal},    {DS::Callout, 12, QFont::Normal},  {DS::Subheadline, 11, QFont::Normal},
        {DS::Caption, 10, QFont::Normal}, {DS::Caption2, 10, QFont::Normal},
    };
    // Headline is the only bold style here, and Caption and Caption2 share the same size and
    // weight.
    for (const auto& [style, size, weight] : cases) {
        EXPECT_EQ(DS::sizeOf(style), size) << style;
        EXPECT_EQ(DS::weightOf(style), weight) << style;
    }
}

TEST(Tokens, SpringsBecomeEasings)
{
    // A stiff, well damped spring settles in about its response time and hardly swings.
    EXPECT_EQ(DS::springDuration(0.15, 0.85), 150);
    EXPECT_LT(DS::springOvershoot(0.85), 0.2);
    // A softer one swings further and takes longer; one that is fully damped does not swing.
    EXPECT_GT(DS::springOvershoot(0.6), DS::springOvershoot(0.85));
    // Both springs have the same response of 0.5, so only the damping can make the difference.
    EXPECT_GT(DS::springDuration(0.5, 0.6), DS::springDuration(0.5, 0.9));
    EXPECT_EQ(DS::springOvershoot(1.0), 0);
}

TEST(Icons, EveryNameHasItsDrawing)
{
    const QStringList symbols = DSIcons::symbols();
    // An empty or shortened list would let the loop below pass without checking much.
    EXPECT_GT(symbols.size(), 130);
    for (const QString& symbol : symbols) {
        const QString file = DSIcons::fileOf(symbol);
        EXPECT_TRUE(QFile::exists(file)) << symbol.toStdString() << " " << file.toStdString();
    }
    // The dots of a name become dashes in its file.
    EXPECT_EQ(DSIcons::fileOf(u"star.fill"), u":/icons/star-fill.svg"_s);
    // An unknown name gives an empty string, not a path to a file that does not exist.
    EXPECT_TRUE(DSIcons::fileOf(u"star.filled").isEmpty());
    EXPECT_TRUE(DSIcons::fileOf(u"").isEmpty());
}

TEST(Shadows, BlurSpreadsAndKeepsTheAmount)
{
    QImage image(41, 41, QImage::Format_Alpha8);
    image.fill(0);
    for (int y = 15; y < 26; ++y)
        for (int x = 15; x < 26; ++x)
            image.scanLine(y)[x] = 255;
    // Rows are read through scanLine because QImage pads them to four bytes: 41 pixels take 44
    // bytes, and the padding must not be counted.
    const auto total = [&] {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += image.scanLine(y)[x];
        return sum;
    };
    const qint64 before = total();
    DSShadow::blurAlpha(image, 3);
    // The square covers 15 to 25 both ways, so 20 is its centre, 12 lies three pixels outside its
    // left edge, and the image's corner is five sigmas away.
    EXPECT_LT(image.scanLine(20)[20], 255);
    EXPECT_GT(image.scanLine(20)[12], 0);
    EXPECT_EQ(image.scanLine(0)[0], 0);
    // The sum starts at 121 * 255 = 30855, so rounding may shift it by about 617.
    EXPECT_NEAR(double(total()), double(before), double(before) * 0.02);
}

TEST(Shadows, ALongShapeCastsTheShadowOfAWholeBlur)
{
    // The shadow of the whole image, blurred at once.
    const auto wholeBlur = [](QSize pixels, QRectF shape, qreal corner, qreal sigma, const QColor& color) {
        QImage mask(pixels, QImage::Format_Alpha8);
        // A new QImage holds arbitrary bytes, and the blur would spread them.
        mask.fill(0);
        {
            // The painter has to end before the blur works on the mask's bytes, hence the scope.
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(shape, corner, corner);
            painter.fillPath(path, Qt::black);
        }
        DSShadow::blurAlpha(mask, sigma);
        QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
        tinted.fill(color);
        QPainter cut(&tinted);
        // DestinationIn keeps the colour already there and scales it by the mask's alpha, which
        // turns the blurred mask into a coloured shadow.
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, mask);
        return tinted;
    };
    const struct {
        QSize pixels;
        QRectF shape;
        qreal corner;
        qreal sigma;
    } cases[] = {
        {{1154, 166}, {27, 27, 1100, 106}, 20, 7}, // a wide band of a list's card
        {{1106, 118}, {3, 4, 1100, 106}, 20, 0.5}, // its contact shadow, offset
        {{454, 654}, {27.5, 33.25, 399, 597.5}, 16, 11}, // a tall card, off the pixel grid
        {{2308, 332}, {54, 54, 2200, 212}, 40, 14}, // the wide band at twice the pixels
        {{80, 60}, {10, 10, 60, 40}, 8, 5}, // too small to leave anything out
        {{300, 300}, {20, 20, 260, 260}, 130, 6}, // round: no straight sides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.width() << "x" << c.pixels.height() << " sigma " << c.sigma);
        const QColor color(10, 20, 30, 90);
        // The images must be equal pixel for pixel, with no tolerance for a shortcut taken on long
        // sides.
        EXPECT_EQ(DSShadow::shadowOf(c.pixels, c.shape, c.corner, c.sigma, color),
                  wholeBlur(c.pixels, c.shape, c.corner, c.sigma, color));
    }
}
