// The pending / ready / failed holder: results, failures, stale results dropped and the
// previous value kept while a reload runs, and a holder that is gone before its load ends.

// Qt's own checks stay on in this file, as in a debug build: a continuation that runs against,
// or is posted to, an owner that is gone trips one of them.
#define QT_FORCE_ASSERTS

#include "util/async_value.h"
#include "support/test_support.h"
#include "util/run_on_pool.h"

#include <QPromise>
#include <QThread>

#include <gtest/gtest.h>

using namespace corvella;

namespace {

struct Load {
    QPromise<int> promise;
    Load() { promise.start(); }
    void deliver(int v) {
        promise.addResult(v);
        promise.finish();
    }
    void fail(const char *why) {
        promise.setException(std::make_exception_ptr(std::runtime_error(why)));
        promise.finish();
    }
};

QVariant asVariant(const int &v) { return v; }

TEST(AsyncValue, PendingThenReadyThenReloadKeepsTheOldValueUntilTheNewArrives) {
    AsyncValue value;
    Load first;
    value.track<int>(first.promise.future(), asVariant);
    EXPECT_EQ(value.status(), AsyncValue::Status::Pending);
    first.deliver(1);
    ASSERT_TRUE(test::waitUntil([&] { return value.status() == AsyncValue::Status::Ready; }));
    EXPECT_EQ(value.value(), QVariant(1));

    Load second;
    value.track<int>(second.promise.future(), asVariant);
    EXPECT_TRUE(value.loading());
    EXPECT_EQ(value.status(), AsyncValue::Status::Ready);
    EXPECT_EQ(value.value(), QVariant(1));
    second.deliver(2);
    ASSERT_TRUE(test::waitUntil([&] { return !value.loading(); }));
    EXPECT_EQ(value.value(), QVariant(2));
}

TEST(AsyncValue, StaleResultIsDroppedAndFailureReported) {
    AsyncValue value;
    Load older, newer;
    value.track<int>(older.promise.future(), asVariant);
    value.track<int>(newer.promise.future(), asVariant);
    newer.fail("disk gone");
    older.deliver(7);
    ASSERT_TRUE(test::waitUntil([&] { return value.status() == AsyncValue::Status::Failed; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(value.status(), AsyncValue::Status::Failed);
    EXPECT_EQ(value.errorText(), QStringLiteral("disk gone"));
    EXPECT_FALSE(value.value().isValid());
}

TEST(AsyncValue, FailureInsideTheConversionIsAFailedLoad) {
    AsyncValue value;
    Load load;
    value.track<int>(load.promise.future(), [](const int &) -> QVariant { throw std::runtime_error("no language"); });
    load.deliver(3);
    ASSERT_TRUE(test::waitUntil([&] { return value.status() == AsyncValue::Status::Failed; }));
    EXPECT_EQ(value.errorText(), QStringLiteral("no language"));
}

TEST(AsyncValue, ADroppedLoadIsAFailureNotAMissingResult) {
    AsyncValue value;
    {
        QPromise<int> abandoned; // gone unfinished: its future ends cancelled, without a result
        abandoned.start();
        value.track<int>(abandoned.future(), asVariant);
    }
    ASSERT_TRUE(test::waitUntil([&] { return value.status() == AsyncValue::Status::Failed; }));
    EXPECT_FALSE(value.loading());
}

// The owner goes before the load ends, after it ended but before the event loop ran, or while
// another thread ends it; nothing may run against the destroyed owner.
TEST(AsyncValue, AnOwnerThatIsGoneHearsNothing) {
    for (const bool deliverFirst : {false, true}) {
        Load load;
        bool converted = false;
        auto value = std::make_unique<AsyncValue>();
        value->track<int>(load.promise.future(), [&](const int &v) {
            converted = true;
            return QVariant(v);
        });
        if (deliverFirst)
            load.deliver(1);
        value.reset();
        if (!deliverFirst)
            load.deliver(1);
        QCoreApplication::processEvents();
        EXPECT_FALSE(converted) << "delivered first: " << deliverFirst;
    }
}

TEST(AsyncValue, AnOwnerGoingWhileAWorkerEndsTheLoadHearsNothing) {
    std::atomic<int> converted = 0;
    for (int round = 0; round < 200; ++round) {
        auto value = std::make_unique<AsyncValue>();
        value->track<int>(runOnPool([round] {
                              QThread::yieldCurrentThread();
                              return round;
                          }),
                          [&](const int &v) {
                              ++converted;
                              return QVariant(v);
                          });
        if (round % 2)
            QThread::yieldCurrentThread();
        value.reset();
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(converted, 0);
}

TEST(AsyncValue, LeavesTheFutureFreeForOtherWork) {
    AsyncValue value;
    Load load;
    QFuture<int> future = load.promise.future();
    value.track<int>(future, asVariant);
    bool chained = false;
    future.then([&](int) { chained = true; });
    load.deliver(4);
    ASSERT_TRUE(test::waitUntil([&] { return value.status() == AsyncValue::Status::Ready; }));
    EXPECT_TRUE(chained);
}

} // namespace
