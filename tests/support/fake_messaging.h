#pragma once
// Fakes of the e-mail composer, the share sheet and the store review facility. Each records
// what it was asked and answers at once.

#include "platform/platform_services.h"

#include <QFuture>
#include <QList>
#include <QPromise>
#include <QRectF>
#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

namespace corvella::test {

/// A finished future: `value`, or a failure with `failure` when that is not empty.
template <class T> QFuture<T> answerNow(const T &value, const std::string &failure = {}) {
    QPromise<T> promise;
    promise.start();
    if (failure.empty())
        promise.addResult(value);
    else
        promise.setException(std::make_exception_ptr(std::runtime_error(failure)));
    promise.finish();
    return promise.future();
}

inline QFuture<void> failedNow(const std::string &failure) {
    QPromise<void> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(std::runtime_error(failure)));
    promise.finish();
    return promise.future();
}

class FakeMailComposer : public platform::MailComposerService {
public:
    QFuture<bool> isAvailable() override {
        ++availabilityQueries;
        return answerNow(available, availabilityFailure);
    }
    QFuture<void> compose(const platform::MailRequest &request) override {
        composed << request;
        return QtFuture::makeReadyFuture();
    }

    bool available = true;
    std::string availabilityFailure; ///< the availability question fails with this when not empty
    int availabilityQueries = 0;
    QList<platform::MailRequest> composed;
};

class FakeShareSheet : public platform::ShareService {
public:
    struct Shared {
        QString text;
        QString subject;
        QRectF origin;
    };

    /// Refuses an empty text, as the platform's sheet does: nothing is recorded.
    QFuture<void> share(const QString &text, const QString &subject, const QRectF &origin) override {
        if (text.isEmpty())
            return failedNow("nothing to share");
        shared << Shared{text, subject, origin};
        return QtFuture::makeReadyFuture();
    }

    QList<Shared> shared;
};

class FakeStoreReview : public platform::StoreReviewService {
public:
    QFuture<bool> isAvailable() override { return QtFuture::makeReadyFuture(false); }
    QFuture<void> requestReview() override {
        ++reviewRequests;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> openStoreListing(const QString &appStoreId) override {
        openedListings << appStoreId;
        return QtFuture::makeReadyFuture();
    }

    int reviewRequests = 0;
    QStringList openedListings;
};

} // namespace corvella::test
