// The viewer's clock: runs forward, round and round and to a target on a manual tick source, and
// tells its listeners in the order the viewer relies on.

#include "widget/animation_clock.h"
#include "widget/tick_source.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

// Each test gets a clock of 1000 ms driven by a manual source, so time moves only when a test
// calls advance.
struct ClockFixture : ::testing::Test {
    ManualTickSource ticks;
    AnimationClock clock{ticks, 1000};
    QStringList events;

    void listen() {
        // Listeners log into one list, tick entries carrying the value read at that moment, so
        // tests can check both order and values.
        clock.addTickListener([this] { events << u"tick %1"_s.arg(clock.value()); });
        clock.addStatusListener([this](ClockStatus s) { events << u"status %1"_s.arg(int(s)); });
    }
};

} // namespace

// From 0.25 the distance left is 0.75, so the run takes 750 ms; after 375 ms the value is 0.25 +
// 0.375 = 0.625, and at 750 it completes and releases the tick source.
TEST_F(ClockFixture, ForwardTakesTheDurationTimesTheDistanceLeftAndCompletes) {
    clock.setValue(0.25);
    clock.forward();
    ticks.advance(375);
    EXPECT_DOUBLE_EQ(clock.value(), 0.625);
    EXPECT_EQ(clock.status(), ClockStatus::Forward);
    ticks.advance(375);
    EXPECT_DOUBLE_EQ(clock.value(), 1.0);
    EXPECT_EQ(clock.status(), ClockStatus::Completed);
    EXPECT_FALSE(clock.isAnimating());
    EXPECT_EQ(ticks.users(), 0);
}

TEST_F(ClockFixture, ForwardAtOneCompletesAtOnce) {
    clock.setValue(1);
    listen();
    clock.forward();
    EXPECT_EQ(clock.status(), ClockStatus::Completed);
    EXPECT_TRUE(events.isEmpty()); // no change, so nothing is announced
    EXPECT_FALSE(clock.isAnimating());
}

// A full cycle is 1000 ms: 0.5 + 0.25 = 0.75, then 0.75 + 0.5 = 1.25 wraps to 0.25.
TEST_F(ClockFixture, RepeatWrapsAndNeverCompletes) {
    clock.setValue(0.5);
    clock.repeat();
    ticks.advance(250);
    EXPECT_DOUBLE_EQ(clock.value(), 0.75);
    ticks.advance(500);
    EXPECT_DOUBLE_EQ(clock.value(), 0.25);
    ticks.advance(10000);
    EXPECT_EQ(clock.status(), ClockStatus::Forward);
    EXPECT_TRUE(clock.isAnimating());
}

// The expected list shows Forward as 1, Completed as 2 and Dismissed as 0, and that setValue
// announces the new value before the status.
TEST_F(ClockFixture, SetValueStopsClampsAndAnnouncesStatus) {
    listen();
    clock.forward();
    ticks.advance(100);
    clock.setValue(1.7);
    EXPECT_FALSE(clock.isAnimating());
    EXPECT_DOUBLE_EQ(clock.value(), 1.0);
    clock.setValue(-3);
    EXPECT_EQ(clock.status(), ClockStatus::Dismissed);
    EXPECT_EQ(events, (QStringList{u"status 1"_s, u"tick 0.1"_s, u"tick 1"_s, u"status 2"_s, u"tick 0"_s, u"status 0"_s}));
}

TEST_F(ClockFixture, StopHaltsWhereItIsAndResetGoesToZero) {
    clock.forward();
    ticks.advance(400);
    clock.stop();
    ticks.advance(400);
    EXPECT_DOUBLE_EQ(clock.value(), 0.4);
    clock.reset();
    EXPECT_DOUBLE_EQ(clock.value(), 0.0);
    EXPECT_EQ(clock.status(), ClockStatus::Dismissed);
}

TEST_F(ClockFixture, AnimateToTakesTheGivenTimeAndTickListenersHearFirst) {
    listen();
    // 400 ms for a distance of 0.5, so 200 ms gives 0.25.
    clock.animateTo(0.5, 400);
    ticks.advance(200);
    ticks.advance(200);
    EXPECT_EQ(events, (QStringList{u"status 1"_s, u"tick 0.25"_s, u"tick 0.5"_s, u"status 2"_s}));
}

TEST_F(ClockFixture, ListenersRunInTheOrderAdded) {
    QStringList order;
    clock.addTickListener([&] { order << u"a"_s; });
    clock.addTickListener([&] { order << u"b"_s; });
    clock.forward();
    ticks.advance(10);
    EXPECT_EQ(order, (QStringList{u"a"_s, u"b"_s}));
}

TEST(AnimationClockTest, AClockThatOutlivesItsTickSourceStandsStill) {
    auto ticks = std::make_unique<ManualTickSource>();
    AnimationClock clock(*ticks, 1000);
    clock.forward();
    ticks.reset(); // the running clock still counts itself as one of its users
    clock.stop();
    // Once the source is gone, forward leaves the clock idle instead of starting.
    clock.forward();
    EXPECT_FALSE(clock.isAnimating());
}

// Actions fire once the advanced time reaches their delay, 99 then 1 here, and an action whose
// context object was deleted is skipped, so only the +10 counts.
TEST(ManualTickSourceTest, DelayedActionsRunWhenDueUnlessTheirContextIsGone) {
    ManualTickSource ticks;
    int ran = 0;
    auto *context = new QObject;
    ticks.after(100, context, [&] { ++ran; });
    ticks.after(100, &ticks, [&] { ran += 10; });
    ticks.advance(99);
    EXPECT_EQ(ran, 0);
    delete context;
    ticks.advance(1);
    EXPECT_EQ(ran, 10);
}
