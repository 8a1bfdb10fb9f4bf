#pragma once
// The app's service registry, keyed by type. Each type is registered once, as a ready
// instance, as an asynchronous factory started at registration, or lazily at first lookup.

#include "util/when_finished.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace corvella {

class LocatorError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ServiceLocator {
public:
    ServiceLocator();
    ~ServiceLocator();

    template <class T> void registerInstance(std::shared_ptr<T> instance) {
        Entry &entry = add(typeid(T));
        entry.instance = std::move(instance);
    }

    /// Starts the factory at once; the service can be looked up once its future completed.
    template <class T> void registerAsync(std::function<QFuture<std::shared_ptr<T>>()> factory) {
        Entry &entry = add(typeid(T));
        entry.async = true;
        auto ready = std::make_shared<QPromise<void>>();
        ready->start();
        entry.ready = ready->future();
        // Published on the registry's thread, and never into a registry that is gone.
        whenFinished(factory(), m_context.get(), [slot = &entry.instance, ready](QFuture<std::shared_ptr<T>> made) {
            try {
                throwIfFailed(made);
                *slot = made.result();
            } catch (...) {
                ready->setException(std::current_exception());
            }
            ready->finish();
        });
    }

    /// The factory runs at the first lookup; every lookup returns that one instance.
    template <class T> void registerLazy(std::function<std::shared_ptr<T>()> factory) {
        Entry &entry = add(typeid(T));
        entry.lazy = [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
    }

    template <class T> T &lookup() { return *static_cast<T *>(resolve(typeid(T)).get()); }
    template <class T> std::shared_ptr<T> lookupShared() { return std::static_pointer_cast<T>(resolve(typeid(T))); }

    template <class T> bool isRegistered() const { return m_entries.count(typeid(T)) > 0; }

    /// Completes when every asynchronous registration has completed; fails with the first
    /// failure among them.
    QFuture<void> whenAllReady();

private:
    struct Entry {
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>()> lazy;
        bool async = false;
        QFuture<void> ready;
    };

    Entry &add(std::type_index type);
    std::shared_ptr<void> resolve(std::type_index type);

    std::unique_ptr<QObject> m_context; // owns the continuations of async factories; they run on its thread
    std::map<std::type_index, Entry> m_entries;
};

/// The one registry of the running app.
ServiceLocator &locator();

} // namespace corvella
