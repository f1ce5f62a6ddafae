// One read of a tracked account, from its profile to its saved lists and events. It works on a copy, so that a
// failure anywhere leaves the stored account as it was.

#include "Instagram/Tracked/IGTrackedSync.h"

#include "Core/Language.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Tracked/IGTrackedDiff.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Random.h"

namespace {

// The recheck test in `readFromWeb` and the `reads < 3` in its log line spell out the same
// threshold as literals, so a change here has to reach them too.
constexpr int matureAfter = 2;

// Lets one routine read either list. `kind` is not translated, because it is compared with
// "followers" when a gap is built and is handed to the list reader; the labels are for display and
// follow the user's language.
struct ListNames {
    QString kind;
    QString label;
    QString recheckLabel;
    IGTrackedEvent::Kind added;
    IGTrackedEvent::Kind removed;
};

ListNames followingNames()
{
    const QString label = localized(u"Following", u"Seguindo");
    return {u"following"_s, label, u"%1 (%2)"_s.arg(label, localized(u"recheck", u"conferência")),
            IGTrackedEvent::Kind::followed, IGTrackedEvent::Kind::unfollowed};
}

ListNames followersNames()
{
    const QString label = localized(u"Followers", u"Seguidores");
    return {u"followers"_s, label, u"%1 (%2)"_s.arg(label, localized(u"recheck", u"conferência")),
            IGTrackedEvent::Kind::newFollower, IGTrackedEvent::Kind::lostFollower};
}

/// What one list of a read came to.
struct ListOutcome {
    // Empty when the list came back incomplete or was skipped. The stored baseline, its date and
    // its read count then stay as they were.
    std::optional<IGTrackedDiff::Reconciled> result;
    QList<IGTrackedEvent> events;
    // Filled for an incomplete list as well, so the profiles that did arrive are still kept.
    QHash<QString, IGProfile> profiles;
    // A gap is not a failure: the read is saved and the gap ends up in `lastWarning`.
    std::optional<IGTrackedWarning::Gap> gap;
};

} // namespace

// Failures and cancellations both end in `handleCheckError`, a cancellation with no error value.
// `Cancelled` must not leave this coroutine, because `startRead` calls `endRead` right after it,
// and only that releases `m_isReading`.
QCoro::Task<> IGTrackedSync::check(QString id, std::stop_token stop)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        co_return;
    if (const auto operation = mcpCheck(id))
        m_context.journal.finish(operation->id, IGMCPStatus::running, localized(u"Running", u"Em andamento"));

    // Stored before anything is sent, so the attempt is dated even when the read fails.
    // `chooseNext` counts its one-hour hold on an assistant's request from this date.
    const Instant startedAt = m_context.clock.now();
    IGTrackedAccount stored = m_accounts[index];
    stored.lastAttempt = startedAt;
    replaceAccount(stored);
    // A failed write of the attempt is ignored and the read goes on; its end writes the account again.
    (void)m_folder.save(stored);

    IGTrackedAccount copy = stored;
    copy.username = currentUsername(copy);
    showProgress(0);
    setProgressTotal(std::nullopt);
    // Sampled before this read sends any request of its own.
    m_readBeganUnspent = m_budget.requestsToday() == 0;

    // An executor, when set, replaces the web read entirely. Its account goes through the same
    // `finishReading`, but this path neither touches the lookup mark nor emits `readSaved`.
    if (m_executor) {
        const IGTrackedAccount before = copy;
        try {
            Result<IGTrackedAccount, TrackedFailure> read = co_await m_executor(copy, stop);
            if (!read) {
                handleCheckError(read.error(), before, stop);
                co_return;
            }
            copy = std::move(*read);
            // A stop that arrived while the executor was finishing still counts, so a cancelled
            // read is not saved.
            throwIfCancelled(stop);
            if (const auto saved = finishReading(copy); !saved)
                handleCheckError(saved.error(), copy, stop);
        } catch (const Cancelled&) {
            handleCheckError(std::nullopt, copy, stop);
        }
        co_return;
    }

    // The neighbour hooks are optional, and `m_ownLookupBusy` stands in for them. The old value
    // has to be read before the mark is set, or the end could not tell whose mark it is.
    const bool wasBusy = m_neighbours.lookupBusy ? m_neighbours.lookupBusy() : m_ownLookupBusy;
    if (m_neighbours.setLookupBusy)
        m_neighbours.setLookupBusy(true);
    else
        m_ownLookupBusy = true;

    try {
        // `copy` is filled by reference, so after a failure `handleCheckError` receives what was
        // learnt until then, such as the id and the counts.
        const Result<Nothing, TrackedFailure> read = co_await readFromWeb(copy, stop);
        if (!read)
            handleCheckError(read.error(), copy, stop);
    } catch (const Cancelled&) {
        handleCheckError(std::nullopt, copy, stop);
    }

    // The mark is cleared only by whoever set it, and never under the own download, which clears it itself.
    if (!wasBusy && !ownDownloadRunning()) {
        if (m_neighbours.setLookupBusy)
            m_neighbours.setLookupBusy(false);
        else
            m_ownLookupBusy = false;
        // Comes after the mark is cleared, so that a lookup it starts does not find the mark still
        // set.
        if (m_neighbours.kickLookup)
            m_neighbours.kickLookup();
    }
}

// Goes through session, page, profile, following, pause and followers, and saves the account once
// at the end; an early return leaves it unsaved. `copy` is held by reference across every
// suspension, so the caller must keep it alive until the coroutine ends, as `check` does by
// awaiting it.
QCoro::Task<Result<Nothing, TrackedFailure>> IGTrackedSync::readFromWeb(IGTrackedAccount& copy, std::stop_token stop)
{
    const std::optional<QString> userID = m_context.web.loggedUserID();
    if (!userID)
        co_return Failure(TrackedFailure(IGDirectError::notLoggedIn()));

    showStatus(localized(u"Opening %1…", u"Abrindo o %1…").arg(m_context.web.service().domain));
    const Result<Nothing, TrackedFailure> page = co_await m_requests.ensurePage(stop);
    if (!page)
        co_return Failure(page.error());

    QString handle = copy.username;
    showStatus(localized(u"Reading @%1's profile…", u"Lendo o perfil de @%1…").arg(handle));
    const Result<TrackedProfiles::Info, TrackedFailure> resolved =
        co_await m_profiles.profileInfo(handle, copy.pk, stop);
    if (!resolved)
        co_return Failure(resolved.error());
    const TrackedProfiles::Info info = *resolved;
    // Compared by id, which also catches the user's own account under a handle that the name
    // checks at registration did not recognise.
    if (info.pk == *userID)
        co_return Failure(TrackedFailure(IGTrackedError::ownAccount()));

    // Handed back to `profileInfo` as the known id at the next read.
    copy.pk = info.pk;
    // A name in the answer wins, then the one already stored; the directory is asked only when
    // both are missing.
    if (info.fullName)
        copy.fullName = info.fullName;
    else if (!copy.fullName)
        copy.fullName = m_context.directory.name(handle);
    copy.isPrivate = info.isPrivate;
    // Two zeros are taken as counts the answer did not give, so the stored ones stay. With 0
    // following and 12 followers both are written.
    if (info.following > 0 || info.followers > 0) {
        copy.followingCount = info.following;
        copy.followerCount = info.followers;
    }
    // The profile may carry a newer handle than the one asked for; from here on the account and
    // the log use that one.
    if (info.profile) {
        handle = info.profile->username;
        copy.username = handle;
        copy.profiles.insert(handle, *info.profile);
        m_context.directory.upsert(*info.profile);
    }
    // Only an explicit "not followed" stops here. When the answer does not say, the read goes on,
    // and `TrackedRequests::get` still reports a private account if a list request is refused as
    // such.
    if (info.isPrivate && info.youFollow == false)
        co_return Failure(TrackedFailure(IGTrackedError::privateAccount()));
    // Too many followed accounts end the whole read, while too many followers only skip that list
    // and leave a warning.
    if (info.following > IGTrackedError::listLimit)
        co_return Failure(TrackedFailure(IGTrackedError::tooBig(info.following)));

    // At whole seconds, as the file keeps it, so that the events and their ids are the same after a restart.
    const Instant readTime = std::chrono::floor<std::chrono::seconds>(m_context.clock.now());
    const bool readsFollowers = copy.trackFollowers;
    const int total = info.following + (readsFollowers ? std::min(info.followers, IGTrackedError::listLimit) : 0);
    // With no counts from the profile the sum is 0, and the progress is shown without a total.
    setProgressTotal(total >= 1 ? std::optional(total) : std::nullopt);

    // Reads one list, confirms what vanished from a mature baseline with a second read, and reconciles.
    const auto readList = [this, &info, &stop, readTime](
                              ListNames names, int expected, std::optional<QList<IGAccount>> baseline,
                              std::optional<int> storedReads,
                              std::optional<Instant> storedAt) -> QCoro::Task<Result<ListOutcome, TrackedFailure>> {
        // `info` and `stop` are captured by reference and the captures live in `readList` itself,
        // so each call must be awaited while this function's frame still exists.
        ListOutcome outcome;
        const Result<TrackedListReader::ListRead, TrackedFailure> first =
            co_await m_lists.list(info.pk, names.kind, names.label, expected, stop);
        if (!first)
            co_return Failure(first.error());
        outcome.profiles = first->profiles;
        // A partial list is never compared with the baseline, since every name it lacks would pass
        // for a removal. It returns as a success that carries a gap.
        if (!first->complete) {
            outcome.gap =
                IGTrackedWarning::Gap::incomplete(names.kind == u"followers", int(first->accounts.size()), expected);
            co_return outcome;
        }

        // Stays empty both when no second read was needed and when that read came back incomplete.
        std::optional<QList<IGAccount>> confirm;
        // With a baseline of a, b and c, two stored reads and a first list of a and c, b is
        // missing and the list is fetched again. With one stored read the same loss causes no
        // second fetch.
        if (baseline && storedReads.value_or(0) >= 2
            && !IGTrackedDiff::diff(*baseline, first->accounts).removed.isEmpty()) {
            showStatus(localized(u"%1: checking who disappeared…", u"%1: conferindo quem sumiu…").arg(names.label));
            const Result<TrackedListReader::ListRead, TrackedFailure> second =
                co_await m_lists.list(info.pk, names.kind, names.recheckLabel, expected, stop);
            // An error in the second read fails the whole check, although the first list was
            // complete.
            if (!second)
                co_return Failure(second.error());
            if (second->complete)
                confirm = second->accounts;
        }

        const int baseCount = baseline ? int(baseline->size()) : 0;
        IGTrackedDiff::Reconciled result =
            IGTrackedDiff::reconcile(baseline, storedReads.value_or(0), first->accounts, confirm, matureAfter);
        m_context.log.write(u"ACOMPANHADA %1: base %2 → %3 · +%4 −%5 · leitura %6%7"_s.arg(
            names.kind, QString::number(baseCount), QString::number(result.baseline.size()),
            QString::number(result.added.size()), QString::number(result.removed.size()), QString::number(result.reads),
            result.reads < 3 ? u" (base amadurecendo, sem eventos)"_s : QString()));

        // An event happened somewhere between the last complete read of this list and now, and it
        // carries both dates. Without an earlier read the two are equal.
        const Instant fromDate = storedAt.value_or(readTime);
        for (const IGAccount& account : std::as_const(result.added))
            outcome.events.append({names.added, account.username, account.pk, readTime, fromDate});
        for (const IGAccount& account : std::as_const(result.removed))
            outcome.events.append({names.removed, account.username, account.pk, readTime, fromDate});
        outcome.result = std::move(result);
        co_return outcome;
    };

    const ListNames following = followingNames();
    const Result<ListOutcome, TrackedFailure> followingRead =
        co_await readList(following, info.following, copy.following, copy.followingReads, copy.followingAt);
    if (!followingRead)
        co_return Failure(followingRead.error());
    const int followingReturned = int(followingRead->profiles.size());
    // A reported 0 may only mean that the count was missing, so the number of profiles that came
    // back replaces it: 0 reported and 37 read gives 37.
    if (info.following == 0)
        copy.followingCount = followingReturned;

    std::optional<ListOutcome> followersRead;
    if (readsFollowers && info.followers <= IGTrackedError::listLimit) {
        showStatus(localized(u"Pause between lists…", u"Pausa entre as listas…"));
        // Drawn anew for each read, and added to the pacer's own wait before the next request.
        co_await m_context.clock.sleep(m_context.random.between(Duration(15s), Duration(25s)), stop);
        const ListNames followers = followersNames();
        Result<ListOutcome, TrackedFailure> read =
            co_await readList(followers, info.followers, copy.followers, copy.followersReads, copy.followersAt);
        // Only `tooBig` is turned into a warning, which lets the following list be saved. Any
        // other error discards that list too.
        if (read) {
            followersRead = std::move(*read);
        } else if (read.error().is(IGTrackedError::Kind::tooBig)) {
            // A followers list that grew past the limit is skipped as if the profile had said so.
            followersRead = ListOutcome{.gap = IGTrackedWarning::Gap::aboveLimit()};
        } else {
            co_return Failure(read.error());
        }
    } else if (readsFollowers) {
        followersRead = ListOutcome{.gap = IGTrackedWarning::Gap::aboveLimit()};
    }

    // Taken again, so that what the user changed during the read stands.
    if (const IGTrackedAccount* current = account(copy.id)) {
        copy.trackFollowers = current->trackFollowers;
        copy.automaticIntervalHours = current->automaticIntervalHours;
    }
    // The opposite change, followers switched on during the read, finds `followersRead` empty, and
    // their first list comes with a later read.
    if (!copy.trackFollowers) {
        // Followers were switched off meanwhile: nothing of them is kept.
        followersRead.reset();
        copy.followers.reset();
        copy.followersAt.reset();
    }
    copy.firstReadNotBefore.reset();

    QList<IGTrackedEvent> newEvents = followingRead->events;
    QList<IGTrackedWarning::Gap> gaps;
    if (followingRead->gap)
        gaps.append(*followingRead->gap);
    if (followersRead) {
        newEvents += followersRead->events;
        if (followersRead->gap)
            gaps.append(*followersRead->gap);
    }

    // Old profiles survive only if an old or new event names them, or if they are the account's
    // own. The pruning must come before the inserts below, which would otherwise lose every fresh
    // profile without an event.
    QSet<QString> kept{copy.username};
    for (const IGTrackedEvent& event : std::as_const(copy.events))
        kept.insert(event.username);
    for (const IGTrackedEvent& event : std::as_const(newEvents))
        kept.insert(event.username);
    copy.profiles.removeIf([&kept](const auto& entry) { return !kept.contains(entry.key()); });
    copy.profiles.insert(followingRead->profiles);
    if (followersRead)
        copy.profiles.insert(followersRead->profiles);

    // Without a result the old baseline and date stay together, so the next complete read reports
    // its changes as counted from that older date.
    if (followingRead->result) {
        copy.following = followingRead->result->baseline;
        copy.followingAt = readTime;
        copy.followingComplete = true;
        copy.followingReads = followingRead->result->reads;
    }
    if (followersRead && followersRead->result) {
        copy.followersReads = followersRead->result->reads;
        copy.followers = followersRead->result->baseline;
        copy.followersAt = readTime;
        copy.followersComplete = true;
    }
    QList<IGTrackedEvent> sortedEvents = newEvents;
    // The sort is stable: when one person appears in both lists' events, the following event stays
    // ahead of the follower event. The new batch then goes in front of the older ones.
    std::ranges::stable_sort(sortedEvents, {}, &IGTrackedEvent::username);
    copy.events = sortedEvents + copy.events;
    copy.lastCheck = readTime;
    copy.lastError.reset();
    copy.lastWarning.reset();
    if (!gaps.isEmpty()) {
        copy.lastWarning = IGTrackedWarning{.gaps = gaps};
    }

    // The last point at which a stop discards the read. Nothing suspends after it, so the save and
    // its announcements are not split by a cancellation.
    throwIfCancelled(stop);
    if (const auto saved = finishReading(copy); !saved)
        co_return Failure(saved.error());

    // Announced only after the save succeeded, so listeners do not hear of changes that were not
    // stored. Following changes are passed on by name and follower changes as counts, while
    // `named` collects both for `publishProfiles`.
    QStringList named;
    IGTrackedChanges changes{.accountID = copy.id, .username = copy.username};
    for (const IGTrackedEvent& event : std::as_const(newEvents)) {
        named.append(event.username);
        switch (event.kind) {
        case IGTrackedEvent::Kind::followed: changes.followed.append(event.username); break;
        case IGTrackedEvent::Kind::unfollowed: changes.unfollowed.append(event.username); break;
        case IGTrackedEvent::Kind::newFollower: ++changes.newFollowers; break;
        case IGTrackedEvent::Kind::lostFollower: ++changes.lostFollowers; break;
        }
    }
    publishProfiles(copy.id, named);
    emit readSaved(changes);
    m_context.log.write(u"ACOMPANHADA @%1: %2 seguindo, %3 mudanças"_s.arg(handle, QString::number(followingReturned),
                                                                           QString::number(newEvents.size())));
    co_return Nothing();
}
