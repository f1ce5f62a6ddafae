#pragma once

#include "Instagram/History/IGEvent.h"

#include <QString>

#include <optional>

/// One sentence for each badge and each kind of event, in the current language, so that every badge explains itself.
namespace IGExplain {

/// For a badge's label in either language; none for a label that has no explanation.
std::optional<QString> badge(const QString& label);

QString event(IGEventKind kind);

} // namespace IGExplain
