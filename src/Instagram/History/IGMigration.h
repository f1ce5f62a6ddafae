#pragma once

struct IGPaths;
class Settings;

namespace IGMigration {

/// Brings over the earlier application's files and settings, once, and overwrites nothing. What fails is skipped.
/// It comes before anything else reads the data folder.
void runIfNeeded(const IGPaths& paths, Settings& settings);

} // namespace IGMigration
