#pragma once

#include "Instagram/History/IGInsights.h"

#include <ostream>

struct IGPaths;
class InstagramStore;
class TestClock;

/// Accounts from words: "ana bob:7" is ana, and bob with the id 7.
IGAccountList accountsOf(std::string_view words);

/// Noon UTC, `day` days into March 2026: day 1 is the first, and the test clock starts on day 10.
Instant march(int day);

/// Snapshots with a fresh id, imported at their date. The lists are words, as for `accountsOf`.
IGSnapshot snapshotOf(Instant date, std::string_view followers, std::string_view following = "");
IGSnapshot followersOnly(Instant date, std::string_view followers);
IGSnapshot followingOnly(Instant date, std::string_view following);

IGInsightsPtr insightsOf(const QList<IGSnapshot>& snapshots);

struct HistoryShape {
    int snapshots = 2;
    int followers = 1000;
    /// About half of them follow back.
    int following = 100;
    /// The share of each list that is replaced from one snapshot to the next.
    double churn = 0.01;
    /// Accounts have ids and no dates, as from a download; otherwise the reverse, as from an export.
    bool isDownloaded = false;
    /// The snapshots are a day apart and end here.
    Instant lastDate = march(9);
};

/// A large history, oldest first, and the same for the same shape. Its usernames are `generatedUsername` from 0 up.
QList<IGSnapshot> generateHistory(const HistoryShape& shape);
QString generatedUsername(int number);

/// Lays out snapshots.json for a store that starts afterwards.
void writeHistory(const IGPaths& paths, const QList<IGSnapshot>& snapshots);

/// Adds to a running store, duplicates too, and returns when the change is published.
void addSnapshots(TestClock& clock, InstagramStore& store, const QList<IGSnapshot>& snapshots);

/// Returns when the store has loaded and has published every change asked of it.
void settle(TestClock& clock, const InstagramStore& store);

void PrintTo(const IGAccount& account, std::ostream* out);
void PrintTo(const IGSnapshot& snapshot, std::ostream* out);
void PrintTo(const IGRename& rename, std::ostream* out);
void PrintTo(const IGEvent& event, std::ostream* out);
