// The pending / ready / failed holder: results, failures, stale results dropped and the
// previous value kept while a reload runs.

#include "util/async_value.h"
#include "support/test_support.h"

#include <QPromise>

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

} // namespace
