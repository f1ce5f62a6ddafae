#pragma once

#include <QImage>

/// Decodes a JPEG, PNG, WebP, GIF or AVIF photo, recognised by its content, into a format that is ready to draw.
/// Null for anything else. Any thread may call it, and the main thread should not.
QImage decodeImage(const QByteArray& bytes);
