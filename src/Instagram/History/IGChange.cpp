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
