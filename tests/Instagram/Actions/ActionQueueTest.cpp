#include "Core/SettingsKeys.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/Web/DownloadLog.h"
#include "Platform/Settings.h"
#include "support/App/OnlineApp.h"
#include "support/Service/StandInActions.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Kind = IGActionKind;
using Phase = IGActionState::Phase;

// The logged-in account follows bob alone, so following ana or cid and unfollowing bob need a
// press, while following bob does not. The account suggested.one exists to show that a
// suggestion's button is left alone.
struct ActionQueueTest : OnlineAppTest {
    ActionQueueTest()
    {
        for (const QString& name : {u"ana"_s, u"bob"_s, u"cid"_s, u"suggested.one"_s})
            standIn.accounts[name];
        StandInAccounts::follow(standIn.accounts.me(), standIn.accounts[u"bob"_s]);
    }

    // Fetched anew at each use, because a reference kept across quit would belong to the ended
    // run. After a quit, this call is also what starts the next one.
    IGActionQueue& queue() { return services().actions; }
    StandInActions& page() { return standIn.state<StandInActions>(); }
    bool follows(const QString& name) { return standIn.accounts.me().follows(standIn.accounts[name]); }
    std::string logText() { return readFile(services().downloadLog.path()).toStdString(); }
    QByteArray queueFile() { return readFile(paths.file(u"action-queue.json"_s)); }

    // Says that the work is over, not that it succeeded: an item that was given up leaves the list
    // as well.
    bool runUntilEmpty()
    {
        return clock.runUntil([this] { return queue().items().isEmpty() && !queue().running(); });
    }

    QStringList usernames()
    {
        QStringList names;
        for (const auto& item : queue().items())
            names.append(item.username);
        return names;
    }

    // Gives the problem in the language of the moment. No status, and a status other than a
    // failure, both come back as nullopt.
    std::optional<QString> failure(const QString& username)
    {
        // Kept in a local because the pointer taken below points into it.
        const auto status = queue().status(username);
        const auto* failed = status ? std::get_if<IGActionFailure>(&*status) : nullptr;
        return failed ? std::optional(failed->problem.description()) : std::nullopt;
    }

    // Goes the way of an assistant's request: ask what would be admitted, record the operation
    // with those answers, then queue it. The journal has to come first, since the queue is given
    // the operation as the journal holds it. The id returned is the key for looking up the
    // outcome.
    QString beginOperation(const QStringList& names, Kind kind)
    {
        IGMCPOperation operation =
            IGMCPOperation::make(IGMCPOperation::Kind::actions, rawValue(kind), IGMCPStatus::queued, clock.now());
        operation.accounts = queue().admission(names, kind);
        IGMCPActivity entry{.at = clock.now(),
                            .tool = u"queue_instagram_action"_s,
                            .operationID = operation.id,
                            .status = IGMCPStatus::queued};
        EXPECT_TRUE(services().journal.record(entry, operation));
        EXPECT_TRUE(queue().enqueueMCP(*services().journal.operation(operation.id), kind));
        return operation.id;
    }

    /// The queue's two files and the journal, by name.
    using Disk = std::map<QString, QByteArray>;

    // Reads the files as they are at this moment, so when called from a change signal it shows
    // what a kill right there would leave behind.
    Disk disk()
    {
        Disk files;
        for (const QString& name : {u"actions.json"_s, u"action-queue.json"_s, u"mcp-activity.json"_s})
            files[name] = readFile(paths.file(name));
        return files;
    }

    // An account that the operation does not list also reads as skipped.
    IGMCPStatus journalStatus(const QString& id, const QString& username)
    {
        const QList<IGMCPAdmission> accounts = *services().journal.operation(id)->accounts;
        for (const auto& account : accounts) {
            if (account.username == username)
                return account.status;
        }
        return IGMCPStatus::skipped;
    }
};

TEST_F(ActionQueueTest, PressesTheHeadersButtonAndWaitsUntilThePageShowsTheOutcome)
{
    logIn();
    queue().enqueue({u"ana"_s}, Kind::follow);
    queue().enqueue({u"bob"_s}, Kind::unfollow);
    ASSERT_TRUE(runUntilEmpty());

    EXPECT_TRUE(follows(u"ana"_s));
    EXPECT_FALSE(follows(u"bob"_s));
    EXPECT_THAT(page().performed, ElementsAre(u"follow @ana"_s, u"unfollow @bob"_s));
    EXPECT_EQ(queue().doneToday(), 2);
    const auto done = std::get<IGActionDone>(*queue().status(u"ana"_s));
    EXPECT_EQ(done.kind, Kind::follow);
    EXPECT_THAT(logText(), HasSubstr("AÇÃO follow @ana → ok"));
    EXPECT_THAT(logText(), HasSubstr("AÇÃO unfollow @bob → ok"));

    // The gap is measured from one opening of a profile to the next, not from press to press.
    EXPECT_GE(standIn.requests("/bob/").first().at - standIn.requests("/ana/").first().at, 25s);

    quit();
    EXPECT_THAT(readFile(paths.file(u"actions.json"_s)).toStdString(), HasSubstr(R"("bob":{"at":")"));
    // A finished item leaves nothing in the queue's file; its record is in actions.json.
    EXPECT_EQ(queueFile(), R"({"failed":{},"failedKinds":{},"items":[],"paused":false})");
}

TEST_F(ActionQueueTest, NeitherNewWorkNorARestartShortensTheGap)
{
    logIn();
    queue().enqueue({u"ana"_s}, Kind::follow);
    ASSERT_TRUE(runUntilEmpty());
    // Taken before the restart, because the gap has to count from the last opening of the earlier
    // run.
    const Instant opened = standIn.requests("/ana/").first().at;
    quit();
    queue().enqueue({u"cid"_s}, Kind::follow);
    // The new run waits at once, so the time of the last opening must have outlived the old one.
    EXPECT_EQ(queue().state().phase, Phase::waiting);
    ASSERT_TRUE(runUntilEmpty());
    EXPECT_GE(standIn.requests("/cid/").first().at - opened, 25s);
}

TEST_F(ActionQueueTest, AnAccountAlreadyInTheWantedStateIsNeitherPressedNorCounted)
{
    logIn();
    queue().enqueue({u"bob"_s}, Kind::follow);
    ASSERT_TRUE(runUntilEmpty());
    // The page already shows the wanted state, so the item is done without a press and takes
    // nothing from the daily limit.
    EXPECT_TRUE(page().performed.isEmpty());
    EXPECT_EQ(queue().doneToday(), 0);
    EXPECT_TRUE(std::holds_alternative<IGActionDone>(*queue().status(u"bob"_s)));
}

TEST_F(ActionQueueTest, WithoutAButtonInTheHeaderItGivesUpAfterThreeTriesAndNeverPressesASuggestion)
{
    logIn();
    page().showsButton = false;
    queue().enqueue({u"ana"_s, u"cid"_s}, Kind::follow);
    // Stops between the two items, after ana's first try and while cid is being worked on, to see
    // the order and the error that the first try left.
    ASSERT_TRUE(clock.runUntil([&] { return standIn.requests("/ana/").size() == 1 && queue().running() == u"cid"_s; }));
    // The failed one went behind the other.
    EXPECT_THAT(usernames(), ElementsAre(u"cid"_s, u"ana"_s));
    EXPECT_EQ(queue().items().last().lastError, IGActionProblem(IGActionError::buttonNotFound()));
    EXPECT_EQ(queue().items().last().attempts, 1);
    ASSERT_TRUE(runUntilEmpty());

    EXPECT_EQ(failure(u"ana"_s), u"Follow button not found."_s);
    // Three visits, the first and two more from the back of the queue. None led to a press, so the
    // day's count stays at zero.
    EXPECT_EQ(standIn.requests("/ana/").size(), 3);
    EXPECT_TRUE(page().performed.isEmpty());
    EXPECT_FALSE(follows(u"suggested.one"_s));
    EXPECT_EQ(queue().doneToday(), 0);

    // A retry is a new request, and clears the failure.
    page().showsButton = true;
    queue().enqueue({u"ana"_s}, Kind::follow);
    // Positions count from 1.
    EXPECT_EQ(std::get<IGActionStatus::Queued>(*queue().status(u"ana"_s)).position, 1);
    ASSERT_TRUE(runUntilEmpty());
    EXPECT_TRUE(follows(u"ana"_s));
}

TEST_F(ActionQueueTest, ABlockCoolsForThreeHoursEvenAcrossARestart)
{
    logIn();
    page().blocksActions = true;
    queue().enqueue({u"ana"_s, u"cid"_s}, Kind::follow);
    ASSERT_TRUE(clock.runUntil([&] { return queue().state().phase == Phase::cooling; }));
    // Kept to compare with the state after the restart, which must name the same instant and not
    // begin a new three hours.
    const Instant until = *queue().state().until;
    EXPECT_GE(until - standIn.requests("/ana/").first().at, 3h);
    EXPECT_THAT(usernames(), ElementsAre(u"ana"_s, u"cid"_s));
    // The blocked press counts towards the day although it had no effect, and the item keeps its
    // place at the head.
    EXPECT_EQ(queue().doneToday(), 1);
    EXPECT_THAT(queue().halted()->toStdString(), HasSubstr("Instagram blocked actions. Automatically resuming"));
    EXPECT_THAT(logText(), HasSubstr("AÇÃO follow @ana → Instagram blocked the action."));
    EXPECT_THAT(logText(), HasSubstr("AÇÃO em espera até"));

    // Resuming by hand does not cut the cooling short, as the state after the restart shows.
    queue().resume();
    quit();
    EXPECT_EQ(queue().state(), (IGActionState{Phase::cooling, until}));
    page().blocksActions = false;
    // Up to one second before the end there must be no second visit.
    clock.runFor(until - clock.now() - 1s);
    EXPECT_EQ(standIn.requests("/ana/").size(), 1);
    ASSERT_TRUE(runUntilEmpty());
    EXPECT_TRUE(follows(u"ana"_s));
    EXPECT_TRUE(follows(u"cid"_s));
}

TEST_F(ActionQueueTest, APressWhoseOutcomeNeverShowsIsNotTriedAgain)
{
    logIn();
    page().hidesOutcome = true;
    queue().enqueue({u"ana"_s}, Kind::follow);
    ASSERT_TRUE(runUntilEmpty());
    EXPECT_EQ(failure(u"ana"_s), u"Could not confirm the action."_s);
    // The press may have worked, so this failure is final after one try, unlike the missing button
    // with its three, and the press still counts for the day.
    EXPECT_EQ(page().performed.size(), 1);
    EXPECT_EQ(queue().doneToday(), 1);
}

TEST_F(ActionQueueTest, AFailureIsToldInTheLanguageOfTheMomentAlsoFromTheWordsOfEarlierFiles)
{
    // Earlier files hold the words of the moment of the failure, in either language.
    const struct {
        const char* username;
        const char* stored;
        QString english;
        QString portuguese;
    } cases[] = {
        {"ana", "Follow button not found.", u"Follow button not found."_s, u"Não achei o botão de seguir."_s},
        {"bob", "Não consegui confirmar a ação.", u"Could not confirm the action."_s,
         u"Não consegui confirmar a ação."_s},
        {"cid", "Session expired. Log in to Instagram again.", u"Session expired. Log in to Instagram again."_s,
         u"Sessão expirada. Entre no Instagram de novo."_s},
        {"dan", "The button did not change.", u"The button did not change."_s, u"The button did not change."_s},
    };
    QByteArray failed;
    for (const auto& c : cases)
        failed += (failed.isEmpty() ? "" : ",") + QByteArray(R"(")") + c.username + R"(":")" + c.stored + R"(")";
    // Paused, so that nothing runs while the texts are compared. The item for eva carries an old
    // sentence as its last error, which has to be understood like those of the failed accounts.
    writeFile(paths.file(u"action-queue.json"_s),
              R"({"failed":{)" + failed
                  + R"(},"failedKinds":{"ana":"follow"},"items":[{"addedAt":)"
                    R"("2026-03-10T14:00:00Z","attempts":1,"kind":"follow","lastError":"Não achei o botão de seguir.",)"
                    R"("username":"eva"}],"paused":true})");

    // Leaves the language at Portuguese, so whoever goes on afterwards has to set it again.
    const auto expectEach = [&](const char* when) {
        for (const IGLanguage language : {IGLanguage::en, IGLanguage::pt}) {
            services().localization.setLanguage(language);
            for (const auto& c : cases) {
                EXPECT_EQ(failure(QString::fromUtf8(c.username)), language == IGLanguage::en ? c.english : c.portuguese)
                    << c.username << " " << when;
            }
            EXPECT_EQ(queue().items().first().lastError->description(),
                      language == IGLanguage::en ? u"Follow button not found."_s : u"Não achei o botão de seguir."_s)
                << when;
        }
        // Just ana has an entry in failedKinds, so the kind is checked for that account alone.
        EXPECT_EQ(std::get<IGActionFailure>(*queue().status(u"ana"_s)).kind, Kind::follow) << when;
    };
    expectEach("as read");

    // Written back as what happened, which reads as the same after a restart.
    queue().pause();
    // Pausing writes the file even though the queue was paused already. Recognised failures are
    // stored by kind, and unknown words as text.
    EXPECT_THAT(queueFile().toStdString(), HasSubstr(R"("ana":{"kind":"buttonNotFound"})"));
    EXPECT_THAT(queueFile().toStdString(), HasSubstr(R"("dan":{"kind":"words","text":"The button did not change."})"));
    EXPECT_THAT(queueFile().toStdString(), HasSubstr(R"("lastError":{"kind":"buttonNotFound"})"));
    quit();
    expectEach("after a restart");

    // A failure of this run, recorded in English, reads in Portuguese after a switch.
    services().localization.setLanguage(IGLanguage::en);
    logIn();
    page().hidesOutcome = true;
    // Otherwise eva's item would run as well once the queue resumes.
    queue().remove(u"eva"_s);
    queue().enqueue({u"ana"_s}, Kind::follow);
    queue().resume();
    ASSERT_TRUE(runUntilEmpty());
    EXPECT_EQ(failure(u"ana"_s), u"Could not confirm the action."_s);
    services().localization.setLanguage(IGLanguage::pt);
    // Nothing ran in between; the same recorded failure is put into words again.
    EXPECT_EQ(failure(u"ana"_s), u"Não consegui confirmar a ação."_s);

    // A kind that this version does not know makes the file unreadable, like any other value it cannot read.
    quit();
    // Written after the quit, so that the next run reads it. One unknown kind costs the whole
    // file, not just its entry.
    writeFile(paths.file(u"action-queue.json"_s), R"({"failed":{"ana":{"kind":"x"}},"items":[],"paused":false})");
    EXPECT_FALSE(queue().status(u"ana"_s));
}

TEST_F(ActionQueueTest, KilledAfterThePressTheNextRunFindsItDoneAndPressesNothingMore)
{
    logIn();
    queue().enqueue({u"bob"_s}, Kind::unfollow);
    // Stops right after the press, before the queue has seen the outcome and recorded it.
    ASSERT_TRUE(clock.runUntil([&] { return !page().performed.isEmpty(); }));
    quit();
    EXPECT_THAT(queueFile().toStdString(), HasSubstr(R"("username":"bob")"));

    // It goes on a little after the start.
    const Instant start = clock.now();
    // Starts the next run, which has to take up the item from the file without being asked.
    services();
    ASSERT_TRUE(runUntilEmpty());
    // The unfinished item is not touched in the first 8 seconds. The page is then opened once
    // more, shows that bob is no longer followed, and the item counts as done with no second
    // press.
    EXPECT_GE(standIn.requests("/bob/").last().at - start, 8s);
    EXPECT_THAT(page().performed, ElementsAre(u"unfollow @bob"_s));
    EXPECT_FALSE(follows(u"bob"_s));
    EXPECT_TRUE(std::holds_alternative<IGActionDone>(*queue().status(u"bob"_s)));
}

// Takes pictures of the files while two actions run, then puts them back in the combinations that
// a kill between two writes would leave. An action is written in the order done record, journal,
// queue file, and each new run has to work out from the mixture that the action was performed.
TEST_F(ActionQueueTest, AKillBetweenTheWritesOfAPerformedActionNeitherLosesNorRepeatsIt)
{
    logIn();
    Disk started;
    Disk journalled;
    const QString operation = beginOperation({u"ana"_s}, Kind::follow);
    // Both pictures are taken inside the signal, the first when the account is marked running and
    // the second when it is marked completed. The checks for empty keep the first picture of each.
    const auto journalWatch = QObject::connect(&services().journal, &IGMCPJournal::changed, [&] {
        const IGMCPStatus status = journalStatus(operation, u"ana"_s);
        if (status == IGMCPStatus::running && started.empty())
            started = disk();
        if (status == IGMCPStatus::completed && journalled.empty())
            journalled = disk();
    });
    ASSERT_TRUE(runUntilEmpty());
    // When the journal tells of it, the action is on record, and the queue's file still holds it.
    EXPECT_THAT(journalled[u"actions.json"_s].toStdString(), HasSubstr(R"("ana":{)"));
    EXPECT_THAT(journalled[u"action-queue.json"_s].toStdString(), HasSubstr(R"("username":"ana")"));

    Disk userStarted;
    // This one is a user's action and has no journal entry, so the moment it starts is seen from
    // the queue's own signal.
    const auto queueWatch = QObject::connect(&queue(), &IGActionQueue::changed, [&] {
        if (queue().running() == u"cid"_s && userStarted.empty())
            userStarted = disk();
    });
    queue().enqueue({u"cid"_s}, Kind::follow);
    ASSERT_TRUE(runUntilEmpty());
    // From here on the pictures must stay as they are, and the runs below would raise the same
    // signals on other senders.
    QObject::disconnect(journalWatch);
    QObject::disconnect(queueWatch);
    const Disk finished = disk();
    // The restarts may not open either profile again, so this total has to stay the same to the
    // end.
    const qsizetype visits = standIn.requests("/ana/").size() + standIn.requests("/cid/").size();

    // Takes each file from the picture that fits its state at the kill. In the first row the done
    // record already has ana, while the journal says running and the queue still holds the item.
    const auto mix = [](const Disk& done, const Disk& journal, const Disk& queue) {
        return Disk{{u"actions.json"_s, done.at(u"actions.json"_s)},
                    {u"mcp-activity.json"_s, journal.at(u"mcp-activity.json"_s)},
                    {u"action-queue.json"_s, queue.at(u"action-queue.json"_s)}};
    };
    const struct {
        const char* moment;
        Disk files;
        // Tells whether the done record in that row dates from after cid's action, since the first
        // two pictures were taken before it.
        bool hasCid;
    } kills[] = {
        {"after the done record, before the journal", mix(journalled, started, started), false},
        {"after the journal, before the queue", journalled, false},
        {"after the queue, the journal's write lost", mix(finished, started, finished), true},
        {"a user's own action after its done record, before the queue", mix(finished, finished, userStarted), true},
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.moment);
        // The old run must have ended before the files are replaced, and the new one must start
        // after that, or it would read or overwrite the wrong ones.
        quit();
        for (const auto& [name, bytes] : kill.files)
            writeFile(paths.file(name), bytes);
        services();
        // Far longer than the 8 seconds after a start and the 25 between profiles, so a repeated
        // action would have had time to happen.
        clock.runFor(10min);
        EXPECT_TRUE(queue().items().isEmpty());
        EXPECT_EQ(journalStatus(operation, u"ana"_s), IGMCPStatus::completed);
        EXPECT_TRUE(std::holds_alternative<IGActionDone>(*queue().status(u"ana"_s)));
        EXPECT_EQ(kill.hasCid, queue().status(u"cid"_s).has_value());
        EXPECT_EQ(standIn.requests("/ana/").size() + standIn.requests("/cid/").size(), visits);
    }
    // One press for each account across the first run and the four restarts.
    EXPECT_THAT(page().performed, ElementsAre(u"follow @ana"_s, u"follow @cid"_s));
}

TEST_F(ActionQueueTest, TheDailyLimitHoldsUntilTomorrowOrUntilItIsRaised)
{
    logIn();
    // Ten actions are already counted for the day on which the test's clock stands.
    services().settings.setValues({{u"igActionCount"_s, 10}, {u"igActionDay"_s, u"2026-03-10"_s}});
    queue().setDailyLimit(5);
    // 5 is below the smallest limit and becomes 10, which the count has already reached, so the
    // new item waits for midnight UTC.
    EXPECT_EQ(queue().dailyLimit(), 10);
    queue().enqueue({u"ana"_s}, Kind::follow);
    EXPECT_EQ(queue().state(), (IGActionState{Phase::dailyLimit, at("2026-03-11T00:00:00Z")}));
    quit();
    clock.runFor(2h);
    // A restart and two more hours within the same day change nothing.
    EXPECT_EQ(queue().state().phase, Phase::dailyLimit);
    EXPECT_TRUE(standIn.requests("/ana/").isEmpty());

    // Raising the limit by one sets the queue going without a call to resume, and the one action
    // uses up the new room.
    queue().setDailyLimit(11);
    ASSERT_TRUE(runUntilEmpty());
    EXPECT_EQ(queue().doneToday(), 11);
}

TEST_F(ActionQueueTest, ALostSessionKeepsTheItemUntilTheUserIsBack)
{
    // Nobody is logged in here. The lost session stops the queue as a whole and is not held
    // against the item, which stays in the list without a failure.
    queue().enqueue({u"ana"_s}, Kind::follow);
    ASSERT_TRUE(clock.runUntil([&] { return queue().state().phase == Phase::needsLogin; }));
    EXPECT_EQ(queue().halted(), u"Session expired. Log in to Instagram again."_s);
    EXPECT_THAT(usernames(), ElementsAre(u"ana"_s));
    logIn();
    queue().resume();
    ASSERT_TRUE(runUntilEmpty());
    EXPECT_TRUE(follows(u"ana"_s));
}

TEST_F(ActionQueueTest, QueuesEachAccountOnceAndTellsWhereEachStands)
{
    // Keeps the items where they are, so that order and positions can be compared.
    queue().pause();
    queue().enqueue({u"a"_s, u"b"_s, u"a"_s}, Kind::follow);
    // b is already waiting, so it gets no second entry although the other action is asked for; c
    // is new and goes to the end.
    queue().enqueue({u"b"_s, u"c"_s}, Kind::unfollow);
    EXPECT_THAT(usernames(), ElementsAre(u"a"_s, u"b"_s, u"c"_s));
    EXPECT_EQ(queue().items()[2].kind, Kind::unfollow);
    EXPECT_EQ(std::get<IGActionStatus::Queued>(*queue().status(u"c"_s)).position, 3);
    EXPECT_FALSE(queue().status(u"z"_s));
    EXPECT_EQ(queue().state().phase, Phase::paused);
    EXPECT_EQ(queue().statusText(), u"Queue 3 · paused"_s);

    // Asks without queueing anything: a already waits for the same action, c waits for the
    // opposite one, and d is free.
    const auto admissions = queue().admission({u"a"_s, u"c"_s, u"d"_s}, Kind::follow);
    QStringList words;
    for (const auto& admission : admissions)
        words.append(admission.admission);
    EXPECT_THAT(words, ElementsAre(u"already_queued"_s, u"opposite_action_pending"_s, u"accepted"_s));
    EXPECT_EQ(admissions[0].status, IGMCPStatus::skipped);
    EXPECT_EQ(admissions[2].status, IGMCPStatus::queued);

    queue().remove(u"b"_s);
    // c moves up from 3 when the account before it goes.
    EXPECT_EQ(std::get<IGActionStatus::Queued>(*queue().status(u"c"_s)).position, 2);
    quit();
    EXPECT_THAT(usernames(), ElementsAre(u"a"_s, u"c"_s));
    EXPECT_EQ(queue().state().phase, Phase::paused);
}

TEST_F(ActionQueueTest, WithResumeOffAQueueThatHoldsItemsStartsPaused)
{
    queue().enqueue({u"ana"_s}, Kind::follow);
    quit();
    // This line itself starts a run, in which the setting is changed. It matters when a run
    // begins, so another quit is needed before it shows.
    services().settings.set(Keys::igActionsResumeOnLaunch, false);
    quit();
    clock.runFor(1min);
    EXPECT_EQ(queue().state().phase, Phase::paused);
    EXPECT_TRUE(standIn.requests("/ana/").isEmpty());
}

TEST_F(ActionQueueTest, AnAssistantsActionIsReportedAndNeverRepeatedAfterAnInterruption)
{
    logIn();
    const QString done = beginOperation({u"ana"_s}, Kind::follow);
    ASSERT_TRUE(runUntilEmpty());
    EXPECT_EQ(journalStatus(done, u"ana"_s), IGMCPStatus::completed);
    // The operation as a whole completes once its one account has.
    EXPECT_EQ(services().journal.operation(done)->status, IGMCPStatus::completed);

    const QString interrupted = beginOperation({u"cid"_s}, Kind::follow);
    ASSERT_TRUE(clock.runUntil([&] { return queue().running() == u"cid"_s; }));
    EXPECT_EQ(journalStatus(interrupted, u"cid"_s), IGMCPStatus::running);
    // The mark is on disk while the action is still under way, which lets the next run tell an
    // interrupted item from one that was merely waiting.
    EXPECT_THAT(queueFile().toStdString(), HasSubstr(R"("mcpStarted":true)"));
    quit();
    services();
    // The press may or may not have happened, so the item is dropped and reported as unconfirmed.
    // A user's own interrupted item, by contrast, is taken up again.
    EXPECT_EQ(journalStatus(interrupted, u"cid"_s), IGMCPStatus::unconfirmed);
    EXPECT_TRUE(queue().items().isEmpty());

    // An accepted account that never reached the queue is settled as well.
    IGMCPOperation lost = IGMCPOperation::make(IGMCPOperation::Kind::actions, u"x"_s, IGMCPStatus::queued, clock.now());
    // Recorded in the journal but not handed to the queue, as if the app had ended between the two
    // steps of beginOperation.
    lost.accounts = {{IGMCPAdmission{u"bob"_s, u"accepted"_s, IGMCPStatus::queued}}};
    ASSERT_TRUE(
        services().journal.record({.at = clock.now(), .operationID = lost.id, .status = IGMCPStatus::queued}, lost));
    quit();
    services();
    EXPECT_EQ(journalStatus(lost.id, u"bob"_s), IGMCPStatus::unconfirmed);

    // A waiting one can be cancelled.
    queue().pause();
    const QString waiting = beginOperation({u"bob"_s}, Kind::unfollow);
    // The account alone is not enough: the operation must be the one that queued it. A mismatch is
    // an answer of false, not an error.
    EXPECT_FALSE(*queue().cancelMCP(u"other"_s, u"bob"_s));
    EXPECT_TRUE(*queue().cancelMCP(waiting, u"bob"_s));
    EXPECT_EQ(journalStatus(waiting, u"bob"_s), IGMCPStatus::cancelled);
    EXPECT_TRUE(queue().items().isEmpty());
}

TEST_F(ActionQueueTest, WhileTheJournalCannotBeReadAnAssistantsActionWaits)
{
    // Cut short, so the journal cannot say how operation A stands.
    writeFile(paths.file(u"mcp-activity.json"_s), "{");
    // The item of operation A comes first and the user's own second, which shows that the held one
    // does not block those behind it.
    writeFile(paths.file(u"action-queue.json"_s),
              R"({"failed":{},"items":[{"addedAt":"2026-03-10T14:00:00Z","attempts":0,"kind":"follow",)"
              R"("mcpOperationID":"A","mcpStarted":false,"username":"ana"},{"addedAt":"2026-03-10T14:00:00Z",)"
              R"("attempts":0,"kind":"follow","mcpStarted":false,"username":"cid"}],"paused":false})");
    logIn();
    ASSERT_TRUE(clock.runUntil([&] { return follows(u"cid"_s); }));
    clock.runFor(10min);
    EXPECT_FALSE(follows(u"ana"_s));
    EXPECT_THAT(usernames(), ElementsAre(u"ana"_s));
    // An item that has to wait for the journal leaves the queue idle, neither paused nor halted.
    EXPECT_EQ(queue().state().phase, Phase::idle);
}

TEST_F(ActionQueueTest, AnAssistantsRequestThatCannotBeSavedChangesNothing)
{
    queue().pause();
    IGMCPOperation operation =
        IGMCPOperation::make(IGMCPOperation::Kind::actions, u"x"_s, IGMCPStatus::queued, clock.now());
    operation.accounts = queue().admission({u"ana"_s}, Kind::follow);
    // The disk is full just while this lambda runs, so the checks that follow work under normal
    // conditions.
    const auto enqueued = [&] {
        const FullDisk full;
        return queue().enqueueMCP(operation, Kind::follow);
    }();
    ASSERT_FALSE(enqueued);
    EXPECT_EQ(enqueued.error().code, u"write_failed"_s);
    EXPECT_EQ(enqueued.error().message, u"Could not save the action queue."_s);
    // The item is not left in memory either, so the list agrees with the refusal the assistant was
    // given.
    EXPECT_TRUE(queue().items().isEmpty());
}

TEST_F(ActionQueueTest, AnUnreadableQueueFileIsSetAsideBeforeItIsReplaced)
{
    writeFile(paths.file(u"action-queue.json"_s), "{not json");
    // The unreadable content counts as an empty queue, and this request is the first to write over
    // it.
    queue().enqueue({u"ana"_s}, Kind::follow);
    EXPECT_THAT(queueFile().toStdString(), HasSubstr(R"("items":[{"addedAt":)"));
    const QStringList aside = QDir(paths.base).entryList({u"action-queue*"_s});
    // One is the new file and the other the old content under a different name that begins the
    // same way.
    EXPECT_EQ(aside.size(), 2) << aside.join(u' ');
}

} // namespace
