#pragma once
// Gathers the app's version, the device, its system and the locale from the platform into an
// Environment, anew on every call. It keeps no state of its own.

#include "model/environment.h"
#include "platform/platform_services.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>

namespace corvella {

/// The two parts of a locale name, case as reported.
struct LocaleParts {
    QString language;
    QString region;

    friend bool operator==(const LocaleParts &, const LocaleParts &) = default;
};

/// Splits a locale name such as en_US at its underscores: the first piece is the language,
/// the second the region, later pieces are ignored. A name without a second piece gives
/// en and us, both together.
LocaleParts localeParts(const QString &localeName);

class EnvironmentService {
public:
    using LocaleNameProvider = std::function<QString()>;

    /// The system's locale name, e.g. en_US.
    static QString systemLocaleName();

    EnvironmentService(std::shared_ptr<platform::DeviceInfoService> device,
                       std::shared_ptr<platform::PackageInfoService> package,
                       LocaleNameProvider localeName = &EnvironmentService::systemLocaleName);

    /// Asks the package information, the locale and the device information, in that order.
    /// Fails with the error of either platform service; the locale never fails (it falls
    /// back to en and us). Call it on the thread whose event loop should carry the waits.
    QFuture<Environment> getEnvironment() const;

private:
    std::shared_ptr<platform::DeviceInfoService> m_device;
    std::shared_ptr<platform::PackageInfoService> m_package;
    LocaleNameProvider m_localeName;
};

} // namespace corvella
