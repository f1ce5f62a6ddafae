/*
 * Draws profile photos on request instead of keeping image files. The name in the address seeds
 * the random generator and the size only scales the drawing, so an account looks the same wherever
 * its photo appears.
 */
#include "support/Service/StandInService.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace {

/// A head and shoulders on a gradient, the same for a seed at every size. Seed 0 is the grey placeholder.
QImage portrait(quint32 seed, int size)
{
    QRandomGenerator random(seed);
    // All features come from this one generator in turn, so an added or moved draw changes the
    // portraits.
    const int hue = random.bounded(360);
    const auto colour = [seed](int hue, int saturation, int lightness) {
        // Callers add to the hue and may pass 359, so it wraps here: 350 + 50 becomes 40.
        return QColor::fromHsl(hue % 360, seed == 0 ? 0 : saturation, lightness);
    };

    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is placed on a grid of 100 by 100. At size 150 the point (50, 40)
    // lands on (75, 60).
    painter.scale(size / 100.0, size / 100.0);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 100, 100);
    sky.setColorAt(0, colour(hue, 170, 195));
    sky.setColorAt(1, colour(hue + 50, 160, 140));
    painter.fillRect(QRectF(0, 0, 100, 100), sky);

    painter.setBrush(colour(hue + random.bounded(120, 240), 110, 85));
    painter.drawEllipse(QPointF(50, 104), 36, 36);
    painter.setBrush(colour(random.bounded(15, 40), 110, random.bounded(25, 110)));
    painter.drawEllipse(QPointF(50, 40), random.bounded(19, 25), random.bounded(20, 26));
    painter.setBrush(colour(24, 125, random.bounded(95, 210)));
    painter.drawEllipse(QPointF(50, 47), 16, 19);
    return image;
}

} // namespace

void addPhotoRoutes(StandInService& service)
{
    // The pattern admits sizes from 1 to 9999, and the height is matched but not used, as
    // portraits are square. A name that is not a number converts to 0 and so gives the grey
    // placeholder.
    service.route("GET", uR"(/photos/s([1-9]\d{0,3})x\d+/(\w+)\.jpg)"_s, [](const StandInRequest& request) {
        QBuffer jpeg;
        portrait(request.captures[1].toUInt(), request.captures[0].toInt()).save(&jpeg, "JPEG", 88);
        return HttpResponse::make(200, "image/jpeg", jpeg.data());
    });
}
