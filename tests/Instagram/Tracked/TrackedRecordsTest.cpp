#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Instagram/Tracked/IGTrackedAccount.h"
#include "Instagram/Tracked/IGTrackedDiff.h"
#include "Instagram/Tracked/TrackedFolder.h"
#include "support/TestHome.h"

#include <QFileInfo>

using testing::ElementsAre;

namespace {

IGAccount person(const QString& username, std::optional<QString> pk = std::nullopt)
{
    return {username, std::nullopt, std::move(pk)};
}

QStringList namesOf(const QList<IGAccount>& accounts)
{
    QStringList names;
    for (const IGAccount& account : accounts)
        names.append(account.username);
    return names;
}

const QByteArray minimal =
    R"({"addedAt":"2026-03-01T12:00:00Z","events":[],"id":"A","profiles":{},"trackFollowers":false,"username":"ana"})";

QByteArray with(QByteArray json, const QByteArray& from, const QByteArray& to)
{
    return json.replace(from, to);
}

TEST(TrackedRecordsTest, AnEventIdNamesTheKindTheAccountAndTheSecondsExactly)
{
    IGTrackedEvent event{IGTrackedEvent::Kind::followed, u"bob"_s, u"123"_s, at("2024-06-01T12:00:00Z"),
                         at("2024-05-01T12:00:00Z")};
    EXPECT_EQ(event.id(), u"followed|123|1717243200.0"_s);

    IGTrackedEvent other = event;
    other.pk.reset();
    other.kind = IGTrackedEvent::Kind::lostFollower;
    other.date += 250ms;
    EXPECT_EQ(other.id(), u"lostFollower|bob|1717243200.25"_s);

    IGTrackedEvent earlier = event;
    earlier.fromDate = event.date;
    EXPECT_EQ(earlier.id(), event.id());
    EXPECT_NE(earlier, event);
}

TEST(TrackedRecordsTest, TheScheduleFollowsTheIntervalAndHoldsAFailedReadForAnHour)
{
    IGTrackedAccount account{.addedAt = at("2026-03-01T00:00:00Z")};
    EXPECT_EQ(account.automaticCheckDate(24), at("2026-03-01T00:00:00Z"));
    EXPECT_EQ(account.automaticCheckDate(0), std::nullopt);
    account.automaticIntervalHours = 0;
    EXPECT_EQ(account.automaticCheckDate(24), std::nullopt);

    account.automaticIntervalHours.reset();
    account.firstReadNotBefore = at("2026-03-02T00:00:00Z");
    EXPECT_EQ(account.automaticCheckDate(24), at("2026-03-02T00:00:00Z"));

    account.lastCheck = at("2026-03-05T10:00:00Z");
    EXPECT_EQ(account.automaticCheckDate(24), at("2026-03-06T10:00:00Z"));

    account.lastError = IGTrackedError::notFound();
    EXPECT_EQ(account.automaticCheckDate(24), at("2026-03-06T10:00:00Z")) << "without an attempt the base stands";
    account.lastAttempt = at("2026-03-06T09:50:00Z");
    EXPECT_EQ(account.automaticCheckDate(24), at("2026-03-06T10:50:00Z"));
}

TEST(TrackedRecordsTest, EventsSinceIncludeTheBoundInStoredOrder)
{
    IGTrackedAccount account;
    for (const char* date : {"2026-03-09T00:00:00Z", "2026-03-01T00:00:00Z", "2026-03-03T00:00:00Z"})
        account.events.append({.username = QString::fromLatin1(date), .date = at(date), .fromDate = at(date)});
    const auto recent = account.eventsSince(at("2026-03-03T00:00:00Z"));
    ASSERT_EQ(recent.size(), 2);
    EXPECT_EQ(recent[0].date, at("2026-03-09T00:00:00Z"));
    EXPECT_EQ(recent[1].date, at("2026-03-03T00:00:00Z"));
}

TEST(TrackedRecordsTest, AFileIsReadWholeOrNotAtAll)
{
    const struct {
        QByteArray json;
        bool readable;
    } cases[] = {
        {minimal, true},
        {with(minimal, R"("events":[],)", ""), false},
        {with(minimal, R"("profiles":{},)", ""), false},
        {with(
             minimal, R"("events":[])",
             R"("events":[{"date":"2026-03-01T12:00:00Z","fromDate":"2026-03-01T12:00:00Z","kind":"blocked","username":"x"}])"),
         false},
        {with(minimal, R"("addedAt":"2026-03-01T12:00:00Z")", R"("addedAt":"2026-03-01T12:00:00.5Z")"), false},
        {with(minimal, R"("id":"A")", R"("id":"A","pk":null,"extra":[1])"), true},
        {with(minimal, R"("id":"A")", R"("id":"A","mcpReceipt":{"operationID":"o","result":"r","status":"nope"})"),
         false},
        {with(minimal, R"("id":"A")", R"("following":[{"pk":"1"}],"id":"A")"), false},
    };
    for (const auto& [json, readable] : cases)
        EXPECT_EQ(Json::decode<IGTrackedAccount>(json).ok(), readable) << json.toStdString();

    // Absent and null fields are left out on writing, and the keys come sorted.
    const auto account = Json::decode<IGTrackedAccount>(cases[5].json);
    EXPECT_EQ(Json::encode(*account), minimal);
}

using TrackedProblemTest = TestHome;

TEST_F(TrackedProblemTest, TheLastErrorIsToldInTheLanguageOfTheMomentAlsoFromTheWordsOfEarlierFiles)
{
    const struct {
        QByteArray stored;
        QString english;
        QString portuguese;
    } cases[] = {
        {R"("Account not found (username changed, deactivated, or blocked you).")",
         u"Account not found (username changed, deactivated, or blocked you)."_s,
         u"Conta não encontrada (o @ mudou, foi desativada ou te bloqueou)."_s},
        {R"("Conta privada: só dá para ver as listas se você seguir essa conta.")",
         u"Private account: lists are only visible if you follow this account."_s,
         u"Conta privada: só dá para ver as listas se você seguir essa conta."_s},
        {R"("Follows 8,200 accounts: above the 7,500 limit to avoid triggering Instagram rate limits.")",
         u"Follows 8,200 accounts: above the 7,500 limit to avoid triggering Instagram rate limits."_s,
         u"Segue 8,200 contas: acima do limite de 7,500 para não chamar atenção do Instagram."_s},
        {R"("O Instagram respondeu com erro 503: Service unavailable")",
         u"Instagram responded with error 503: Service unavailable"_s,
         u"O Instagram respondeu com erro 503: Service unavailable"_s},
        {R"("Could not stop tracking: Permission denied")", u"Could not stop tracking: Permission denied"_s,
         u"Não foi possível parar de acompanhar: Permission denied"_s},
        {R"("Something that no version says")", u"Something that no version says"_s,
         u"Something that no version says"_s},
        {R"({"kind":"sessionExpired"})", u"Instagram session expired. Please log in again."_s,
         u"A sessão do Instagram expirou. Entre de novo."_s},
        {R"({"kind":"notSaved","text":"No space left on device"})", u"No space left on device"_s,
         u"No space left on device"_s},
    };
    for (const auto& [stored, english, portuguese] : cases) {
        const auto account =
            Json::decode<IGTrackedAccount>(with(minimal, R"("id":"A")", R"("id":"A","lastError":)" + stored));
        ASSERT_TRUE(account.ok()) << stored.toStdString();
        ASSERT_TRUE(account->lastError);
        localization.setLanguage(IGLanguage::en);
        EXPECT_EQ(account->lastError->description(), english);
        localization.setLanguage(IGLanguage::pt);
        EXPECT_EQ(account->lastError->description(), portuguese);

        // Written back in the form of no language, which reads as the same problem.
        const QByteArray written = Json::encode(*account);
        EXPECT_TRUE(written.contains(R"("lastError":{)")) << written.toStdString();
        EXPECT_EQ(Json::decode<IGTrackedAccount>(written)->lastError, account->lastError);
    }
    EXPECT_FALSE(Json::decode<IGTrackedAccount>(with(minimal, R"("id":"A")", R"("id":"A","lastError":{"kind":"x"})")));
}

TEST_F(TrackedProblemTest, TheLastWarningIsToldInTheLanguageOfTheMomentAlsoFromTheWordsOfEarlierFiles)
{
    const struct {
        QByteArray stored;
        QString english;
        QString portuguese;
    } cases[] = {
        {R"("Incomplete read (following: 1,850 of 1,900, followers: above limit of 7,500).")",
         u"Incomplete read (following: 1,850 of 1,900, followers: above limit of 7,500)."_s,
         u"Leitura incompleta (seguindo: 1,850 de 1,900, seguidores: acima do limite de 7,500)."_s},
        {R"("Leitura incompleta (seguidores: 12 de 40).")", u"Incomplete read (followers: 12 of 40)."_s,
         u"Leitura incompleta (seguidores: 12 de 40)."_s},
        {R"("Leitura incompleta (something else).")", u"Leitura incompleta (something else)."_s,
         u"Leitura incompleta (something else)."_s},
    };
    for (const auto& [stored, english, portuguese] : cases) {
        const auto account =
            Json::decode<IGTrackedAccount>(with(minimal, R"("id":"A")", R"("id":"A","lastWarning":)" + stored));
        ASSERT_TRUE(account.ok()) << stored.toStdString();
        ASSERT_TRUE(account->lastWarning);
        localization.setLanguage(IGLanguage::en);
        EXPECT_EQ(account->lastWarning->description(), english);
        localization.setLanguage(IGLanguage::pt);
        EXPECT_EQ(account->lastWarning->description(), portuguese);

        const QByteArray written = Json::encode(*account);
        EXPECT_TRUE(written.contains(R"("lastWarning":{)")) << written.toStdString();
        EXPECT_EQ(Json::decode<IGTrackedAccount>(written)->lastWarning, account->lastWarning);
    }
}

TEST(TrackedRecordsTest, OldFilesGetReadCountsAndLoseEventsFromIncompleteLists)
{
    const IGTrackedEvent event{.username = u"x"_s};
    const struct {
        std::optional<bool> followingComplete;
        std::optional<int> followingReads;
        std::optional<int> expectedReads;
        std::optional<bool> expectedComplete;
        qsizetype expectedEvents;
    } cases[] = {
        {true, std::nullopt, 1, true, 5},
        {std::nullopt, std::nullopt, 0, std::nullopt, 0},
        {std::nullopt, 2, 2, false, 0},
        {true, 2, 2, true, 5},
    };
    for (const auto& [complete, reads, expectedReads, expectedComplete, expectedEvents] : cases) {
        IGTrackedAccount account{.following = QList{person(u"a"_s)},
                                 .followingComplete = complete,
                                 .followingReads = reads,
                                 .events = QList<IGTrackedEvent>(5, event)};
        TrackedFolder::migrate(account);
        EXPECT_EQ(account.followingReads, expectedReads);
        EXPECT_EQ(account.followingComplete, expectedComplete);
        EXPECT_EQ(account.events.size(), expectedEvents);
        EXPECT_EQ(account.followersComplete, std::nullopt);
        if (!reads) {
            EXPECT_EQ(account.followersReads, 0);
        }
    }
}

using TrackedFolderTest = TestHome;

TEST_F(TrackedFolderTest, LoadsNewestFirstSkipsUnreadableFilesAndRewritesOnlyWhatChanged)
{
    const QString folder = paths.file(u"tracked"_s);
    const QByteArray unread = "{not json";
    writeFile(folder + u"/broken.json"_s, unread);
    writeFile(folder + u"/A.json"_s, minimal);
    writeFile(folder + u"/B.json"_s, with(with(minimal, R"("id":"A")", R"("id":"B","junk":1)"), "03-01", "03-05"));
    writeFile(folder + u"/C.json"_s, with(minimal, R"("id":"A")", R"("id":"C")"));
    writeFile(folder + u"/D.JSON"_s, with(minimal, R"("id":"A")", R"("id":"D")"));
    const QDateTime untouched = QFileInfo(folder + u"/A.json"_s).lastModified();
    {
        QFile file(folder + u"/A.json"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(untouched.addSecs(-60), QFileDevice::FileModificationTime));
    }

    const QList<IGTrackedAccount> accounts = TrackedFolder(folder).load();
    QStringList ids;
    for (const IGTrackedAccount& account : accounts)
        ids.append(account.id);
    EXPECT_THAT(ids, ElementsAre(u"B"_s, u"A"_s, u"C"_s));

    EXPECT_EQ(readFile(folder + u"/broken.json"_s), unread);
    EXPECT_EQ(QFileInfo(folder + u"/A.json"_s).lastModified(), untouched.addSecs(-60));
    EXPECT_FALSE(readFile(folder + u"/B.json"_s).contains("junk"));
}

TEST(TrackedDiffTest, AccountsAreKnownByTheirIdElseByTheirName)
{
    const auto [added, removed] = IGTrackedDiff::diff(
        {person(u"old.name"_s, u"1"_s), person(u"plain"_s), person(u"c"_s)},
        {person(u"z"_s), person(u"new.name"_s, u"1"_s), person(u"plain"_s, u"2"_s), person(u"a"_s), person(u"c"_s)});
    EXPECT_THAT(namesOf(added), ElementsAre(u"a"_s, u"plain"_s, u"z"_s));
    EXPECT_THAT(namesOf(removed), ElementsAre(u"plain"_s));

    EXPECT_TRUE(
        IGTrackedDiff::diff({person(u"a"_s), person(u"b"_s)}, {person(u"b"_s), person(u"a"_s)}).added.isEmpty());
}

TEST(TrackedDiffTest, AYoungBaselineOnlyWidensAndAMatureOneReportsConfirmedChanges)
{
    const QList<IGAccount> baseline{person(u"b"_s), person(u"gone"_s), person(u"kept"_s), person(u"renamed"_s, u"9"_s)};
    const QList<IGAccount> current{person(u"new"_s), person(u"b"_s), person(u"now.named"_s, u"9"_s)};

    // No baseline, or one whose count was reset: the read is taken as it came.
    for (const int reads : {0, 5}) {
        const auto first = IGTrackedDiff::reconcile(reads ? std::nullopt : std::optional(baseline), reads, current,
                                                    QList<IGAccount>{}, 2);
        EXPECT_THAT(namesOf(first.baseline), ElementsAre(u"new"_s, u"b"_s, u"now.named"_s));
        EXPECT_EQ(first.reads, 1);
        EXPECT_TRUE(first.added.isEmpty() && first.removed.isEmpty());
    }

    const auto young = IGTrackedDiff::reconcile(baseline, 1, current, std::nullopt, 2);
    EXPECT_THAT(namesOf(young.baseline), ElementsAre(u"b"_s, u"gone"_s, u"kept"_s, u"new"_s, u"now.named"_s));
    EXPECT_TRUE(young.added.isEmpty() && young.removed.isEmpty());
    EXPECT_EQ(young.reads, 2);

    const auto unconfirmed = IGTrackedDiff::reconcile(baseline, 2, current, std::nullopt, 2);
    EXPECT_THAT(namesOf(unconfirmed.added), ElementsAre(u"new"_s));
    EXPECT_TRUE(unconfirmed.removed.isEmpty());
    EXPECT_EQ(unconfirmed.baseline.size(), 5);

    const auto confirmed = IGTrackedDiff::reconcile(baseline, 2, current, QList{person(u"kept"_s)}, 2);
    EXPECT_THAT(namesOf(confirmed.removed), ElementsAre(u"gone"_s));
    EXPECT_THAT(namesOf(confirmed.baseline), ElementsAre(u"b"_s, u"kept"_s, u"new"_s, u"now.named"_s));
    EXPECT_EQ(confirmed.reads, 3);
}

TEST(TrackedDiffTest, TheAccountReadLastWinsWithinARead)
{
    const auto merged = IGTrackedDiff::reconcile(
        QList{person(u"a"_s, u"1"_s)}, 1, {person(u"first"_s, u"1"_s), person(u"second"_s, u"1"_s)}, std::nullopt, 2);
    EXPECT_THAT(namesOf(merged.baseline), ElementsAre(u"second"_s));
}

} // namespace
