#pragma once

#include "Instagram/History/IGAccount.h"

#include <vector>

/// The accounts in one list file of the service's data export, in order. None when the text is not JSON, holds no list
/// of entries, or has an entry that names nobody.
std::optional<std::vector<IGAccount>> parseExportList(QByteArrayView text);
