#pragma once

#include "Instagram/History/IGSnapshot.h"
#include "Platform/Result.h"

class IGAccountPool;
class IGChangesAsRead;

/// snapshots.json: one pretty-printed array of snapshots. Both operations block, and neither holds the file in memory.
namespace IGHistoryFile {

inline constexpr QStringView name = u"snapshots.json";

/// None when the file is missing or cannot be read, or when anything in it does not decode. Each snapshot goes to
/// `comparing` as it is decoded.
std::optional<QList<IGSnapshot>> read(const QString& path, IGAccountPool& pool, IGChangesAsRead* comparing = nullptr);

/// Replaces the file whole or not at all.
Result<> write(const QString& path, const QList<IGSnapshot>& snapshots, IGAccountPool& pool);

} // namespace IGHistoryFile
