#include "Views/Harness/ViewTest.h"
#include "Views/QuickLook/IGProfilePreviewModel.h"
#include "support/Service/StandInService.h"
#include "support/Service/WebTest.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWebEngineLoadingInfo>

namespace {

/// The profile browser in a window, over the stand-in service, logged in.
struct ProfilePreviewTest : ViewTest {
    ProfilePreviewTest()
    {
        service = standIn.address();
        StandInAccount& ana = standIn.accounts[u"ana"_s];
        ana.fullName = u"Ana Lima"_s;
        ana.biography = u"Film cameras and long walks."_s;
        ana.following = {u"bia"_s};
        // bia is the account whose page the link test and the replaced-load test move on to from
        // ana's.
        standIn.accounts[u"bia"_s].fullName = u"Bia Souza"_s;
    }

    // The pointer is only borrowed: it is dropped here before the base class is torn down, and the
    // item is not deleted.
    ~ProfilePreviewTest() override { m_preview = nullptr; }

    // Shows a new preview and remembers it, so after a second call in one test model() and item()
    // speak of the newer one. The name goes into the QML source unescaped, so it must hold no
    // quote or backslash. Callers stop on a null result, since the helpers below would dereference
    // it.
    QQuickItem* open(const QString& username)
    {
        m_preview = show(uR"(
            import Quenlith.QuickLook
            IGProfilePreview { username: "%1"; width: 420; height: 520 }
        )"_s.arg(username));
        return m_preview;
    }

    // Read from the item's property on each call, so it follows the preview on show. Neither
    // pointer is checked: call it only after open() has returned an item.
    IGProfilePreviewModel& model() { return *m_preview->property("model").value<IGProfilePreviewModel*>(); }
    // The result of find() is dereferenced unchecked, so ask only for names that the preview holds
    // at that moment.
    QQuickItem& item(const QString& name) { return *find(m_preview, name); }

    /// Real time: the page loads in the web engine's own processes.
    [[nodiscard]] bool loaded()
    {
        // A load that failed is not told apart here, so callers check failed() themselves.
        return waitUntil([this] { return !model().isLoading() && model().progress() >= 1; });
    }

    void click(const QString& name)
    {
        QQuickItem& target = item(name);
        // The click needs window coordinates, so the item's middle is mapped to the scene first:
        // for an item of 40 by 20 that is its own point (20, 10).
        QTest::mouseClick(&window(), Qt::LeftButton, {},
                          target.mapToScene(QPointF(target.width() / 2, target.height() / 2)).toPoint());
        settle(std::chrono::milliseconds(30));
    }

    /// The middle of the element that `selector` finds in the page, in the window, as the page is laid out now.
    QPoint inPage(const QString& selector)
    {
        QQuickItem& page = item(u"preview-page"_s);
        // Each answer has a mark of its own, so that a later question is not answered by an earlier title.
        const QString mark = u"at%1"_s.arg(++m_questions);
        // The call below takes no callback, so the script leaves its answer in the document's
        // title: the third question, about an element whose middle is at (120, 48), sets "at3 120
        // 48". The selector stands inside a single-quoted JavaScript string and must hold no
        // single quote itself.
        const QString script =
            u"(() => { const r = document.querySelector('%1').getBoundingClientRect();"
            " document.title = '%2 ' + Math.round(r.x + r.width / 2) + ' ' + Math.round(r.y + r.height / 2); })()"_s
                .arg(selector, mark);
        QMetaObject::invokeMethod(&page, "runJavaScript", Q_ARG(QString, script));
        // The title comes back from the engine some time later, so it is waited for. The space
        // after the mark keeps "at1" from matching "at10 ...". This is an EXPECT because ASSERT
        // cannot be used in a function that returns a value; if the wait fails, the missing parts
        // below read as 0.
        EXPECT_TRUE(waitUntil([&] { return page.property("title").toString().startsWith(mark + u' '); }));
        const QStringList at = page.property("title").toString().split(u' ');
        // The script's numbers count from the top left of the page's visible part, so they serve
        // as the item's own coordinates as long as the page is not zoomed.
        return page.mapToScene(QPointF(at.value(1).toDouble(), at.value(2).toDouble())).toPoint();
    }

    // Takes the same clock that the tests advance, and is built before the constructor's body asks
    // for its address.
    StandInService standIn{clock};

private:
    QQuickItem* m_preview = nullptr;
    int m_questions = 0;
};

TEST_F(ProfilePreviewTest, OpensTheProfileInTheSharedSessionAndGoesBackAfterALink)
{
    // The session must be in place before the page is asked for, as the request is checked for its
    // viewer below.
    logIn(services().web, standIn, clock);
    ASSERT_TRUE(open(u"ana"_s));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(model().failed(), u"");
    EXPECT_EQ(model().currentUrl().path(), u"/ana/");
    const QList<StandInRequest> requests = standIn.requests("/ana/");
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_TRUE(requests.last().viewer) << "the page is seen as the logged-in user sees it";
    EXPECT_FALSE(item(u"preview-back"_s).isEnabled());
    EXPECT_EQ(model().address(), u"127.0.0.1/ana");
    EXPECT_FALSE(model().showsLock()) << "the stand-in is not served over TLS";
    QTest::qWait(300); // the page's first frame comes from the engine's own compositor
    shoot(u"preview-ana"_s);

    // A link in the page, clicked by hand: the page's own history counts only what a person did.
    // The page may not take the first click while it settles, and its header grows once it has learnt the relation,
    // which moves the link down. So while it still shows the first profile and loads nothing, the link is found again
    // and clicked again, until the page follows it.
    QPoint link = inPage(u"nav a"_s);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, link);
    QElapsedTimer sinceClick;
    sinceClick.start();
    int clicks = 1;
    const bool followed = waitUntil([&] {
        if (model().currentUrl().path() == u"/bia/" && !model().isLoading())
            return true;
        // A full second passes before the next click, so that a click that did land has time to
        // start its load. Without the checks on the path and on loading, a further click could hit
        // whatever stands at that point in the next page.
        if (sinceClick.elapsed() > 1000 && model().currentUrl().path() == u"/ana/" && !model().isLoading()) {
            link = inPage(u"nav a"_s);
            QTest::mouseClick(&window(), Qt::LeftButton, {}, link);
            sinceClick.restart();
            ++clicks;
        }
        return false;
    });
    ASSERT_TRUE(followed) << clicks << " clicks, the last at " << link.x() << "," << link.y() << "; the page shows "
                          << model().currentUrl().toString().toStdString() << "; asked for the link's page "
                          << standIn.requests("/bia/").size() << " times";
    settle();
    EXPECT_TRUE(item(u"preview-back"_s).isEnabled());
    EXPECT_EQ(model().address(), u"127.0.0.1/ana") << "the address names the profile that the browser is for";

    click(u"preview-back"_s);
    ASSERT_TRUE(waitUntil([&] { return model().currentUrl().path() == u"/ana/" && !model().isLoading(); }));

    // The address handed to the desktop has no closing slash, unlike the /ana/ that the page
    // itself is at.
    click(u"preview-open"_s);
    ASSERT_FALSE(desktop.openedPages.isEmpty());
    EXPECT_EQ(desktop.openedPages.last(), standIn.address().url(u"/ana"_s));
}

TEST_F(ProfilePreviewTest, ThePageFollowsTheFrameThatShowsTheToolbarAndLoadsTheProfileOnce)
{
    logIn(services().web, standIn, clock);
    // The Loader stays empty until `on` is set, so the preview is made in a window that is already
    // up. That gives the test a moment at which the preview exists and its page does not.
    QQuickItem* host = show(uR"(
        import QtQuick
        import Quenlith.QuickLook
        Item {
            width: 420; height: 520
            property bool on: false
            Loader { anchors.fill: parent; active: parent.on; sourceComponent: IGProfilePreview { objectName: "preview"; username: "ana" } }
        }
    )"_s);
    ASSERT_TRUE(host);
    // An active Loader builds an inline component at once, so the preview can be found without
    // waiting. Nothing may wait between here and the check of webView(), or the page could already
    // be there.
    host->setProperty("on", true);
    QQuickItem* preview = find(host, u"preview"_s);
    ASSERT_TRUE(preview);
    // The preview sits in a host of this test's own, so the fixture's model(), which reads
    // m_preview, cannot be used.
    auto& made = *preview->property("model").value<IGProfilePreviewModel*>();
    EXPECT_EQ(made.webView(), nullptr) << "the toolbar is drawn first";

    ASSERT_TRUE(waitUntil([&] { return made.webView() && !made.isLoading() && made.progress() >= 1; }));
    EXPECT_EQ(made.currentUrl().path(), u"/ana/");
    // Gives a second request, if there were one, time to arrive before they are counted.
    settle();
    EXPECT_EQ(standIn.requests("/ana/").size(), 1);
}

TEST_F(ProfilePreviewTest, AnErrorPageWithABodyIsShownAndOneWithoutShowsTheCardUntilRetried)
{
    ASSERT_TRUE(open(u"nobody"_s));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(model().failed(), u"") << "the service's own 404 page says more than a card";
    EXPECT_FALSE(item(u"preview-error"_s).isVisible());

    HttpResponse empty;
    empty.status = 500;
    standIn.script("/ana/", {empty, empty});
    ASSERT_TRUE(open(u"ana"_s));
    ASSERT_TRUE(waitUntil([&] { return model().failed() != u""; }));
    EXPECT_EQ(model().failed(), u"The server answered with error 500.");
    EXPECT_TRUE(item(u"preview-error"_s).isVisible());
    eachLook([&](const QString& look) { shoot(u"preview-error-"_s + look); });

    // Reloading fails again and shows the card again; then one that succeeds is not hidden under it.
    click(u"preview-reload"_s);
    // The text is the same as after the first failure, so the count of two requests is what shows
    // that a second answer has failed.
    ASSERT_TRUE(waitUntil([&] { return standIn.requests("/ana/").size() == 2 && model().failed() != u""; }));
    click(u"preview-reload"_s);
    // Read before the wait for the page: the message goes when the reload starts, not when it
    // succeeds.
    EXPECT_EQ(model().failed(), u"");
    ASSERT_TRUE(loaded());
    EXPECT_EQ(model().failed(), u"");
    EXPECT_FALSE(item(u"preview-error"_s).isVisible());
}

TEST_F(ProfilePreviewTest, AnUnreachableServerShowsTheCardAndTryAgainStartsOver)
{
    // The test counts on nothing listening on port 1 of this machine.
    service = ServiceAddress{QUrl(u"http://127.0.0.1:1"_s), u"127.0.0.1"_s};
    ASSERT_TRUE(open(u"ana"_s));
    ASSERT_TRUE(waitUntil([&] { return model().failed() != u""; }));
    EXPECT_TRUE(model().failed().startsWith(u"Could not reach the server")) << model().failed().toStdString();

    click(u"preview-retry"_s);
    // Were the old message still there, the wait below would end at once without a second attempt.
    EXPECT_EQ(model().failed(), u"") << "the card goes while the profile loads again";
    ASSERT_TRUE(waitUntil([&] { return model().failed() != u""; }));
}

TEST_F(ProfilePreviewTest, AProfileThatNeverAnswersFailsAfterAMinute)
{
    standIn.script("/ana/", {Reply::Hang{}});
    ASSERT_TRUE(open(u"ana"_s));
    // The clock may move only once the request has come in; an earlier jump could pass before the
    // load and its time-out have begun.
    ASSERT_TRUE(waitUntil([&] { return !standIn.requests("/ana/").isEmpty(); }));
    // Stops one second short of the limit and then steps onto it, so both sides of the edge are
    // checked.
    clock.advance(IGProfilePreviewModel::loadTimeout - 1s);
    EXPECT_EQ(model().failed(), u"");
    clock.advance(1s);
    EXPECT_EQ(model().failed(), u"The page took too long to answer.");
}

TEST_F(ProfilePreviewTest, ALoadThatAnotherReplacesShowsNoError)
{
    standIn.script("/ana/", {Reply::Hang{}});
    ASSERT_TRUE(open(u"ana"_s));
    ASSERT_TRUE(waitUntil([&] { return !standIn.requests("/ana/").isEmpty(); }));
    // Sending the page elsewhere ends the hanging load without an answer, and that end must not be
    // taken for a failure.
    item(u"preview-page"_s).setProperty("url", standIn.address().url(u"/bia/"_s));
    ASSERT_TRUE(waitUntil([&] { return model().currentUrl().path() == u"/bia/" && !model().isLoading(); }));
    EXPECT_EQ(model().failed(), u"");
    clock.advance(IGProfilePreviewModel::loadTimeout);
    EXPECT_EQ(model().failed(), u"") << "the time-out was for the load that ended";
}

TEST(ProfilePreviewAddress, NamesTheServiceOrTheRealHostWithTheLockOnlyOverTls)
{
    struct Case {
        ServiceAddress service;
        QString shown;
        QString address;
        bool lock;
    };
    const ServiceAddress real = ServiceAddress::instagram();
    const QString domain = real.origin.host().mid(4);
    // The profile is ana.lima throughout. On the service's own host the address names that profile
    // even when the page is at /bia/; another host is shown by itself, and its lock follows the
    // page's scheme. The fifth host begins with the service's domain but ends in .example.net, so
    // comparing only the start of the host would take it for the service.
    const QList<Case> cases{
        {real, {}, domain + u"/ana.lima"_s, true},
        {real, real.origin.toString() + u"/bia/"_s, domain + u"/ana.lima"_s, true},
        // A page outside the service is not shown as the service's.
        {real, u"https://example.com/login"_s, u"example.com"_s, true},
        {real, u"http://example.org/"_s, u"example.org"_s, false},
        {real, u"http://"_s + domain + u".example.net/"_s, domain + u".example.net"_s, false},
        {{QUrl(u"http://127.0.0.1:9"_s), u"127.0.0.1"_s}, {}, u"127.0.0.1/ana.lima"_s, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IGProfilePreviewModel::addressOf(c.service, QUrl(c.shown), u"ana.lima"_s), c.address)
            << c.shown.toStdString();
        EXPECT_EQ(IGProfilePreviewModel::isSecure(c.service, QUrl(c.shown)), c.lock) << c.shown.toStdString();
    }
}

TEST(ProfilePreviewAddress, AUsernameIsOnePathSegment)
{
    TestApp app;
    // Set before attach(), since the model gets its service through app.services().
    app.service = {QUrl(u"https://www.example.com"_s), u"example.com"_s};
    IGProfilePreviewModel model;
    model.attach(app.services());
    // Put in raw, the slash would make two segments and the question mark would start a query.
    // Encoded as %2F, %20 and %3F, the whole name stays between the host's slash and the closing
    // one.
    model.setUsername(u"a/b c?"_s);
    EXPECT_EQ(model.profileUrl().toString(QUrl::FullyEncoded), u"https://www.example.com/a%2Fb%20c%3F/");
}

} // namespace
