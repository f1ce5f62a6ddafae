#include "Instagram/Photos/IGHDPhotos.h"
#include "Instagram/Photos/IGPhotoProbe.h"
#include "Platform/HttpClient.h"
#include "support/Service/StandInPhotoPages.h"
#include "support/Service/WebTest.h"

namespace {

using Carrier = StandInPhotoPages::Carrier;

struct PhotoProbeTest : WebTest {
    PhotoProbeTest()
    {
        ana.fullName = u"Ana Lima"_s;
        // Naming the account creates it. Her username ends in "ana", so a search for part of a
        // handle would mix the two up.
        standIn.accounts[u"mariana"_s];
    }

    StandInPhotoPages& pages() { return standIn.state<StandInPhotoPages>(); }

    std::optional<QUrl> probe(const QString& username) { return clock.await(prober.hdURL(username, {})); }

    /// The next visit of `path` gets this page instead of the usual one.
    void serveAnaPage(const QString& body, const QByteArray& path = "/ana/")
    {
        standIn.script(path, {Reply::html(u"<!doctype html><html><body>%1</body></html>"_s.arg(body))});
    }

    static QString dataScript(const QString& json)
    {
        return uR"(<script type="application/json">%1</script>)"_s.arg(json);
    }

    StandInAccount& ana = standIn.accounts[u"ana"_s];
    HttpClient http{clock};
    IGPhotoProbe prober{web, clock, log};
    IGHDPhotos photos{prober, http};
};

TEST_F(PhotoProbeTest, FindsTheFullSizePhotoInEachKindOfTheSitesAnswers)
{
    for (const Carrier carrier : {Carrier::embedded, Carrier::fetch, Carrier::request}) {
        SCOPED_TRACE(int(carrier));
        pages().carrier = carrier;
        const auto url = probe(u"ana"_s);
        // The answer wrote "\/" and "\u0026"; the address has plain ones.
        ASSERT_TRUE(url);
        EXPECT_EQ(url->toString(), hdPhotoUrl(standIn, ana));
        EXPECT_FALSE(prober.busy());
    }
    // Three entries, one for each carrier, show that the photo came from the site's answer and not
    // from the picture in the header.
    EXPECT_EQ(logText().count(u"FOTO HD @ana → ok (resposta do site)"_s), 3);
}

TEST_F(PhotoProbeTest, DownloadsThePhotoWithoutCookiesOnceAndKeepsIt)
{
    pages().carrier = Carrier::embedded;
    const QImage image = clock.await(photos.image(u"ana"_s, {}));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1080, 1080));

    const auto downloads = standIn.requests("/photos/s1080x1080/");
    ASSERT_EQ(downloads.size(), 1);
    EXPECT_FALSE(downloads[0].headers.first("Cookie"));
    EXPECT_EQ(downloads[0].headers.first("User-Agent"), ServiceAddress::userAgent().toUtf8());

    // Answered from memory, also while the probe works for someone else.
    auto other = prober.hdURL(u"mariana"_s, {});
    // The prober is taken, so only memory can answer for ana now; the single visit of her page
    // confirms it.
    EXPECT_TRUE(prober.busy());
    EXPECT_EQ(clock.await(photos.image(u"ana"_s, {})), image);
    EXPECT_EQ(standIn.requests("/ana/").size(), 1);
    (void)clock.await(std::move(other));
}

TEST_F(PhotoProbeTest, OneProbeRunsAtATimeAndARequestForTheSameNameWaitsForIt)
{
    pages().carrier = Carrier::fetch;
    // None of the three is awaited before the next is made. The first starts the probe, the second
    // joins it, and the one for another name comes back empty at once instead of queueing, with no
    // visit and no log entry.
    auto first = photos.image(u"ana"_s, {});
    auto same = photos.image(u"ana"_s, {});
    auto other = photos.image(u"mariana"_s, {});
    EXPECT_TRUE(clock.await(std::move(other)).isNull());

    const QImage image = clock.await(std::move(first));
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(clock.await(std::move(same)), image);
    EXPECT_EQ(standIn.requests("/ana/").size(), 1);
    EXPECT_TRUE(standIn.requests("/mariana/").isEmpty());
    EXPECT_FALSE(logText().contains(u"@mariana"_s));
}

TEST_F(PhotoProbeTest, TakesTheHeadersPictureOnlyWhenNoAnswerNamesThePersonSoon)
{
    pages().headerImage = true;
    const auto url = probe(u"ana"_s);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toString(), standIn.photoUrl(ana));
    EXPECT_TRUE(logText().contains(u"FOTO HD @ana → ok (imagem do cabeçalho)"_s));

    // The site's answer arrives while the probe gives it its moment.
    pages().carrier = Carrier::fetch;
    const Completion<> release;
    // The answer is held back until `release`, so the probe first sees the picture alone and goes
    // into its grace wait.
    standIn.script("/graphql/query/",
                   {Reply::Held{release, HttpResponse::make(200, "application/json", hdPhotoAnswer(standIn, ana))}});
    auto task = prober.hdURL(u"ana"_s, {});
    ASSERT_TRUE(waitUntil([&] { return clock.nextIdleWait().has_value(); }));
    ASSERT_EQ(clock.nextIdleWait(), IGPhotoProbe::graceForAnswer); // the header's picture was found at once
    release.resolve();
    // The released answer has to reach the page before the grace runs out, or the header's picture
    // could win.
    ASSERT_TRUE(waitUntil([&] {
        const auto seen = clock.await(prober.page().call(u"return window.__mireloPics.length"_s, {}, {}));
        return seen && seen->toInt() == 1;
    }));
    const auto answered = clock.await(std::move(task));
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->toString(), hdPhotoUrl(standIn, ana));
}

TEST_F(PhotoProbeTest, MatchesAWholeHandleWithoutRegardToCase)
{
    // The handle must stand whole next to wording for a profile picture. A dot that ends the text
    // may follow it, but in "ana.lima" the dot belongs to a longer handle. "A photo of ana" has
    // the handle without that wording.
    const struct {
        QString alt;
        bool isAna;
    } cases[] = {
        {u"ANA's Profile Picture"_s, true},
        {u"Foto do perfil de ana."_s, true},
        {u"mariana's profile picture"_s, false},
        {u"ana.lima's profile picture"_s, false},
        {u"A photo of ana"_s, false},
    };
    for (const auto& [alt, isAna] : cases) {
        SCOPED_TRACE(alt);
        serveAnaPage(uR"(<img alt="%1" src="%2">)"_s.arg(alt, standIn.photoUrl(ana)));
        EXPECT_EQ(probe(u"ana"_s).has_value(), isAna);
    }
}

TEST_F(PhotoProbeTest, PrefersTheEntryWhoseFirstNameIsThePerson)
{
    const QString far = QString(4100, u' ');
    const QString suggested =
        uR"({"username":"mariana","hd_profile_pic_url_info":{"url":"https:\/\/cdn.example\/mariana.jpg"},"by":{"username":"ana"}})"_s;
    const QString own = uR"({"username":"ana","hd_profile_pic_url_info":{"url":"https:\/\/cdn.example\/ana.jpg"}})"_s;

    // Page and request say "Ana" while the data says "ana", so the match ignores case.
    serveAnaPage(dataScript(u"[%1]"_s.arg(suggested)), "/Ana/");
    EXPECT_EQ(probe(u"Ana"_s), QUrl(u"https://cdn.example/mariana.jpg"_s)); // the only one that names her
    serveAnaPage(dataScript(u"[%1,\"%2\",%3]"_s.arg(suggested, far, own)), "/Ana/");
    // Her own entry wins though it comes second: the other one starts with mariana and names ana
    // further in.
    EXPECT_EQ(probe(u"Ana"_s), QUrl(u"https://cdn.example/ana.jpg"_s));
}

TEST_F(PhotoProbeTest, GivesUpAfterTwelveSecondsOnAPageWithoutThePhoto)
{
    const Instant start = clock.now();
    // No such account: the site's error page still counts as loaded, and is searched.
    EXPECT_FALSE(probe(u"nobody.here"_s));
    EXPECT_GE(clock.now() - start, IGPhotoProbe::pollFor);
    // The polling searches the loaded page again and again; it does not load it anew.
    EXPECT_EQ(standIn.requests("/nobody.here/").size(), 1);
    EXPECT_TRUE(logText().contains(u"FOTO HD @nobody.here → não achei na página"_s));
    EXPECT_FALSE(prober.busy());
}

TEST_F(PhotoProbeTest, AnAddressThatDoesNotParseIsNotFound)
{
    // The entry does match ana, so the address has to be parsed before success is logged.
    serveAnaPage(dataScript(uR"({"username":"ana","hd_profile_pic_url_info":{"url":"not an address"}})"_s));
    EXPECT_FALSE(probe(u"ana"_s));
    EXPECT_TRUE(logText().contains(u"FOTO HD @ana → não achei na página"_s));
    EXPECT_FALSE(logText().contains(u"→ ok"_s));
}

TEST_F(PhotoProbeTest, AFailedLoadOrDownloadGivesNothingAndIsTriedAgain)
{
    standIn.script("/ana/", {Reply::Reset(), Reply::Reset()});
    EXPECT_FALSE(probe(u"ana"_s));
    EXPECT_FALSE(prober.busy());
    // A page that failed to load leaves no entry, unlike one that loaded without the photo.
    EXPECT_TRUE(logText().isEmpty());

    pages().carrier = Carrier::embedded;
    for (const int status : {304, 404, 500}) {
        SCOPED_TRACE(status);
        standIn.script("/photos/s1080x1080/", {HttpResponse::make(status)});
        EXPECT_TRUE(clock.await(photos.image(u"ana"_s, {})).isNull());
        EXPECT_TRUE(photos.cached(u"ana"_s).isNull());
    }
    standIn.script("/photos/s1080x1080/", {HttpResponse::make(200, "image/jpeg", "not a picture")});
    EXPECT_TRUE(clock.await(photos.image(u"ana"_s, {})).isNull());
    // The scripted reply is used up, and this second try succeeds because a failure is not
    // remembered.
    EXPECT_FALSE(clock.await(photos.image(u"ana"_s, {})).isNull());
}

TEST_F(PhotoProbeTest, KeepsPhotosWithinItsLimitOfBytes)
{
    pages().carrier = Carrier::embedded;
    // Room for one photo of 1080 × 1080 and a half.
    IGHDPhotos small{prober, http, 1080 * 1080 * 6};
    ASSERT_FALSE(clock.await(small.image(u"ana"_s, {})).isNull());
    ASSERT_FALSE(clock.await(small.image(u"mariana"_s, {})).isNull());
    EXPECT_TRUE(small.cached(u"ana"_s).isNull());
    EXPECT_FALSE(small.cached(u"mariana"_s).isNull());
}

TEST_F(PhotoProbeTest, AnAbandonedRequestLetsTheProbeFinishButDownloadsNothing)
{
    pages().carrier = Carrier::embedded;
    std::stop_source stop;
    auto task = photos.image(u"ana"_s, stop.get_token());
    ASSERT_TRUE(prober.busy());
    stop.request_stop();
    // The stop ends the caller's wait, not the probe: it stays busy, finishes and logs its result,
    // but the download after it is not started.
    EXPECT_THROW(clock.await(std::move(task)), Cancelled);
    EXPECT_TRUE(prober.busy());
    ASSERT_TRUE(clock.runUntil([&] { return !prober.busy(); }));
    EXPECT_TRUE(logText().contains(u"→ ok"_s));
    EXPECT_TRUE(standIn.requests("/photos/s1080x1080/").isEmpty());
    EXPECT_TRUE(photos.cached(u"ana"_s).isNull());
}

} // namespace
