#include "App/Shell/AppIcon.h"

#include "Platform/ApplicationId.h"
#include "Platform/Literals.h"
#include "Views/Design/DSIcons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// The sizes that trays ask for, so that none is scaled from another.
constexpr int sizes[] = {16, 22, 24, 32, 48, 64};

QImage drawn(const QString& file, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

/// A white disc in the lower right quarter holding the symbol in the brand's pink.
void mark(QImage& image)
{
    const qreal side = image.width() * 0.56;
    const QRectF disc(image.width() - side, image.height() - side, side, side);
    QImage symbol = drawn(DSIcons::fileOf(u"dot.radiowaves.left.and.right"), qRound(side * 0.66));
    {
        QPainter tint(&symbol);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(symbol.rect(), QColor(0xf0, 0x28, 0x7a));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.drawImage(disc.center() - QPointF(symbol.width(), symbol.height()) / 2, symbol);
}

} // namespace

QIcon applicationIcon()
{
    // The installed icon where the desktop's theme has it, else the one compiled in.
    return QIcon::fromTheme(applicationId(), QIcon(u":/qml/Quenlith/Shell/desktop/"_s + applicationId() + u".svg"_s));
}

QIcon trayIcon(bool profileChanged)
{
    const QIcon application = applicationIcon();
    if (!profileChanged)
        return application;
    QIcon icon;
    for (const int size : sizes) {
        QImage image = application.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        mark(image);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
