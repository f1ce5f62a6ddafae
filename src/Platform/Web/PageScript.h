#pragma once

#include <QString>

/// The text of a page script that `quenlith_scripts` compiled in, by its file name: "apiFetch.js".
QString pageScript(const QString& fileName);
