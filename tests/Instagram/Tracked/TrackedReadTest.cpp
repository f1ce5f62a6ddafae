#include "Instagram/Tracked/TrackedFolder.h"
#include "TrackedFixture.h"

#include <QJsonArray>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

QStringList namesOf(const std::optional<QList<IGAccount>>& accounts)
{
    QStringList names;
    for (const IGAccount& account : accounts.value_or(QList<IGAccount>()))
        names.append(account.username);
    return names;
}

/// One page of `count` invented accounts, without a next page.
HttpResponse crowd(int count)
{
    QJsonArray users;
    for (int number = 1; number <= count; ++number)
        users.append(
            QJsonObject{{u"pk"_s, QString::number(900000 + number)}, {u"username"_s, u"crowd%1"_s.arg(number)}});
    return Reply::json({{u"users"_s, users}, {u"status"_s, u"ok"_s}});
}

struct TrackedReadTest : TrackedTest {
    TrackedReadTest()
    {
        for (const char* name : {"ana", "bia", "caio", "duda", "enzo"})
            StandInAccounts::follow(star, standIn.accounts[QString::fromLatin1(name)]);
        make();
    }

    std::optional<IGMCPOperation> operation(const QString& id) const { return journal.operation(id); }

    StandInAccount& star = standIn.accounts[u"star.one"_s];
};

TEST_F(TrackedReadTest, ABaselineMaturesBeforeConfirmedChangesBecomeEvents)
{
    StandInAccounts::follow(star, standIn.accounts[u"zoe"_s]);
    QList<IGTrackedChanges> announced;
    QObject::connect(engine.get(), &IGTrackedSync::readSaved,
                     [&announced](const IGTrackedChanges& changes) { announced.append(changes); });
    const QString id = track(u"  @Star.One "_s);

    const QString first = askForCheck(id);
    const IGTrackedAccount& created = read(id);
    EXPECT_EQ(created.pk, star.id);
    EXPECT_EQ(created.followingReads, 1);
    EXPECT_THAT(namesOf(created.following), ElementsAre(u"ana"_s, u"bia"_s, u"caio"_s, u"duda"_s, u"enzo"_s, u"zoe"_s));
    EXPECT_TRUE(created.events.isEmpty());
    EXPECT_EQ(operation(first)->status, IGMCPStatus::baseline);
    EXPECT_EQ(operation(first)->result, u"Initial baseline created"_s);
    EXPECT_EQ(created.mcpReceipt->operationID, first);
    EXPECT_THAT(logText().toStdString(), HasSubstr("leitura 1 (base amadurecendo, sem eventos)"));

    // While the baseline is young, a newcomer joins it unreported and a missing account stays in it.
    StandInAccounts::unfollow(star, standIn.accounts[u"zoe"_s]);
    StandInAccounts::follow(star, standIn.accounts[u"fabi"_s]);
    clock.advance(1h);
    const Instant secondRead = std::chrono::floor<std::chrono::seconds>(clock.now());
    const IGTrackedAccount& widened = read(id);
    EXPECT_EQ(widened.followingReads, 2);
    EXPECT_TRUE(widened.events.isEmpty());
    EXPECT_EQ(widened.following->size(), 7);

    StandInAccounts::unfollow(star, standIn.accounts[u"ana"_s]);
    StandInAccounts::follow(star, standIn.accounts[u"gil"_s]);
    clock.advance(1h);
    standIn.forgetRequests();
    const QString third = askForCheck(id);
    const IGTrackedAccount& mature = read(id);
    ASSERT_EQ(mature.events.size(), 3);
    EXPECT_EQ(mature.events[0].username, u"ana"_s);
    EXPECT_EQ(mature.events[0].kind, IGTrackedEvent::Kind::unfollowed);
    EXPECT_EQ(mature.events[1].username, u"gil"_s);
    EXPECT_EQ(mature.events[1].kind, IGTrackedEvent::Kind::followed);
    EXPECT_EQ(mature.events[2].username, u"zoe"_s);
    EXPECT_EQ(mature.events[2].kind, IGTrackedEvent::Kind::unfollowed);
    EXPECT_GE(mature.events[0].fromDate, secondRead);
    EXPECT_EQ(mature.events[0].date, *mature.lastCheck);
    EXPECT_THAT(namesOf(mature.following), ElementsAre(u"bia"_s, u"caio"_s, u"duda"_s, u"enzo"_s, u"fabi"_s, u"gil"_s));
    EXPECT_EQ(operation(third)->status, IGMCPStatus::completed);
    // Each pass of both reads asked for the list once, the confirming read under its own label.
    EXPECT_EQ(standIn.requests("/following/").size(), 4);
    EXPECT_THAT(logText().toStdString(), HasSubstr("Following (recheck) passada 2"));

    ASSERT_EQ(announced.size(), 3);
    EXPECT_THAT(announced.last().followed, ElementsAre(u"gil"_s));
    EXPECT_THAT(announced.last().unfollowed, ElementsAre(u"ana"_s, u"zoe"_s));

    // What was saved is what the next start loads, ids included.
    const auto reloaded = TrackedFolder(folder()).load();
    ASSERT_EQ(reloaded.size(), 1);
    EXPECT_EQ(reloaded[0].events, mature.events);
    EXPECT_EQ(reloaded[0].events[2].id(), mature.events[2].id());
}

TEST_F(TrackedReadTest, FollowersSwitchedOffDuringTheReadAreNotSaved)
{
    StandInAccounts::follow(standIn.accounts[u"fan"_s], star);
    const QString id = track(u"star.one"_s, true);
    QObject::connect(engine.get(), &IGTrackedSync::stateChanged, [this, &id] {
        if (engine->status().startsWith(u"Pause between lists"))
            engine->setTrackFollowers(id, false);
    });

    const IGTrackedAccount& saved = read(id);
    EXPECT_FALSE(saved.trackFollowers);
    EXPECT_EQ(saved.followers, std::nullopt);
    EXPECT_EQ(saved.followersAt, std::nullopt);
    EXPECT_EQ(saved.followingReads, 1);
    EXPECT_EQ(saved.lastWarning, std::nullopt);
    EXPECT_FALSE(readFile(TrackedFolder(folder()).fileOf(id)).contains("\"followers\""));
}

TEST_F(TrackedReadTest, AFollowersListPastTheLimitIsAGapButAFollowingListPastItFails)
{
    StandInAccounts::follow(standIn.accounts[u"fan"_s], star);
    const QString id = track(u"star.one"_s, true);
    standIn.script("/followers/", {crowd(7501)});
    const IGTrackedAccount& saved = read(id);
    EXPECT_EQ(saved.lastError, std::nullopt);
    EXPECT_EQ(saved.followingReads, 1);
    EXPECT_EQ(saved.followers, std::nullopt);
    ASSERT_TRUE(saved.lastWarning);
    EXPECT_EQ(saved.lastWarning->description(), u"Incomplete read (followers: above limit of 7,500)."_s);

    standIn.script("/following/", {crowd(7501)});
    clock.advance(1h);
    const Instant failedAt = clock.now();
    const IGTrackedAccount& failed = read(id);
    EXPECT_EQ(failed.lastError, IGTrackedProblem(IGTrackedError::tooBig(7501)));
    EXPECT_THAT(failed.lastError->description().toStdString(),
                HasSubstr("Follows 7,501 accounts: above the 7,500 limit"));
    EXPECT_GE(*failed.lastCheck, failedAt);
    EXPECT_EQ(failed.following->size(), 5) << "the stored list stays";
}

TEST_F(TrackedReadTest, KeepsEveryDigitOfNumericCursorsAndIds)
{
    const QString id = track(u"star.one"_s);
    standIn.script("/following/",
                   {Reply::jsonText(R"({"users":[{"pk":1234567890123456789012345,"username":"far.one"},)"
                                    R"({"pk":12345678901234567,"username":"far.two"},{"pk":3,"username":"caio"}],)"
                                    R"("next_max_id":12345678901234567,"status":"ok"})"),
                    Reply::jsonText(R"({"users":[{"pk":4,"username":"duda"},{"pk":5,"username":"enzo"}],)"
                                    R"("next_max_id":1234567890123456789012345,"status":"ok"})"),
                    Reply::jsonText(R"({"users":[],"status":"ok"})")});
    // Names that the later passes, answered as usual, do not serve again with other ids.
    const IGTrackedAccount& saved = read(id);
    ASSERT_EQ(saved.lastError, std::nullopt);

    QStringList targets;
    for (const StandInRequest& request : standIn.requests("/following/"))
        targets.append(QString::fromLatin1(request.target));
    ASSERT_GE(targets.size(), 3);
    EXPECT_THAT(targets[1].toStdString(), testing::EndsWith("&max_id=12345678901234567"));
    EXPECT_THAT(targets[2].toStdString(), testing::EndsWith("&max_id=1234567890123456789012345"));
    ASSERT_TRUE(saved.following);
    QStringList ids;
    for (const IGAccount& account : *saved.following)
        ids.append(account.pk.value_or(QString()));
    EXPECT_THAT(ids, testing::IsSupersetOf({u"1234567890123456789012345"_s, u"12345678901234567"_s}));
}

TEST_F(TrackedReadTest, AnOutageIsNotTakenForAMissingAccount)
{
    const QString id = track(u"star.one"_s);
    for (const QByteArray path : {"/topsearch/", "/users/search/", "/web_profile_info/"})
        standIn.script(path, {Reply::failure(503, u"Service unavailable"_s)});
    EXPECT_EQ(read(id).lastError, IGTrackedProblem(IGDirectError::http(503, u"Service unavailable"_s)));

    // One endpoint that answers without the account makes it a missing one.
    for (const QByteArray path : {"/topsearch/", "/web_profile_info/"})
        standIn.script(path, {Reply::failure(500, u"Oops"_s)});
    standIn.script("/users/search/", {Reply::json({{u"users"_s, QJsonArray()}})});
    clock.advance(1h);
    EXPECT_EQ(read(id).lastError, IGTrackedProblem(IGTrackedError::notFound()));
    EXPECT_THAT(logText().toStdString(), HasSubstr("@star.one: users/search não achou"));
}

TEST_F(TrackedReadTest, SlowDownAnswersAreWaitedOutAndThreeInARowStartACoolDown)
{
    const QString id = track(u"star.one"_s);
    QStringList statuses;
    QObject::connect(engine.get(), &IGTrackedSync::stateChanged,
                     [this, &statuses] { statuses.append(engine->status()); });
    standIn.script("/following/", {Reply::tooManyRequests(), Reply::tooManyRequests()});
    const Duration before = clock.uptime();
    const IGTrackedAccount& saved = read(id);
    EXPECT_EQ(saved.lastError, std::nullopt);
    EXPECT_GE(clock.uptime() - before, 270s);
    EXPECT_EQ(engine->requestsToday(), 5) << "the profile, three answers for the first page and the second pass";
    EXPECT_TRUE(std::ranges::any_of(statuses, [](const QString& status) {
        return status.startsWith(u"Instagram asked to slow down. Waiting 1") && status.endsWith(u" s…");
    }));

    standIn.script("/following/", {Reply::tooManyRequests(), Reply::tooManyRequests(), Reply::tooManyRequests()});
    clock.advance(1h);
    const IGTrackedAccount& limited = read(id);
    EXPECT_EQ(limited.lastError,
              IGTrackedProblem(IGDirectError::rateLimited(u"429 Please wait a few minutes before you try again."_s)));
    ASSERT_TRUE(engine->coolDownUntil());
    EXPECT_GE(*engine->coolDownUntil(), clock.now() + 2h);

    engine->checkNow(id);
    EXPECT_EQ(engine->runningID(), std::nullopt) << "no read starts while cooling down";
}

TEST_F(TrackedReadTest, AReadTooBigForAWholeDaysBudgetFailsInsteadOfWaitingForever)
{
    for (StandInAccount* account : standIn.accounts.addMany(u"p"_s, 1300))
        StandInAccounts::follow(star, *account);
    engine->setPace(IGTrackedPace::careful);
    engine->setDailyLimit(100);
    const QString id = track(u"star.one"_s);

    const QString first = askForCheck(id);
    const IGTrackedAccount& failed = read(id);
    EXPECT_EQ(engine->requestsToday(), 100);
    EXPECT_EQ(failed.lastError, IGTrackedProblem(IGTrackedError::dailyLimit()));
    EXPECT_TRUE(failed.lastCheck);
    EXPECT_EQ(operation(first)->status, IGMCPStatus::failed);
    EXPECT_EQ(operation(first)->result, IGTrackedError::dailyLimit().errorDescription());

    // A read that began with part of the day spent waits for the next day instead.
    engine->setDailyLimit(200);
    const QString second = askForCheck(id);
    const IGTrackedAccount& waiting = read(id);
    EXPECT_EQ(engine->requestsToday(), 200);
    EXPECT_EQ(waiting.lastCheck, failed.lastCheck);
    EXPECT_EQ(operation(second)->status, IGMCPStatus::queued);
    EXPECT_EQ(operation(second)->result, u"Waiting for daily limit"_s);
    EXPECT_THAT(engine->forced(), ElementsAre(id));
}

TEST_F(TrackedReadTest, APrivateAccountKeepsWhatItsProfileTold)
{
    star.isPrivate = true;
    star.fullName = u"Star One"_s;
    const QString id = track(u"https://127.0.0.1/Star.One/?hl=en"_s);
    const IGTrackedAccount& refused = read(id);
    EXPECT_EQ(refused.lastError, IGTrackedProblem(IGTrackedError::privateAccount()));
    EXPECT_EQ(refused.pk, star.id);
    EXPECT_EQ(refused.fullName, u"Star One"_s);
    EXPECT_EQ(refused.isPrivate, true);
    EXPECT_EQ(refused.following, std::nullopt);

    // Once the user follows it, it is read.
    StandInAccounts::follow(standIn.accounts.me(), star);
    clock.advance(1h);
    EXPECT_EQ(read(id).following->size(), 5);
}

TEST_F(TrackedReadTest, WithoutASessionNothingIsAskedAndTheLookupIsLetGo)
{
    bool lookupBusy = false;
    int lookupKicks = 0;
    engine->setNeighbours({.ownDownloadRunning = [] { return false; },
                           .lookupBusy = [&lookupBusy] { return lookupBusy; },
                           .setLookupBusy = [&lookupBusy](bool busy) { lookupBusy = busy; },
                           .kickLookup = [&lookupKicks] { ++lookupKicks; }});
    const QString id = track(u"star.one"_s);
    EXPECT_EQ(read(id).followingReads, 1);
    EXPECT_FALSE(lookupBusy);
    EXPECT_EQ(lookupKicks, 1);

    clock.await(web.logout({}));
    standIn.forgetRequests();
    clock.advance(1h);
    const IGTrackedAccount& failed = read(id);
    EXPECT_EQ(failed.lastError, IGTrackedProblem(IGDirectError::notLoggedIn()));
    EXPECT_TRUE(standIn.requests().isEmpty());
    EXPECT_FALSE(lookupBusy);

    // A mark that someone else set stays.
    lookupBusy = true;
    clock.advance(1h);
    (void)read(id);
    EXPECT_TRUE(lookupBusy);
    EXPECT_EQ(lookupKicks, 2);
}

TEST_F(TrackedReadTest, ALostSessionLoadsThePageAgainAtTheNextRead)
{
    const QString id = track(u"star.one"_s);
    standIn.script("/following/", {Reply::loginRequired()});
    EXPECT_EQ(read(id).lastError, IGTrackedProblem(IGDirectError::sessionExpired()));
    standIn.forgetRequests();
    clock.advance(1h);
    EXPECT_EQ(read(id).lastError, std::nullopt);
    const auto pages = standIn.requests();
    EXPECT_TRUE(std::ranges::any_of(pages, [](const StandInRequest& request) { return request.path() == "/"; }));
}

} // namespace
