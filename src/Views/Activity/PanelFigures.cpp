/*
 * Formats numbers and builds rows for the panels, as free functions without state.
 */
#include "Views/Activity/PanelFigures.h"

#include "Platform/Literals.h"

#include <QLocale>

#include <algorithm>

namespace PanelFigures {

QString grouped(qint64 value)
{
    return QLocale::system().toString(value);
}

QString signedDelta(std::optional<qint64> delta)
{
    if (!delta)
        return u"0"_s;
    // Only positives need a sign added; negatives bring their own.
    return (*delta > 0 ? u"+"_s : QString()) + QString::number(*delta);
}

double fraction(qint64 value, qint64 total)
{
    // A total below 1 is raised to 1, which avoids division by zero; 5 of 4 is clamped to 1.
    return std::clamp(double(value) / double(std::max<qint64>(total, 1)), 0.0, 1.0);
}

IGPanelRow row(const QString& username, QString detail, QString tone)
{
    return {.username = username, .detail = std::move(detail), .tone = std::move(tone)};
}

} // namespace PanelFigures
