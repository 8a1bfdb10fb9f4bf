#pragma once
// Fakes of the device-information and package-information platform services. Each answers
// with the facts it holds, counts its calls, and can fail or answer on a later turn of the
// event loop instead of at once.

#include "platform/platform_services.h"

#include <QFuture>
#include <QPromise>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <string>

namespace corvella::test {

/// Answers with `value`, or fails with `failure` when it is not empty; at once, or on a later
/// turn of the event loop when `deferred`.
template <class T> QFuture<T> fakeAnswer(const T &value, const std::string &failure, bool deferred) {
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    auto answer = [promise, value, failure] {
        if (failure.empty())
            promise->addResult(value);
        else
            promise->setException(std::make_exception_ptr(std::runtime_error(failure)));
        promise->finish();
    };
    if (deferred)
        QTimer::singleShot(0, answer);
    else
        answer();
    return future;
}

class FakeDeviceInfo : public platform::DeviceInfoService {
public:
    QFuture<platform::DeviceFacts> deviceInfo() override {
        ++calls;
        return fakeAnswer(facts, failure, deferred);
    }

    platform::DeviceFacts facts{QStringLiteral("iPhone14,5"), QStringLiteral("iOS"), QStringLiteral("17.2")};
    std::string failure; ///< fail with this message when not empty
    bool deferred = false;
    int calls = 0;
};

class FakePackageInfo : public platform::PackageInfoService {
public:
    QFuture<platform::PackageFacts> packageInfo() override {
        ++calls;
        return fakeAnswer(facts, failure, deferred);
    }

    platform::PackageFacts facts{QStringLiteral("3.1.4"), QStringLiteral("271")};
    std::string failure; ///< fail with this message when not empty
    bool deferred = false;
    int calls = 0;
};

} // namespace corvella::test
