#pragma once
// The nine platform services the host offers the app. The host implements them for its
// platform; the app only ever talks to these interfaces. Every call that would cross a
// platform channel on the phone returns a future, even where the desktop answers at once.

#include <QFuture>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace corvella::platform {

/// Facts about the machine, as the device information service reports them.
struct DeviceFacts {
    QString machine;       ///< hardware model identifier
    QString systemName;    ///< operating system name
    QString systemVersion; ///< operating system version
};

/// The app's own version facts, as the package information service reports them.
struct PackageFacts {
    QString version;
    QString buildNumber;
};

/// What the e-mail composer is asked to show.
struct MailRequest {
    QString subject;
    QStringList recipients;
    QStringList cc;
    QStringList bcc;
    QString body;
    bool isHtml = false;
    QStringList attachmentPaths;
};

class DeviceInfoService {
public:
    virtual ~DeviceInfoService() = default;
    virtual QFuture<DeviceFacts> deviceInfo() = 0;
};

class MailComposerService {
public:
    virtual ~MailComposerService() = default;
    /// Whether a mail app is there to compose with.
    virtual QFuture<bool> isAvailable() = 0;
    virtual QFuture<void> compose(const MailRequest &request) = 0;
};

class StoreReviewService {
public:
    virtual ~StoreReviewService() = default;
    /// Whether an in-app review prompt can be shown.
    virtual QFuture<bool> isAvailable() = 0;
    virtual QFuture<void> requestReview() = 0;
    /// Opens the app's page in the store; the web page where there is no store app.
    virtual QFuture<void> openStoreListing(const QString &appStoreId) = 0;
};

class PackageInfoService {
public:
    virtual ~PackageInfoService() = default;
    virtual QFuture<PackageFacts> packageInfo() = 0;
};

class PathService {
public:
    virtual ~PathService() = default;
    virtual QFuture<QString> documentsDirectory() = 0;
};

class ShareService {
public:
    virtual ~ShareService() = default;
    /// Shares a text with a subject, anchored at a rectangle of the screen.
    virtual QFuture<void> share(const QString &text, const QString &subject, const QRectF &origin) = 0;
};

class SqliteService {
public:
    virtual ~SqliteService() = default;
    /// The directory the working databases live in.
    virtual QFuture<QString> databasesPath() = 0;
};

class UrlOpenerService {
public:
    virtual ~UrlOpenerService() = default;
    /// Opens a web address or universal link outside the app; false when nothing took it.
    virtual QFuture<bool> openUrl(const QUrl &url) = 0;
};

class WakeLockService {
public:
    virtual ~WakeLockService() = default;
    /// Keeps the screen awake until disable() is called.
    virtual void enable() = 0;
    virtual void disable() = 0;
};

} // namespace corvella::platform
