#include "Instagram/Tracked/TrackedFolder.h"
#include "TrackedFixture.h"

using testing::ElementsAre;

namespace {

using Outcome = Result<IGTrackedAccount, TrackedFailure>;

/// Stands in for the web: each read takes a minute, and then gives what `next` says.
struct TrackedEngineTest : TrackedTest {
    IGTrackedSync& start(bool automatic = false)
    {
        return make(automatic, [this](IGTrackedAccount account, std::stop_token stop) -> QCoro::Task<Outcome> {
            readOrder.append(account.username);
            // The sleep takes the stop token, so that pausing or removing an account can end a
            // read halfway.
            co_await clock.sleep(1min, stop);
            // Looked at after the minute has passed, so a test may set `failure` while the read is
            // already under way.
            if (failure)
                co_return Failure(*failure);
            account.followingReads = account.followingReads.value_or(0) + 1;
            account.lastCheck = clock.now();
            account.lastError.reset();
            co_return account;
        });
    }

    // Ten minutes cover three queued reads of a minute each along with the pauses between them.
    void runReads() { clock.runFor(10min); }

    QStringList readOrder;
    std::optional<TrackedFailure> failure;
};

// Handles are trimmed, freed of a leading @ and lowercased before they are judged: 30 characters
// pass, 31 do not. The user's own handle is refused in whatever case it is typed.
TEST_F(TrackedEngineTest, HandlesAreCleanedAndValidated)
{
    start();
    const struct {
        QString typed;
        std::optional<QString> registered;
        QString refusal;
    } cases[] = {
        {u"  @Some.One_ "_s, u"some.one_"_s, {}},
        {QString(30, u'a'), QString(30, u'a'), {}},
        {QString(31, u'a'), {}, u"Invalid @handle."_s},
        {u"two words"_s, {}, u"Invalid @handle."_s},
        {u"hy-phen"_s, {}, u"Invalid @handle."_s},
        {u"joão"_s, {}, u"Invalid @handle."_s},
        {u"   "_s, {}, u"Enter the account @handle."_s},
        {u"@"_s, {}, u"Enter the account @handle."_s},
        {u"ME.MYSELF"_s, {}, IGTrackedError::ownAccount().errorDescription()},
        // A link names the service's domain followed by "/"; the stand-in's address with its port is no such link.
        {u"https://127.0.0.1/Some.One/?hl=en"_s, u"some.one"_s, {}},
        {u"http://127.0.0.1:8080/some.one/"_s, {}, u"Invalid @handle."_s},
    };
    for (const auto& [typed, registered, refusal] : cases) {
        const auto prepared = engine->prepareRegistration(typed, false);
        if (registered) {
            ASSERT_TRUE(prepared) << typed.toStdString();
            EXPECT_EQ(prepared->account.username, *registered);
            // Ids are UUIDs in their 36-character form, in capitals and without braces.
            EXPECT_EQ(prepared->account.id.size(), 36);
            EXPECT_EQ(prepared->account.id, prepared->account.id.toUpper());
        } else {
            ASSERT_FALSE(prepared) << typed.toStdString();
            EXPECT_EQ(prepared.error().description(), refusal) << typed.toStdString();
        }
    }
    EXPECT_EQ(IGTrackedSync::clean(u"https://www.instagram.com/Some.One/?hl=en"_s, u"instagram.com"), u"some.one"_s);
    EXPECT_EQ(IGTrackedSync::clean(u"@"_s, u"instagram.com"), u""_s);
}

TEST_F(TrackedEngineTest, AccountsAddedWhileTheFilesAreReadJoinThemUnlessAlreadyTracked)
{
    start();
    track(u"someone"_s);
    // Sets the two dates of adding apart, which makes the order of the list below predictable.
    clock.advance(1min);
    track(u"other"_s);

    // Unlike start(), this leaves the loading unfinished, so the two accounts below are added
    // before the engine knows what is on disk.
    construct();
    EXPECT_FALSE(engine->isLoaded());
    EXPECT_TRUE(engine->accounts().isEmpty());
    EXPECT_EQ(engine->add(u"someone"_s, false), std::nullopt) << "the files are not read yet";
    EXPECT_EQ(engine->add(u"newcomer"_s, false), std::nullopt);

    clock.await(engine->whenLoaded({}));
    QStringList usernames;
    for (const IGTrackedAccount& account : engine->accounts())
        usernames.append(account.username);
    // Newest first. That someone comes last shows that the account from the file was kept, not the
    // one added a moment ago.
    EXPECT_THAT(usernames, ElementsAre(u"newcomer"_s, u"other"_s, u"someone"_s));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 3) << "the second file of someone is gone";
}

TEST_F(TrackedEngineTest, AnAccountIsFoundUnderItsNewHandleAndAddedOnlyOnce)
{
    start();
    EXPECT_EQ(engine->add(u"old.name"_s, false), std::nullopt);
    IGTrackedAccount tracked = engine->accounts().first();
    // The pk is what survives a change of handle. It is saved to the file, and the engine started
    // next loads it.
    tracked.pk = u"42"_s;
    ASSERT_TRUE(TrackedFolder(folder()).save(tracked));
    start();
    directory.upsert(
        IGProfile{.username = u"new.name"_s, .pk = u"42"_s, .firstSeen = clock.now(), .lastSeen = clock.now()});

    EXPECT_EQ(engine->currentUsername(engine->accounts().first()), u"new.name"_s);
    // The typed handle is cleaned to new.name, which the directory ties to pk 42 and so to the
    // account already tracked. The refusal names the handle it was stored under.
    const std::optional<IGTrackedRefusal> refusal = engine->add(u"@New.Name"_s, true);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->description(), u"@old.name is already being tracked."_s);
    EXPECT_EQ(engine->accounts().size(), 1);
}

TEST_F(TrackedEngineTest, RequestedReadsGoFirstOneAtATime)
{
    start();
    const QString first = track(u"first"_s);
    const QString second = track(u"second"_s);
    const QString third = track(u"third"_s);
    engine->checkNow(first);
    EXPECT_EQ(engine->runningID(), first);
    // Asking for the account that is being read adds nothing to the queue.
    engine->checkNow(first);
    engine->checkNow(third);
    engine->checkNow(second);
    engine->checkNow(third);
    // A new request goes to the front: third is queued, then second is put ahead of it, and the
    // repeated request for third changes nothing.
    EXPECT_THAT(engine->forced(), ElementsAre(second, third)) << "a queued id keeps its place";
    EXPECT_EQ(engine->firstReadStatus(*engine->account(third)), u"First read requested"_s);
    runReads();
    EXPECT_THAT(readOrder, ElementsAre(u"first"_s, u"second"_s, u"third"_s));
    EXPECT_EQ(engine->runningID(), std::nullopt);
    EXPECT_EQ(engine->status(), u""_s);
    // Without automatic reads nothing else is due.
    EXPECT_EQ(engine->firstReadStatus(IGTrackedAccount{.id = u"X"_s, .addedAt = clock.now()}),
              u"Queued for first read"_s);
}

TEST_F(TrackedEngineTest, TheSchedulerWakesAfterTwentySecondsAndSpacesItsReads)
{
    start(true);
    const QString early = track(u"early"_s);
    ASSERT_EQ(engine->runningID(), early) << "a new account is due at once";
    const QString late = track(u"late"_s);
    // Ends the first read. The account added meanwhile is due, but has to wait.
    clock.advance(1min);
    EXPECT_EQ(engine->runningID(), std::nullopt) << "the next read waits for the spacing";
    // A request by the user does not shorten the spacing either; the read begins within the next
    // 60 seconds.
    engine->checkNow(late);
    EXPECT_EQ(engine->runningID(), std::nullopt);
    clock.advance(60s);
    EXPECT_EQ(engine->runningID(), late);
    clock.advance(10min);

    // After a restart the loop looks for work 20 seconds later.
    engine->setAutomaticInterval(early, 1);
    // With the engine gone, two hours pass without reads. That makes early, now on an interval of
    // one hour, overdue, while late was read too recently for its own interval.
    engine.reset();
    clock.advance(2h);
    start(true);
    clock.advance(19s);
    EXPECT_EQ(engine->runningID(), std::nullopt);
    clock.advance(1s);
    EXPECT_EQ(engine->runningID(), early) << "the earliest due account first";
}

TEST_F(TrackedEngineTest, DatesAheadOfTheClockHoldTheReadsNoLongerThanTheyCouldLast)
{
    start(true);
    const QString id = track(u"someone"_s);
    // Lets the first read finish, so that the account has a lastCheck to move.
    clock.advance(10min);
    // The account is copied while the engine still exists, and saved once it is gone, so that the
    // next engine starts from the altered dates.
    const auto restartWith = [&](Duration lastCheckAhead, Duration coolDownAhead) {
        IGTrackedAccount account = *engine->account(id);
        account.lastCheck = clock.now() + lastCheckAhead;
        engine.reset();
        EXPECT_TRUE(TrackedFolder(folder()).save(account));
        settings.setValue(IGTrackedSync::coolDownKey, toIso8601(clock.now() + coolDownAhead));
        start(true);
    };

    // A clock set back by two hours: the day's interval counts from the date the last read carries.
    restartWith(2h, 1h);
    ASSERT_TRUE(engine->coolDownUntil());
    const Instant lastCheck = *engine->account(id)->lastCheck;
    EXPECT_GT(lastCheck, clock.now() + 1h);
    // With the last read 2 hours ahead, the next one falls due 26 hours from now.
    EXPECT_EQ(engine->nextCheck(*engine->account(id)), lastCheck + 24h);
    // The cool-down of one hour is over by now, so it is the interval alone that still holds the
    // read.
    clock.advance(2h);
    EXPECT_EQ(engine->runningID(), std::nullopt);

    // A year: neither the read nor the cool-down can be right, and the account is read at the first look.
    restartWith(24h * 365, 24h * 365);
    EXPECT_EQ(engine->coolDownUntil(), std::nullopt);
    EXPECT_EQ(engine->nextCheck(*engine->account(id)), clock.now());
    clock.advance(20s);
    EXPECT_EQ(engine->runningID(), id);
}

TEST_F(TrackedEngineTest, TheDayBudgetHoldsEvenRequestedReadsUntilMidnightUtc)
{
    // 400 is the default daily limit, so the day's budget is used up from the start.
    settings.setValues({{u"igTrackedCount"_s, 400}, {u"igTrackedDay"_s, u"2026-03-10"_s}});
    start(true);
    EXPECT_EQ(engine->requestsToday(), 400);
    const QString id = track(u"someone"_s);
    engine->checkNow(id);
    EXPECT_EQ(engine->runningID(), std::nullopt);
    EXPECT_THAT(engine->forced(), ElementsAre(id));
    // Midnight falls between this step and the next. The request stays queued until then and needs
    // no second call.
    clock.advance(8h + 59min);
    EXPECT_EQ(engine->runningID(), std::nullopt);
    clock.advance(2min);
    EXPECT_EQ(engine->runningID(), id);
    EXPECT_EQ(engine->requestsToday(), 0);
}

TEST_F(TrackedEngineTest, SettingsAreReadWithTheirDefaultsAndLimits)
{
    // An unknown pace falls back to normal.
    settings.setValue(u"igTrackedPace", u"reckless"_s);
    settings.setValue(u"igTrackedPaused", true);
    start();
    EXPECT_EQ(engine->pace(), IGTrackedPace::normal);
    EXPECT_FALSE(engine->isPaused()) << "an engine of its own never starts paused";
    EXPECT_TRUE(settings.get(Keys::igTrackedPaused)) << "nor writes its pause";

    // Zero and negative limits mean the default of 400; other values are brought into the range
    // 100 to 1500, so 50 becomes 100 and 5000 becomes 1500. The setting is consulted anew on each
    // pass, without a restart.
    for (const auto& [stored, read] :
         std::initializer_list<std::pair<int, int>>{{0, 400}, {-5, 400}, {50, 100}, {5000, 1500}, {700, 700}}) {
        settings.setValue(u"igTrackedDailyLimit", stored);
        EXPECT_EQ(engine->dailyLimit(), read) << stored;
    }
    // The lower bound also applies on writing: 20 is stored as 100.
    engine->setDailyLimit(20);
    EXPECT_EQ(settings.value(u"igTrackedDailyLimit").toInt(), 100);
}

TEST_F(TrackedEngineTest, PausingOrRemovingEndsTheReadAndSettlesTheAssistantsRequest)
{
    start();
    const QString id = track(u"someone"_s);
    // Asking only enters the check in the journal; scheduleMCPCheck() then hands it to the engine,
    // which starts the read and marks the check as running.
    const QString check = askForCheck(id);
    engine->scheduleMCPCheck(id);
    EXPECT_EQ(journal.operation(check)->status, IGMCPStatus::running);
    engine->scheduleMCPCheck(id);
    EXPECT_TRUE(engine->forced().isEmpty()) << "the running read answers it";

    // An interrupted read is no failure: the check goes back to queued, its account returns to the
    // queue, and no error is left on the account.
    engine->setPaused(true);
    EXPECT_EQ(engine->runningID(), std::nullopt);
    EXPECT_EQ(journal.operation(check)->status, IGMCPStatus::queued);
    EXPECT_THAT(engine->forced(), ElementsAre(id));
    EXPECT_EQ(engine->account(id)->lastError, std::nullopt);
    EXPECT_THAT(logText().toStdString(), testing::HasSubstr("ACOMPANHADA @someone: leitura interrompida"));

    engine->setPaused(false);
    ASSERT_EQ(engine->runningID(), id);
    // Removal during a read has to end the read, settle the check, empty the queue and delete the
    // file, or the account could come back with the next start.
    engine->remove(id);
    EXPECT_EQ(engine->runningID(), std::nullopt);
    EXPECT_EQ(journal.operation(check)->status, IGMCPStatus::cancelled);
    EXPECT_EQ(journal.operation(check)->result, u"Account removed."_s);
    EXPECT_TRUE(engine->accounts().isEmpty());
    EXPECT_TRUE(engine->forced().isEmpty());
    EXPECT_FALSE(QFile::exists(TrackedFolder(folder()).fileOf(id)));
}

TEST_F(TrackedEngineTest, AnAccountWhoseFileCannotBeDeletedStaysAndSaysWhy)
{
    start();
    const QString id = track(u"someone"_s);
    const QString file = TrackedFolder(folder()).fileOf(id);
    QFile::remove(file);
    // A folder with something in it now stands where the file was, and deleting it as a file
    // fails.
    writeFile(file + u"/keep"_s, "x");

    engine->remove(id);
    ASSERT_TRUE(engine->account(id));
    EXPECT_TRUE(engine->account(id)->lastError->description().startsWith(u"Could not stop tracking"));

    QDir(file).removeRecursively();
    // Callers may hand over the account's own id, which the removal destroys.
    engine->remove(engine->accounts().first().id);
    EXPECT_FALSE(engine->account(id)) << "a file already gone counts as deleted";
}

TEST_F(TrackedEngineTest, AnAssistantsRequestAfterAFailureWaitsAnHourUnlessTheUserAsks)
{
    start(true);
    const QString failing = track(u"failing"_s);
    // The read began as the account was added and is still in its minute, so it ends with this
    // failure.
    failure = TrackedFailure(IGDirectError::http(500, u"x"_s));
    clock.advance(2min);
    ASSERT_TRUE(engine->account(failing)->lastError);
    failure.reset();

    engine->setAutomaticInterval(failing, 0);
    const QString other = track(u"other"_s);
    (void)askForCheck(failing);
    // The request comes minutes after the failure, well within the hour, so only the other account
    // is read in the next two minutes.
    engine->scheduleMCPCheck(failing);
    clock.advance(2min);
    EXPECT_THAT(readOrder, ElementsAre(u"failing"_s, u"other"_s));

    // The same account is read without that wait once the user asks, and the successful read
    // clears the error.
    engine->checkNow(failing);
    clock.advance(2min);
    EXPECT_THAT(readOrder, ElementsAre(u"failing"_s, u"other"_s, u"failing"_s));
    EXPECT_EQ(engine->account(failing)->lastError, std::nullopt);
    (void)other;
}

TEST_F(TrackedEngineTest, StartUpSettlesTheChecksThatWerePending)
{
    start();
    const QString answered = track(u"answered"_s);
    const QString unanswered = track(u"unanswered"_s);
    // The three checks are only entered in the journal and not handed to this engine, as if it had
    // quit before taking them up.
    const QString answeredCheck = askForCheck(answered);
    const QString unansweredCheck = askForCheck(unanswered);
    const QString goneCheck = askForCheck(u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s);
    IGTrackedAccount receipted = *engine->account(answered);
    // A receipt saved with the account proves that the check was answered even though the journal
    // still has it open. At the next start its status and result are copied to the journal.
    receipted.mcpReceipt = IGTrackedAccount::MCPReceipt{answeredCheck, IGMCPStatus::baseline, u"Base"_s};
    ASSERT_TRUE(TrackedFolder(folder()).save(receipted));

    start();
    EXPECT_EQ(journal.operation(answeredCheck)->status, IGMCPStatus::baseline);
    EXPECT_EQ(journal.operation(answeredCheck)->result, u"Base"_s);
    // The account of this check does not exist, so it can be neither answered nor repeated; the
    // one without a receipt is queued again.
    EXPECT_EQ(journal.operation(goneCheck)->status, IGMCPStatus::unconfirmed);
    EXPECT_EQ(journal.operation(unansweredCheck)->status, IGMCPStatus::queued);
    EXPECT_THAT(engine->forced(), ElementsAre(unanswered));
}

TEST_F(TrackedEngineTest, AReadReportsItsOutcomeByTheMaturityOfItsLists)
{
    start();
    // Followers are tracked too, so both lists have to mature before a check counts as completed.
    const QString id = track(u"someone"_s, true);
    const QStringList expected{u"Initial baseline created"_s, u"Building baseline"_s, u"Building baseline"_s};
    QStringList results;
    for (int read = 0; read < 3; ++read) {
        const QString check = askForCheck(id);
        engine->scheduleMCPCheck(id);
        runReads();
        results.append(*journal.operation(check)->result);
        // The receipt names the check it answers, which is what a later start relies on.
        EXPECT_EQ(engine->account(id)->mcpReceipt->operationID, check);
    }
    EXPECT_EQ(results, expected) << "the followers list was never read completely";

    // Without the followers only the other list counts, and that one has been read often enough.
    engine->setTrackFollowers(id, false);
    const QString check = askForCheck(id);
    engine->scheduleMCPCheck(id);
    runReads();
    EXPECT_EQ(journal.operation(check)->status, IGMCPStatus::completed);
}

TEST_F(TrackedEngineTest, AFailedSaveIsTriedOnceMoreAndThenReportedToTheJournal)
{
    start();
    const QString id = track(u"someone"_s);
    const QString check = askForCheck(id);
    engine->scheduleMCPCheck(id);
    // A folder in the file's place makes every save of the account fail.
    const QString file = TrackedFolder(folder()).fileOf(id);
    // Swapped while the read is under way: the read itself succeeds and only the saving fails.
    QFile::remove(file);
    writeFile(file + u"/keep"_s, "x");
    runReads();
    EXPECT_EQ(journal.operation(check)->status, IGMCPStatus::failed);
    EXPECT_EQ(journal.operation(check)->result, u"Could not save the check."_s);
    // A result that could not be saved is not kept in memory either, so the account still has no
    // completed read.
    EXPECT_EQ(engine->account(id)->followingReads, std::nullopt);
}

TEST_F(TrackedEngineTest, ANewerGoneOrRenamedMarkIsNotOverwrittenByAStoredProfile)
{
    start();
    const QString id = track(u"someone"_s);
    IGTrackedAccount stored = *engine->account(id);
    const Instant seen = clock.now();
    // All three profiles in the account were last seen at `seen`; the names tell how they compare
    // with the marks put in the directory below.
    for (const char* name : {"older", "newer", "plain"})
        stored.profiles.insert(QString::fromLatin1(name), IGProfile{.username = QString::fromLatin1(name),
                                                                    .fullName = u"From the read"_s,
                                                                    .firstSeen = seen,
                                                                    .lastSeen = seen});
    ASSERT_TRUE(TrackedFolder(folder()).save(stored));
    start();
    // The mark was checked an hour after the read and therefore stands, although its lastSeen is
    // an hour before it: the date of the check decides, not lastSeen.
    directory.upsert(IGProfile{.username = u"older"_s,
                               .unavailable = true,
                               .statusCheckedAt = seen + 1h,
                               .firstSeen = seen,
                               .lastSeen = seen - 1h});
    // This mark has no date of a check, and its other dates lie 2 hours before the read, so the
    // stored profile replaces it.
    directory.upsert(
        IGProfile{.username = u"newer"_s, .renamedTo = u"other"_s, .firstSeen = seen - 2h, .lastSeen = seen - 2h});

    engine->publishProfiles(id, {u"older"_s, u"newer"_s, u"plain"_s});
    EXPECT_EQ(directory.profile(u"older"_s)->fullName, std::nullopt);
    EXPECT_EQ(directory.profile(u"newer"_s)->fullName, u"From the read"_s);
    // The directory had no entry for plain, so the stored profile is simply added.
    EXPECT_EQ(directory.profile(u"plain"_s)->fullName, u"From the read"_s);
}

} // namespace
