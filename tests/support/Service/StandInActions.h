#pragma once

#include "Platform/Literals.h"

#include <QStringList>

#include <functional>

/// How the stand-in's profile pages behave when someone follows or unfollows from them. Read through
/// `StandInService::state<StandInActions>()`.
struct StandInActions {
    /// The follow button appears this long (in real time) after the page has learnt the relation.
    int buttonDelayMs = 300;
    /// Without it the header has no follow button at all.
    bool showsButton = true;
    /// The service refuses follows and unfollows, and the page says so in a dialog.
    bool blocksActions = false;
    /// The press reaches the service, but the page never shows the outcome.
    bool hidesOutcome = false;
    /// Shown beside the header with a follow button of its own, on every profile page.
    QString suggested = u"suggested.one"_s;
    /// Follows and unfollows that reached the service, as "follow @name".
    QStringList performed;
    /// Told of each line as it joins `performed`.
    std::function<void(const QString&)> onPerformed;
};
