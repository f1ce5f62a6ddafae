#include "Platform/Web/HiddenPage.h"
#include "Platform/Web/WebProfile.h"
#include "support/Service/StandInService.h"
#include "support/TestHome.h"

#include <QProcess>

#include <csignal>

using testing::HasSubstr;

namespace {

// A promise that never settles, so a call with this body can only be ended from outside the
// script.
const QString never = u"await new Promise(() => {});"_s;

struct HiddenPageTest : TestHome {
    QUrl address(const QString& path) const { return standIn.address().url(path); }
    Result<QUrl> load(const QString& path) { return clock.await(page.load(address(path), {})); }

    Result<QJsonValue> call(const QString& body, const QJsonObject& arguments = {})
    {
        return clock.await(page.call(body, arguments, {}));
    }

    /// What the script returns, or its error.
    QJsonValue valueOf(const QString& body, const QJsonObject& arguments = {})
    {
        const auto outcome = call(body, arguments);
        // An error becomes text, so a failed comparison prints the reason.
        return outcome ? *outcome : QJsonValue(u"failed: "_s + outcome.error());
    }

    bool waitForRequest(const QByteArray& text)
    {
        return waitUntil([&] { return !standIn.requests(text).isEmpty(); });
    }

    // The order matters: the page uses the profile and is destroyed before it, and the service
    // goes last.
    StandInService standIn{clock};
    WebProfile profile{clock, {paths.file(u"web"_s), u"Agent/1"_s}};
    HiddenPage page{profile};
};

TEST_F(HiddenPageTest, StartsNothingUntilALoadAndThenReportsWhereItEnded)
{
    // Without a loaded page a call fails, and it must not start the engine, which would create the
    // profile's folder.
    EXPECT_FALSE(call(u"return 1"_s));
    EXPECT_FALSE(QDir(paths.file(u"web"_s)).exists());

    EXPECT_EQ(*load(u"/"_s), address(u"/accounts/login/"_s));
    EXPECT_EQ(standIn.requests().first().headers.first("User-Agent"), "Agent/1");

    EXPECT_TRUE(load(u"/accounts/login/"_s));
    // One request came from the redirect of the first load and one from loading the address
    // itself.
    EXPECT_EQ(standIn.requests("/accounts/login/").size(), 2);
}

// Other threads read the environment while the engine starts, and a variable added meanwhile can move the table under
// them: what the engine sets when it starts is there from the program's start.
TEST_F(HiddenPageTest, StartingTheEngineAddsNothingToTheEnvironment)
{
    const auto names = [] {
        QStringList names;
        for (const QString& entry : QProcess::systemEnvironment())
            names.append(entry.section(u'=', 0, 0));
        return names;
    };
    const QStringList before = names();
    ASSERT_TRUE(load(u"/"_s));
    QStringList added = names();
    // Takes each earlier name off once, so only new names remain. A variable whose value changed
    // would not show.
    for (const QString& name : before)
        added.removeOne(name);
    EXPECT_EQ(added, QStringList());
}

TEST_F(HiddenPageTest, AnErrorPageFromTheServerIsLoadedButABrokenConnectionIsNot)
{
    for (const int status : {404, 429, 500}) {
        standIn.script("/x", {Reply::html(u"<p>Sorry %1"_s.arg(status), status)});
        ASSERT_TRUE(load(u"/x"_s)) << status;
        EXPECT_EQ(valueOf(u"return document.body.innerText"_s), u"Sorry %1"_s.arg(status));
    }

    standIn.route("GET", u"/broken"_s, [](const StandInRequest&) { return Reply::Reset(); });
    EXPECT_FALSE(load(u"/broken"_s));
    // The page can still be used after a failed load.
    EXPECT_TRUE(load(u"/me.myself/"_s));
}

TEST_F(HiddenPageTest, FollowsAPageThatLeavesWhileItLoads)
{
    standIn.script("/x", {Reply::html(u"<script>location.replace('/accounts/login/')</script>"_s)});
    EXPECT_EQ(*load(u"/x"_s), address(u"/accounts/login/"_s));
}

TEST_F(HiddenPageTest, AHangingLoadEndsOnTimeOutStopOrTheNextLoad)
{
    standIn.route("GET", u"/hang.*"_s, [](const StandInRequest&) { return Reply::Hang(); });

    auto slow = page.load(address(u"/hang1"_s), {});
    ASSERT_TRUE(waitForRequest("/hang1"));
    // The default limit is 60 s: still pending at 59, ended at 60.
    clock.advance(59s);
    EXPECT_FALSE(slow.isReady());
    clock.advance(1s);
    EXPECT_FALSE(clock.await(std::move(slow)));

    std::stop_source source;
    auto stopped = page.load(address(u"/hang2"_s), source.get_token());
    ASSERT_TRUE(waitForRequest("/hang2"));
    source.request_stop();
    // The task is ready without any event loop. The service learns of the abort later, so that is
    // waited for below.
    EXPECT_TRUE(stopped.isReady());
    EXPECT_THROW((void)clock.await(std::move(stopped)), Cancelled);
    EXPECT_TRUE(waitUntil([&] { return standIn.requests("/hang2").first().wasAborted; }));

    auto overtaken = page.load(address(u"/hang3"_s), {});
    EXPECT_EQ(*load(u"/me.myself/"_s), address(u"/me.myself/"_s));
    EXPECT_FALSE(clock.await(std::move(overtaken)));
}

TEST_F(HiddenPageTest, CallsCarryJsonBothWaysWhateverThePageDoesToItsConsole)
{
    HttpResponse strict = Reply::html(u"<p>Hello"_s);
    // This policy forbids the page's own scripts; the start script and the calls have to work in
    // spite of it.
    strict.headers.add("Content-Security-Policy", "script-src 'none'");
    standIn.script("/x", {strict});
    // There is no body yet when a start script runs, so early becomes true. Replacing the console
    // functions shows that results do not depend on what the page leaves of them.
    page.addStartScript(u"window.early = document.body === null; console.info = console.log = () => {};"_s);
    page.setSize({640, 480});
    ASSERT_TRUE(load(u"/x"_s));

    // Quotes, placeholders, line separators and a closing script tag would each break a script
    // they were pasted into unescaped. The text has to come back unchanged.
    const QString hostile = u"\"); alert(1); // %1 %2 \\ \n \u2028 </script> 😀"_s;
    // The comment at the end of the body would swallow anything added on the same line, so
    // whatever closes the script must start on a new one.
    EXPECT_EQ(valueOf(u"await new Promise(done => setTimeout(done, 5)); return [text, n + 1, window.early] // end"_s,
                      {{u"text"_s, hostile}, {u"n"_s, 1}}),
              QJsonArray({hostile, 2, true}));
    EXPECT_EQ(valueOf(u"return [innerWidth, innerHeight]"_s), QJsonArray({640, 480}));
    // No one can answer a dialog on a hidden page, so it has to return at once, as if declined.
    EXPECT_EQ(valueOf(u"return confirm('Sure?')"_s), false);
    EXPECT_EQ(valueOf(u"return 'x'.repeat(5e6)"_s).toString().size(), 5'000'000);
    EXPECT_TRUE(valueOf(u""_s).isNull());
    EXPECT_THAT(call(u"throw new Error('oops')"_s).error().toStdString(), HasSubstr("oops"));
    EXPECT_FALSE(call(u"not a script"_s));
}

TEST_F(HiddenPageTest, ACallEndsWithItsDocumentButSurvivesAChangeOfAddress)
{
    ASSERT_TRUE(load(u"/me.myself/"_s));
    // pushState changes the address but keeps the document, so the call lives on to return 1.
    // Setting location.href below replaces the document and ends the call.
    EXPECT_EQ(valueOf(u"history.pushState({}, '', '/y'); await new Promise(r => setTimeout(r, 100)); return 1"_s), 1);
    EXPECT_FALSE(call(u"location.href = '/accounts/login/';"_s + never));

    auto endless = page.call(never, {}, {}, 5s);
    clock.advance(5s);
    EXPECT_FALSE(clock.await(std::move(endless)));
}

TEST_F(HiddenPageTest, RecoversFromADeadRenderer)
{
    page.addStartScript(u"window.early = true"_s);
    ASSERT_TRUE(load(u"/me.myself/"_s));
    auto interrupted = page.call(never, {}, {});
    // Must hold before the kill, since process id 0 would signal the test's own process group.
    ASSERT_GT(page.rendererProcessId(), 0);
    ::kill(pid_t(page.rendererProcessId()), SIGKILL);

    EXPECT_FALSE(clock.await(std::move(interrupted)));
    // No load is asked for here. The answer shows that the page came back at its last address and
    // that the start script ran again.
    EXPECT_EQ(valueOf(u"return early && location.pathname"_s), u"/me.myself/"_s);
}

} // namespace
