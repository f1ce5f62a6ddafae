#include "Instagram/People/ImageDecoding.h"

#include <QBuffer>
#include <QImageReader>

#include <avif/avif.h>

namespace {

/// A few bytes can claim any size.
constexpr qint64 mostPixels = 8192 * 4096;

QImage decodeAvif(const avifROData& data)
{
    const std::unique_ptr<avifDecoder, decltype(&avifDecoderDestroy)> decoder(avifDecoderCreate(), avifDecoderDestroy);
    decoder->imageSizeLimit = mostPixels;
    decoder->strictFlags = AVIF_STRICT_DISABLED;
    if (avifDecoderSetIOMemory(decoder.get(), data.data, data.size) != AVIF_RESULT_OK
        || avifDecoderParse(decoder.get()) != AVIF_RESULT_OK || avifDecoderNextImage(decoder.get()) != AVIF_RESULT_OK)
        return {};

    const avifImage* source = decoder->image;
    QImage image(int(source->width), int(source->height),
                 source->alphaPlane ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    avifRGBImage target;
    avifRGBImageSetDefaults(&target, source);
    target.depth = 8;
    target.pixels = image.bits();
    target.rowBytes = uint32_t(image.bytesPerLine());
    return !image.isNull() && avifImageYUVToRGB(source, &target) == AVIF_RESULT_OK ? image : QImage();
}

/// The format is named to Qt, so that a server's bytes never reach its other readers, such as the one for SVG.
const char* formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("GIF8"))
        return "gif";
    return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP" ? "webp" : nullptr;
}

QImage decodeWithQt(QByteArray bytes, const char* format)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    return qint64(size.width()) * size.height() <= mostPixels ? reader.read() : QImage();
}

} // namespace

QImage decodeImage(const QByteArray& bytes)
{
    const avifROData data{reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
    QImage image;
    if (const char* format = formatOf(bytes))
        image = decodeWithQt(bytes, format);
    else if (avifPeekCompatibleFileType(&data))
        image = decodeAvif(data);
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}
