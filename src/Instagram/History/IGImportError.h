#pragma once

#include <QString>

enum class IGImportError { noData, unzipFailed, duplicate, missingList, invalidData };

/// The name of what failed, followed by the reason in the current language.
QString describe(IGImportError error, const QString& name);
