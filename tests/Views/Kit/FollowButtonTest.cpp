#include "Core/IGFmt.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Kit/IGFollowButtonModel.h"
#include "Views/Kit/IGForce.h"

#include <QTest>

namespace {

using Phase = IGFollowButtonModel::Phase;
using Kind = IGActionKind;

struct FollowButton : ViewTest {
    IGActionQueue& queue() { return services().actions; }

    std::unique_ptr<IGFollowButtonModel> button(const QString& username, bool youFollow, QDateTime since = {})
    {
        auto model = std::make_unique<IGFollowButtonModel>();
        model->setUsername(username);
        model->setYouFollow(youFollow);
        model->setSince(since);
        model->attach(services());
        return model;
    }

    std::optional<Kind> queuedKind(const QString& username)
    {
        for (const auto& item : queue().items()) {
            if (item.username == username)
                return item.kind;
        }
        return std::nullopt;
    }

    /// The queue as a restart finds it: `bob` failed to unfollow, `fay` to follow, `cid` was unfollowed and `dan`
    /// followed at the given times.
    void layOutQueueFiles(Instant unfollowedCid, Instant followedDan)
    {
        writeFile(paths.file(u"action-queue.json"_s),
                  R"({"failed":{"bob":"The button did not change.","fay":"Follow button not found."},)"
                  R"("failedKinds":{"bob":"unfollow","fay":"follow"},)"
                  R"("items":[],"paused":true})");
        writeFile(paths.file(u"actions.json"_s),
                  (uR"({"cid":{"at":"%1","kind":"unfollow"},"dan":{"at":"%2","kind":"follow"}})"_s)
                      .arg(toIso8601(unfollowedCid), toIso8601(followedDan))
                      .toUtf8());
    }
};

} // namespace

TEST_F(FollowButton, UnfollowingTakesASecondClickWithinThreeSeconds)
{
    queue().pause();
    const auto ana = button(u"ana"_s, true);
    EXPECT_EQ(ana->phase(), Phase::unfollow);
    EXPECT_EQ(ana->text(), u"Unfollow");

    ana->click();
    EXPECT_TRUE(ana->confirming());
    EXPECT_EQ(ana->text(), u"Confirm");
    EXPECT_FALSE(queue().status(u"ana"_s));

    // Left alone, the confirmation lapses and the next click asks again.
    clock.runFor(IGFollowButtonModel::confirmWindow);
    EXPECT_EQ(ana->phase(), Phase::unfollow);
    ana->click();
    clock.runFor(2900ms);
    ana->click();
    EXPECT_EQ(queuedKind(u"ana"_s), Kind::unfollow);
    EXPECT_EQ(ana->phase(), Phase::queued);
    EXPECT_EQ(ana->text(), u"Queued #1");
    // Queued, it takes no more clicks: a double click does not queue twice.
    ana->click();
    EXPECT_EQ(queue().items().size(), 1);

    // Following needs no confirmation, and a deep press unfollows at once.
    const auto bea = button(u"bea"_s, false);
    EXPECT_EQ(bea->text(), u"Follow back");
    EXPECT_FALSE(bea->forceable());
    bea->forceClick();
    EXPECT_FALSE(queuedKind(u"bea"_s));
    bea->click();
    EXPECT_EQ(queuedKind(u"bea"_s), Kind::follow);
    EXPECT_EQ(bea->text(), u"Queued #2");

    const auto cid = button(u"cid"_s, true);
    cid->forceClick();
    EXPECT_EQ(queuedKind(u"cid"_s), Kind::unfollow);

    // Another account in a reused row does not inherit a pending confirmation.
    const auto row = button(u"dan"_s, true);
    row->click();
    EXPECT_TRUE(row->confirming());
    row->setUsername(u"eva"_s);
    EXPECT_EQ(row->phase(), Phase::unfollow);
    row->click();
    EXPECT_FALSE(queue().status(u"eva"_s));

    // Leaving the queue makes the control an offer again, without a stale position.
    queue().remove(u"ana"_s);
    EXPECT_EQ(ana->phase(), Phase::unfollow);
    EXPECT_EQ(bea->text(), u"Queued #1");
}

TEST_F(FollowButton, ShowsAFailureWithARetryAndOnlyWhatTheNewestSnapshotCannotHaveSeen)
{
    const Instant snapshot = clock.now() - 24h;
    layOutQueueFiles(snapshot + 1h, snapshot - 1h);
    const QDateTime since = toDateTime(snapshot);

    const auto bob = button(u"bob"_s, false, since);
    EXPECT_EQ(bob->phase(), Phase::failed);
    EXPECT_EQ(bob->text(), u"Retry");
    EXPECT_EQ(bob->tip(), u"The button did not change. Click to try again.");
    // The retry asks for what failed, whatever the list says now, and forgets the failure.
    bob->click();
    EXPECT_EQ(queuedKind(u"bob"_s), Kind::unfollow);
    EXPECT_EQ(bob->phase(), Phase::queued);

    const auto cid = button(u"cid"_s, true, since);
    EXPECT_EQ(cid->phase(), Phase::done);
    EXPECT_EQ(cid->text(), u"Unfollowed");
    EXPECT_EQ(cid->tip(),
              u"Done "_s + IGFmt::relative(snapshot + 1h, clock.now()) + u". The next snapshot will confirm it."_s);
    EXPECT_FALSE(cid->actionable());
    cid->click();
    EXPECT_FALSE(queuedKind(u"cid"_s));

    // Done before the snapshot: the snapshot shows it already, so the control offers again.
    const auto dan = button(u"dan"_s, true, since);
    EXPECT_EQ(dan->phase(), Phase::unfollow);
    // Without a snapshot date every action performed counts.
    EXPECT_EQ(button(u"dan"_s, true)->text(), u"Followed");
    setPortuguese(true);
    EXPECT_EQ(button(u"dan"_s, true)->text(), u"Seguindo");
    EXPECT_EQ(cid->text(), u"Não segue mais");
    // A failure is told in the language of the moment, whatever the language it was recorded in.
    const auto fay = button(u"fay"_s, false, since);
    EXPECT_EQ(fay->text(), u"Tentar de novo");
    EXPECT_EQ(fay->tip(), u"Não achei o botão de seguir. Clique para tentar de novo.");
}

TEST_F(FollowButton, TheClickThatEndsADeepPressIsSwallowedOnce)
{
    queue().pause();
    QQuickItem* item = show(u"IGFollowButton { username: \"ana\"; youFollow: true }"_s);
    ASSERT_TRUE(item);
    auto* force = engine().singletonInstance<IGForce*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGForce"));
    ASSERT_TRUE(force);

    force->fired();
    QMetaObject::invokeMethod(item, "forceClick");
    EXPECT_EQ(queuedKind(u"ana"_s), Kind::unfollow);
    queue().remove(u"ana"_s);
    settle();
    // The release of the press is not a first click; the next one is.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    EXPECT_FALSE(item->property("confirming").toBool());
    QTest::mouseClick(&window(), Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    EXPECT_TRUE(item->property("confirming").toBool());

    // The window closes on its own too.
    force->fired();
    clock.runFor(IGForce::tapWindow);
    EXPECT_FALSE(force->consumeTap());
}

TEST_F(FollowButton, DrawsEveryState)
{
    const Instant snapshot = clock.now() - 24h;
    layOutQueueFiles(snapshot + 1h, snapshot + 2h);
    queue().enqueue({u"queued.account"_s}, Kind::follow);
    eachLook([&](const QString& look) {
        QQuickItem* gallery = show(uR"(
Column {
    spacing: 8
    Row {
        spacing: 8
        IGFollowButton { username: "ana"; youFollow: true }
        IGFollowButton { objectName: "confirming"; username: "eva"; youFollow: true }
        IGFollowButton { username: "bea"; youFollow: false }
        IGFollowButton { username: "queued.account"; youFollow: false }
    }
    Row {
        spacing: 8
        IGFollowButton { username: "bob"; youFollow: true }
        IGFollowButton { username: "cid"; youFollow: true }
        IGFollowButton { username: "dan"; youFollow: false }
        IGFollowButton { username: "ana"; youFollow: true; compact: true }
        IGFollowButton { username: "bea"; compact: true }
        IGFollowButton { username: "queued.account"; compact: true }
        IGFollowButton { username: "bob"; compact: true }
        IGFollowButton { username: "cid"; compact: true }
    }
})"_s);
        ASSERT_TRUE(gallery);
        QQuickItem* confirming = find(gallery, u"confirming"_s);
        const qreal offerWidth = confirming->width();
        QMetaObject::invokeMethod(confirming, "clicked");
        settle();
        EXPECT_TRUE(confirming->property("confirming").toBool());
        // It keeps the width of the offer, so that the second click lands on it.
        EXPECT_GE(confirming->width(), offerWidth);
        shoot(u"follow-button-"_s + look);
    });
}
