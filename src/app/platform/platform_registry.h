#pragma once
// The registry the host fills with its platform services and hands to the app.
// Header-only on purpose: the host and libApp share it without linking each other.

#include "platform_services.h"

#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace corvella::platform {

/// Registration names of the nine services, in the order the host registers them.
namespace names {
inline constexpr const char *deviceInfo = "corvella/device_info";
inline constexpr const char *mailComposer = "corvella/mail_composer";
inline constexpr const char *storeReview = "corvella/store_review";
inline constexpr const char *packageInfo = "corvella/package_info";
inline constexpr const char *paths = "corvella/path_provider";
inline constexpr const char *share = "corvella/share";
inline constexpr const char *sqlite = "corvella/sqlite";
inline constexpr const char *urlOpener = "corvella/url_opener";
inline constexpr const char *wakeLock = "corvella/wake_lock";
} // namespace names

class PlatformRegistry;

/// Handed to one service's registration entry; publishes that service under its name.
class Registrar {
public:
    Registrar(PlatformRegistry &registry, QString name) : m_registry(registry), m_name(std::move(name)) {}
    template <class Service> void publish(std::shared_ptr<Service> service);
    const QString &name() const { return m_name; }

private:
    PlatformRegistry &m_registry;
    QString m_name;
};

class PlatformRegistry {
public:
    virtual ~PlatformRegistry() = default;

    Registrar registrarFor(const QString &name) { return Registrar(*this, name); }

    /// The service published under a name, or an error naming what is missing.
    template <class Service> std::shared_ptr<Service> service(const QString &name) const {
        for (const auto &entry : m_entries) {
            if (entry.name != name)
                continue;
            if (auto typed = std::static_pointer_cast<Service>(entry.service))
                return typed;
        }
        throw std::runtime_error("no platform service registered as " + name.toStdString());
    }

    bool has(const QString &name) const {
        for (const auto &entry : m_entries)
            if (entry.name == name)
                return true;
        return false;
    }

    /// Names in the order they were registered.
    QStringList registeredNames() const {
        QStringList result;
        for (const auto &entry : m_entries)
            result << entry.name;
        return result;
    }

private:
    friend class Registrar;
    struct Entry {
        QString name;
        std::shared_ptr<void> service;
    };
    std::vector<Entry> m_entries;
};

template <class Service> void Registrar::publish(std::shared_ptr<Service> service) {
    if (m_registry.has(m_name))
        throw std::logic_error("platform service registered twice: " + m_name.toStdString());
    m_registry.m_entries.push_back({m_name, std::static_pointer_cast<void>(std::move(service))});
}

} // namespace corvella::platform
