#pragma once

#include "Instagram/History/IGInsights.h"
#include "Views/Main/DashboardRows.h"

class IGActionQueue;
class IGProfileDirectory;

/// Where the renames of an account lead after a given date, so that a row of an old event can tell how the account
/// stands now under its current username.
class IGRenameTrail {
public:
    explicit IGRenameTrail(const IGInsights& insights);

    /// The username that `username` became through the renames seen at or after `after`; itself without any.
    QString current(const QString& username, Instant after) const;

private:
    struct Step {
        Instant date;
        QString to;
    };
    /// By the old username, oldest first.
    QHash<QString, QList<Step>> m_steps;
};

/// What the rows of an event page read besides the event.
struct IGEventRowContext {
    const IGInsights& insights;
    const IGRenameTrail& renames;
    const IGProfileDirectory& directory;
    const IGActionQueue& queue;
    Instant now;
};

/// The head of a group of events that share their snapshot, all of the page's `kind`.
IGEventGroupRow eventGroupRow(IGEventKind kind, const QList<IGEvent>& group, Instant now);

IGEventRowData eventRow(const IGEvent& event, const IGEventRowContext& context);

/// What the rows of an account list read besides the account.
struct IGAccountRowContext {
    const IGInsights& insights;
    const IGProfileDirectory& directory;
    const IGActionQueue& queue;
    /// The words before the start of the relation: "follows since".
    QString sinceLabel;
    /// The follow control shows on every row that may act, not only under the pointer.
    bool alwaysShowAction = false;
    bool selecting = false;
    QSet<QString> selected;
    Instant now;
};

IGAccountRowData accountRow(const IGAccount& account, const IGAccountRowContext& context);
