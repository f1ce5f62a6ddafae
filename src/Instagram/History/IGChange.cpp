/*
 * Tells which lists of a snapshot were compared, and turns the differences into dated events. The
 * differences arrive ready in `IGChange`; nothing here works them out.
 */
#include "Instagram/History/IGChange.h"

bool IGChange::comparesFollowers() const
{
    return coversFollowers(snapshot.scope()) && previous && previous->followersDate();
}

bool IGChange::comparesFollowing() const
{
    return coversFollowing(snapshot.scope()) && previous && previous->followingDate();
}

bool IGChange::hasChanges() const
{
    return !gainedFollowers.isEmpty() || !lostFollowers.isEmpty() || !startedFollowing.isEmpty()
           || !stoppedFollowing.isEmpty() || !renames.isEmpty();
}

void appendEvents(QList<IGEvent>& events, const IGChange& change)
{
    // A first snapshot has nothing before it, so it yields no events.
    if (!change.previous)
        return;
    const IGSnapshot& previous = *change.previous;
    // An event runs from the date of the earlier list, or of the previous snapshot if that list
    // has none, to this snapshot's date.
    const auto append = [&](const QStringList& usernames, IGEventKind kind, std::optional<Instant> fromDate) {
        for (const QString& username : usernames)
            events.append({username, kind, change.snapshot.date, fromDate.value_or(previous.date)});
    };
    append(change.lostFollowers, IGEventKind::lostFollower, previous.followersDate());
    append(change.gainedFollowers, IGEventKind::gainedFollower, previous.followersDate());
    append(change.stoppedFollowing, IGEventKind::stoppedFollowing, previous.followingDate());
    append(change.startedFollowing, IGEventKind::startedFollowing, previous.followingDate());
    // A rename from a to b is filed under b, with a kept as the last field.
    for (const IGRename& rename : change.renames)
        events.append({rename.to, IGEventKind::renamed, change.snapshot.date, previous.date, rename.from});
}
