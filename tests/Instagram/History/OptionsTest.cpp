/*
 * Checks the import options from several sides: the estimated number of requests and duration, the
 * labels for it, reading and migrating saved settings, applying a date and name to a snapshot, and
 * the JSON form. Texts are compared in English and Portuguese by switching the language setting
 * around each call. Stored values are treated as unreliable input that has to end up within
 * limits, whereas JSON with an unknown or missing required value is refused.
 */
#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/SettingsKeys.h"
#include "Instagram/History/IGImportEstimate.h"
#include "Instagram/History/IGSyncDefaults.h"
#include "support/History/Histories.h"
#include "support/TestHome.h"

#include <QJsonDocument>

namespace {

using Range = IGImportEstimate::Range;

struct OptionsTest : TestHome {
    OptionsTest() { settings.set(Keys::igLanguage, u"en"_s); }

    // Takes a function, not a string, because the language is read when the text is made. English
    // is restored at the end, since other checks compare English alone.
    QString inBoth(const std::function<QString()>& text)
    {
        settings.set(Keys::igLanguage, u"en"_s);
        const QString english = text();
        settings.set(Keys::igLanguage, u"pt"_s);
        const QString portuguese = text();
        settings.set(Keys::igLanguage, u"en"_s);
        return english + u" / "_s + portuguese;
    }
};

Range seconds(double lower, double upper)
{
    return {fromSeconds(lower), fromSeconds(upper)};
}

TEST_F(OptionsTest, EstimatesADownload)
{
    struct Case {
        IGImportScope scope;
        IGImportPace pace;
        int pageSize;
        int longPauseEvery;
        std::optional<qint64> followers;
        std::optional<qint64> following;
        qint64 requests;
        Range duration;
        QString label;
    };
    // Requests are counted per list and rounded up: 1000 followers at 48 a page take 21 and 500
    // followed accounts take 11, together 32. An empty list still costs one. In the last case the
    // following count of −5 does no harm, because the scope leaves that list out.
    const QList<Case> cases{
        {IGImportScope::both, IGImportPace::fast, 48, 25, 1000, 500, 32, seconds(121, 272), u"3–5 min / 3–5 min"_s},
        {IGImportScope::followers,
         IGImportPace::fast,
         48,
         25,
         0,
         {},
         1,
         seconds(7, 19),
         u"Less than 1 min / Menos de 1 min"_s},
        {IGImportScope::both, IGImportPace::relaxed, 12, 10, 10000, 8000, 1501, seconds(19522, 35594),
         u"5 h 26 min to 9 h 54 min / 5 h 26 min a 9 h 54 min"_s},
        {IGImportScope::following,
         IGImportPace::standard,
         24,
         25,
         {},
         300,
         13,
         seconds(79, 175),
         u"2–3 min / 2–3 min"_s},
        // An unknown page size counts as 12, and no pause as a pause after every request.
        {IGImportScope::followers, IGImportPace::fast, 30, 0, 24, -5, 2, seconds(2 + 6 + 8, 6 + 16 + 15),
         u"Less than 1 min / Menos de 1 min"_s},
    };
    for (const Case& test : cases) {
        const IGImportOptions options{
            .scope = test.scope, .pace = test.pace, .pageSize = test.pageSize, .longPauseEvery = test.longPauseEvery};
        const auto estimate = IGImportEstimate::of(options, test.followers, test.following);
        // An assertion, not an expectation, because the lines below dereference the estimate.
        ASSERT_TRUE(estimate) << test.requests;
        EXPECT_EQ(estimate->requests, test.requests);
        EXPECT_EQ(estimate->duration, test.duration) << test.requests;
        // Minutes are rounded up at both ends: 121 s becomes 3 and 272 s becomes 5. From an hour
        // on, hours and minutes are written out: 19522 s is 5 h 25 min 22 s, shown as 5 h 26 min.
        EXPECT_EQ(inBoth([&] { return IGImportEstimate::label(estimate->duration); }), test.label);
    }

    const IGImportOptions following{.scope = IGImportScope::following, .pageSize = 24};
    // A count that the scope needs is missing here, and a known count of the other list doesn't
    // help.
    EXPECT_FALSE(IGImportEstimate::of(following, 300, {}));
    // The default scope covers both lists, so a negative follower count leaves no estimate, even
    // with a valid following count.
    EXPECT_FALSE(IGImportEstimate::of({}, -1, 10));

    // The largest counts stop at the largest figures instead of wrapping round to small ones.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const auto largest = IGImportEstimate::of({.pageSize = 12}, most, most);
    ASSERT_TRUE(largest);
    // The largest value isn't a multiple of 12, so dividing and adding one is the rounded-up page
    // count. Twice that still fits into 64 bits, but the time for so many requests doesn't and
    // stays at the maximum.
    EXPECT_EQ(largest->requests, 2 * (most / 12 + 1));
    EXPECT_EQ(largest->duration, (Range{Duration::max(), Duration::max()}));
}

TEST_F(OptionsTest, LabelsATimeRange)
{
    // 130 s and 170 s both round up to 3 minutes, so one figure is enough. An upper end of 60 s
    // gives "About 1 min", while 59.9 s is still less than a minute. The first range shows its
    // upper end alone and to the second: 1750 s is 29 min 10 s.
    const QList<std::pair<Range, QString>> cases{
        {seconds(900, 1750), u"Up to 29 min 10 s / Até 29 min 10 s"_s},
        {seconds(130, 170), u"About 3 min / Cerca de 3 min"_s},
        {seconds(30, 60), u"About 1 min / Cerca de 1 min"_s},
        {seconds(30, 59.9), u"Less than 1 min / Menos de 1 min"_s},
        {seconds(600, 1800), u"10–30 min / 10–30 min"_s},
        {seconds(1800, 3600), u"30 min to 1 h / 30 min a 1 h"_s},
        {seconds(7200, 10800), u"2 h to 3 h / 2 h a 3 h"_s},
        {seconds(3600, 3900), u"1 h to 1 h 5 min / 1 h a 1 h 5 min"_s},
    };
    for (const auto& [range, label] : cases)
        EXPECT_EQ(inBoth([&] { return IGImportEstimate::label(range); }), label);

    const IGImportEstimate estimate{32, seconds(121, 272)};
    // The elapsed time comes off both ends: 21 s and 172 s are left, rounded up to 1 and 3
    // minutes.
    EXPECT_EQ(estimate.remaining(100s), u"1–3 min");
    // The lower end of 121 s has passed already; 22 s remain of the upper one.
    EXPECT_EQ(estimate.remaining(250s), u"Less than 1 min");
    // At exactly the upper end nothing remains, and the text changes from a time to a notice.
    EXPECT_EQ(inBoth([&] { return estimate.remaining(272s); }),
              u"Taking longer than expected / Levando mais tempo que o previsto");
}

TEST_F(OptionsTest, ReadsTheSavedOptionsWithinTheirLimits)
{
    // Nothing is stored yet, so these are the defaults for saved options. They aren't the struct's
    // own: IGImportOptions starts with a pause every 10 requests, as the JSON test shows, and not
    // 25. The cases below therefore spell out such fields.
    const IGImportOptions fresh = IGSyncDefaults::savedOptions(settings);
    EXPECT_EQ(fresh, (IGImportOptions{.scope = IGImportScope::both,
                                      .pace = IGImportPace::fast,
                                      .pageSize = 48,
                                      .longPauseEvery = 25,
                                      .maxRetries = 3,
                                      .skipDuplicates = true}));

    // Numbers out of range go to the nearest limit: 2 becomes 5 and 99 becomes 40 for the pause,
    // −1 becomes 0 and 7 becomes 3 for the retries. Values that aren't a valid choice or have the
    // wrong type, such as page size 36, "quick" or the string "7", fall back to the default
    // instead.
    const QList<std::pair<QJsonObject, IGImportOptions>> cases{
        {{{u"instagram.import.pauseEvery"_s, 2}, {u"instagram.import.retries"_s, -1}},
         {.pace = IGImportPace::fast, .pageSize = 48, .longPauseEvery = 5, .maxRetries = 0}},
        {{{u"instagram.import.pauseEvery"_s, 99}, {u"instagram.import.retries"_s, 7}},
         {.pace = IGImportPace::fast, .pageSize = 48, .longPauseEvery = 40, .maxRetries = 3}},
        {{{u"instagram.import.pageSize"_s, 36},
          {u"instagram.import.pace"_s, u"quick"_s},
          {u"instagram.import.scope"_s, u"following"_s},
          {u"instagram.import.skipDuplicates"_s, u"no"_s}},
         {.scope = IGImportScope::following, .pace = IGImportPace::fast, .pageSize = 48, .longPauseEvery = 25}},
        {{{u"instagram.import.pageSize"_s, 24},
          {u"instagram.import.pace"_s, u"relaxed"_s},
          {u"instagram.import.skipDuplicates"_s, false},
          {u"instagram.import.pauseEvery"_s, u"7"_s}},
         {.pace = IGImportPace::relaxed, .pageSize = 24, .longPauseEvery = 25, .skipDuplicates = false}},
    };
    for (const auto& [stored, expected] : cases) {
        // Clears what the case before stored; otherwise a key that this case leaves out would keep
        // its old value. The keys are a copy, so removing while looping is fine.
        for (const QString& key : settings.values().keys()) {
            if (key.startsWith(u"instagram."))
                settings.remove(key);
        }
        settings.setValues(stored);
        EXPECT_EQ(IGSyncDefaults::savedOptions(settings), expected) << QJsonDocument(stored).toJson().toStdString();
    }
}

TEST_F(OptionsTest, MovesTheFormerDefaultsOnce)
{
    // These three values are the former defaults, and each is replaced by its present one.
    settings.setValues({{u"instagram.import.pace"_s, u"standard"_s},
                        {u"instagram.import.pageSize"_s, 12},
                        {u"instagram.import.pauseEvery"_s, 10}});
    IGSyncDefaults::migrateIfNeeded(settings);
    EXPECT_EQ(settings.value(u"instagram.import.pace"), u"fast"_s);
    EXPECT_EQ(settings.value(u"instagram.import.pageSize"), 48);
    EXPECT_EQ(settings.value(u"instagram.import.pauseEvery"), 25);
    EXPECT_EQ(settings.value(u"igSyncSpeedMigrated"), true);

    // Choosing "standard" again after the mark is set is the user's own decision, and a second run
    // must not undo it.
    settings.set(IGSyncDefaults::paceKey, u"standard"_s);
    IGSyncDefaults::migrateIfNeeded(settings);
    EXPECT_EQ(settings.value(u"instagram.import.pace"), u"standard"_s);

    Settings other(paths.file(u"other.json"_s));
    // None of these values is a former default, so they count as chosen and stay.
    other.setValues({{u"instagram.import.pace"_s, u"relaxed"_s},
                     {u"instagram.import.pageSize"_s, 24},
                     {u"instagram.import.pauseEvery"_s, 30}});
    const QJsonObject before = other.values();
    IGSyncDefaults::migrateIfNeeded(other);
    QJsonObject after = other.values();
    // take() also removes the mark, so that the rest can be compared with the state before.
    EXPECT_EQ(after.take(u"igSyncSpeedMigrated"), true);
    EXPECT_EQ(after, before);

    Settings empty(paths.file(u"empty.json"_s));
    IGSyncDefaults::migrateIfNeeded(empty);
    // Empty settings get the pace and page size written out, but a key such as retries, which has
    // no former default to replace, isn't added.
    EXPECT_EQ(empty.value(u"instagram.import.pace"), u"fast"_s);
    EXPECT_EQ(empty.value(u"instagram.import.pageSize"), 48);
    EXPECT_FALSE(empty.contains(u"instagram.import.retries"));
}

TEST_F(OptionsTest, AppliesTheUsersDateAndName)
{
    const IGSnapshot snapshot = snapshotOf(march(1), "a");
    // The name is trimmed at both ends. Without a date or an id, the snapshot keeps its own.
    const IGSnapshot named = IGImportOptions{.name = u"  trip \n"_s}.applying(snapshot);
    EXPECT_EQ(named.sourceName, u"trip");
    EXPECT_EQ(named.date, snapshot.date);
    EXPECT_EQ(named.id, snapshot.id);

    const QUuid id = QUuid::createUuid();
    // A name of blanks counts as no name, so the source's name stays. The id passed in replaces
    // the old one, while the time of import is left alone.
    const IGSnapshot dated = IGImportOptions{.customDate = march(5), .name = u"   "_s}.applying(snapshot, id);
    EXPECT_EQ(dated.sourceName, snapshot.sourceName);
    EXPECT_EQ(dated.date, march(5));
    EXPECT_EQ(dated.id, id);
    EXPECT_EQ(dated.importedAt, snapshot.importedAt);
}

TEST_F(OptionsTest, OptionsTravelAsJson)
{
    const IGImportOptions options{.scope = IGImportScope::followers,
                                  .pace = IGImportPace::relaxed,
                                  .pageSize = 24,
                                  .customDate = march(2),
                                  .name = u"x"_s};
    const QByteArray json = Json::encode(options);
    // The text is compared byte by byte, with keys in alphabetical order. The replacements below
    // rely on it: a piece that didn't match would leave the JSON unchanged.
    EXPECT_EQ(json, R"({"customDate":"2026-03-02T12:00:00Z","longPauseEvery":10,"maxRetries":3,"name":"x",)"
                    R"("pace":"relaxed","pageSize":24,"scope":"followers","skipDuplicates":true})");
    EXPECT_EQ(*Json::decode<IGImportOptions>(json), options);
    // The name is required even though it may be blank, and an unknown pace is refused instead of
    // falling back as saved settings do. Only the date may be left out. Each replacement works on
    // a copy, since replace changes the array in place.
    EXPECT_FALSE(Json::decode<IGImportOptions>(QByteArray(json).replace(R"("name":"x",)", "")));
    EXPECT_FALSE(Json::decode<IGImportOptions>(QByteArray(json).replace("relaxed", "slow")));
    EXPECT_TRUE(Json::decode<IGImportOptions>(QByteArray(json).replace(R"("customDate":"2026-03-02T12:00:00Z",)", "")));
}

TEST_F(OptionsTest, NamesTheChoicesInBothLanguages)
{
    // The functions look up the language on each call, so the same value gives both texts.
    EXPECT_EQ(inBoth([] { return titleOf(IGImportScope::followers); }), u"Followers only / Só seguidores");
    EXPECT_EQ(inBoth([] { return detailOf(IGImportScope::following); }),
              u"Accounts you started or stopped following. / Contas que você começou ou deixou de seguir.");
    EXPECT_EQ(inBoth([] { return detailOf(IGImportPace::relaxed); }),
              u"10–18 s between requests / 10–18 s entre requisições");
    EXPECT_EQ(inBoth([] { return titleOf(IGImportSource::api); }), u"Via API / Via API");
    EXPECT_EQ(inBoth([] { return subtitleOf(IGImportSource::files); }),
              u"Recommended for longer imports / Indicado para imports mais demorados");
}

} // namespace
