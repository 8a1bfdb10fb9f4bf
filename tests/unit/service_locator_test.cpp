// The service registry: its three kinds of registration, readiness and its errors.

#include "service_locator.h"
#include "support/test_support.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace corvella;
using corvella::test::failureOf;

namespace {

// These types carry no behaviour of their own; each exists only so the registry has a distinct
// type to register and look up.
struct Alpha {
    int value = 1;
};
struct Beta {
    int made = 0;
};
struct Gamma {};
struct Delta {};

// The promise is started before its future reaches registerAsync, so that future stays running
// until the test adds a result or an exception and finishes it.
template <class T> std::shared_ptr<QPromise<std::shared_ptr<T>>> startedPromise() {
    auto promise = std::make_shared<QPromise<std::shared_ptr<T>>>();
    promise->start();
    return promise;
}

// An instance lookup returns the very object that was registered. A lazy factory runs only at the
// first lookup, and its result is reused, so two lookups give one address after one call.
TEST(ServiceLocator, InstanceAndLazyLookups) {
    ServiceLocator registry;
    auto alpha = std::make_shared<Alpha>();
    registry.registerInstance(alpha);
    int factoryCalls = 0;
    registry.registerLazy<Beta>([&] {
        ++factoryCalls;
        return std::make_shared<Beta>();
    });

    EXPECT_EQ(&registry.lookup<Alpha>(), alpha.get());
    EXPECT_EQ(factoryCalls, 0) << "a lazy service is made at its first lookup";
    Beta *first = &registry.lookup<Beta>();
    EXPECT_EQ(&registry.lookup<Beta>(), first);
    EXPECT_EQ(factoryCalls, 1);
}

TEST(ServiceLocator, ErrorsOnSecondRegistrationAndUnknownType) {
    ServiceLocator registry;
    registry.registerInstance(std::make_shared<Alpha>());
    EXPECT_THROW(registry.registerInstance(std::make_shared<Alpha>()), LocatorError);
    EXPECT_THROW(registry.registerLazy<Alpha>([] { return std::make_shared<Alpha>(); }), LocatorError);
    EXPECT_THROW(registry.lookup<Gamma>(), LocatorError);
}

// registerAsync calls its factory during registration. Lookup still throws until the future
// delivers a result, and whenAllReady then finishes with an empty failure text.
TEST(ServiceLocator, AsyncFactoryStartsAtOnceAndIsAnErrorBeforeReady) {
    ServiceLocator registry;
    auto promise = startedPromise<Gamma>();
    bool started = false;
    registry.registerAsync<Gamma>([&] {
        started = true;
        return promise->future();
    });
    EXPECT_TRUE(started);
    EXPECT_THROW(registry.lookup<Gamma>(), LocatorError);

    QFuture<void> ready = registry.whenAllReady();
    auto gamma = std::make_shared<Gamma>();
    promise->addResult(gamma);
    promise->finish();
    EXPECT_EQ(failureOf(ready), QString());
    EXPECT_EQ(&registry.lookup<Gamma>(), gamma.get());
}

// Delta fails and ready is awaited before Gamma fails, so the later failure cannot be the first
// one. A service whose future failed stays unavailable to lookup.
TEST(ServiceLocator, WhenAllReadyFailsWithTheFirstFailure) {
    ServiceLocator registry;
    auto gamma = startedPromise<Gamma>();
    auto delta = startedPromise<Delta>();
    registry.registerAsync<Gamma>([&] { return gamma->future(); });
    registry.registerAsync<Delta>([&] { return delta->future(); });
    QFuture<void> ready = registry.whenAllReady();

    delta->setException(std::make_exception_ptr(std::runtime_error("icon sheet missing")));
    delta->finish();
    // The wait is bounded by the helper's limit of 2000, so a whenAllReady that never finishes
    // fails the test instead of hanging it.
    test::waitUntil([&] { return ready.isFinished(); }, 2000);
    gamma->setException(std::make_exception_ptr(std::runtime_error("later failure")));
    gamma->finish();
    EXPECT_EQ(failureOf(ready), QStringLiteral("icon sheet missing"));
    EXPECT_THROW(registry.lookup<Delta>(), LocatorError);
}

// With no async registration there is nothing to wait for, so the returned future is already
// finished.
TEST(ServiceLocator, WhenAllReadyWithNothingAsyncIsReadyAtOnce) {
    ServiceLocator registry;
    registry.registerInstance(std::make_shared<Alpha>());
    EXPECT_TRUE(registry.whenAllReady().isFinished());
}

} // namespace
