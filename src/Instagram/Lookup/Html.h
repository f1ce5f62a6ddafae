#pragma once

#include <QHash>
#include <QString>

/// The little that is read out of a page's source without a browser.
namespace Html {

/// The content of each `<meta property>`, with its entities decoded. Of a repeated property the first counts.
QHash<QString, QString> metaProperties(const QString& html);

/// The texts of the `<script type="application/json">` elements, as views into `html`.
QList<QStringView> jsonScripts(const QString& html);

} // namespace Html
