#pragma once

#include "Views/Activity/IGPanelRow.h"

#include <optional>

/// The figures that the engine panels show, in one form across them.
namespace PanelFigures {

/// "1,234" in the system's locale.
QString grouped(qint64 value);

/// "+12", "-3", "0": no grouping.
QString signedDelta(std::optional<qint64> delta);

/// `value` as a share of `total`, between 0 and 1; 0 of nothing is 0.
double fraction(qint64 value, qint64 total);

IGPanelRow row(const QString& username, QString detail, QString tone);

} // namespace PanelFigures
