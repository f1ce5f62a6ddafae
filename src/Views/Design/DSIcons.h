#pragma once

#include "Platform/Literals.h"

#include <QStringList>

/// The one table from symbol names, as the views name their icons ("star.fill"), to the drawings compiled in.
namespace DSIcons {

/// The resource path of the drawing, or empty for a name the table lacks.
QString fileOf(QStringView symbol);

/// Every name in the table.
QStringList symbols();

} // namespace DSIcons
