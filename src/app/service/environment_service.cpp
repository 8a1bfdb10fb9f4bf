#include "service/environment_service.h"

#include "util/task_future.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QLocale>

#include <exception>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

/// The locale name as the provider gives it; a provider that fails counts as a name
/// without a region, so the fallback applies.
QString readLocaleName(const EnvironmentService::LocaleNameProvider &provider) {
    try {
        return provider ? provider() : QString();
    } catch (...) {
        return {};
    }
}

/// A service the host may have failed to provide: its absence fails the gathering, not the app.
template <class Service> Service &required(const std::shared_ptr<Service> &service, const char *what) {
    if (!service)
        throw std::runtime_error(std::string("no ") + what + " service");
    return *service;
}

/// The steps of getEnvironment. Takes everything by value: the frame outlives the call that
/// started it.
QCoro::Task<Environment> gather(std::shared_ptr<platform::DeviceInfoService> device,
                                std::shared_ptr<platform::PackageInfoService> package,
                                EnvironmentService::LocaleNameProvider localeName) {
    Environment env;
    const platform::PackageFacts app = co_await required(package, "package information").packageInfo();
    env.appVersion = app.version;
    env.appBuild = app.buildNumber;

    const LocaleParts locale = localeParts(readLocaleName(localeName));
    env.localeLanguage = locale.language;
    env.localeCountry = locale.region;

    const platform::DeviceFacts facts = co_await required(device, "device information").deviceInfo();
    env.makeModel = u"Apple "_s + facts.machine;
    env.os = facts.systemName + u' ' + facts.systemVersion;

    env.platform = u"iOS"_s;
    co_return env;
}

} // namespace

LocaleParts localeParts(const QString &localeName) {
    const QStringList pieces = localeName.split(u'_');
    if (pieces.size() < 2)
        return {u"en"_s, u"us"_s};
    return {pieces.at(0), pieces.at(1)};
}

QString EnvironmentService::systemLocaleName() {
    return QLocale::system().name();
}

EnvironmentService::EnvironmentService(std::shared_ptr<platform::DeviceInfoService> device,
                                       std::shared_ptr<platform::PackageInfoService> package,
                                       LocaleNameProvider localeName)
    : m_device(std::move(device)), m_package(std::move(package)), m_localeName(std::move(localeName)) {}

QFuture<Environment> EnvironmentService::getEnvironment() const {
    return toFuture(gather(m_device, m_package, m_localeName));
}

} // namespace corvella
