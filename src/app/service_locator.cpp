/*
 * Backs the typed registry: a map from type_index to an entry holding a type-erased instance, an
 * optional lazy factory and, for async registrations, a ready future. resolve runs a lazy factory
 * at the first lookup and refuses an async entry until its instance has been stored. whenAllReady
 * joins the ready futures into one promise whose continuations run in the registry's context
 * object.
 */
#include "service_locator.h"

#include <cxxabi.h>

#include <cstdlib>

namespace corvella {
namespace {

std::string nameOf(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer. When demangling fails the mangled name is kept,
    // and free also accepts the null it may return.
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

struct ReadyState {
    QPromise<void> promise;
    int pending = 0;
    bool failed = false;
};

} // namespace

ServiceLocator::ServiceLocator() : m_context(std::make_unique<QObject>()) {}

ServiceLocator::~ServiceLocator() = default;

ServiceLocator::Entry &ServiceLocator::add(std::type_index type) {
    if (m_entries.count(type))
        throw LocatorError(nameOf(type) + " is already registered");
    return m_entries[type];
}

std::shared_ptr<void> ServiceLocator::resolve(std::type_index type) {
    const auto it = m_entries.find(type);
    if (it == m_entries.end())
        throw LocatorError(nameOf(type) + " is not registered");
    Entry &entry = it->second;
    // The factory runs only while no instance is stored, so a factory that returns null runs again
    // at the next lookup and throws each time.
    if (!entry.instance && entry.lazy)
        entry.instance = entry.lazy();
    if (!entry.instance)
        throw LocatorError(nameOf(type) + " is not ready yet");
    return entry.instance;
}

QFuture<void> ServiceLocator::whenAllReady() {
    // The state is shared by every continuation, so it lives until the last of them has run, well
    // past this call.
    auto state = std::make_shared<ReadyState>();
    QFuture<void> all = state->promise.future();
    state->promise.start();
    for (auto &[type, entry] : m_entries) {
        if (!entry.async)
            continue;
        ++state->pending;
        whenFinished(entry.ready, m_context.get(), [state](QFuture<void> done) {
            --state->pending;
            // After the first failure the promise is already finished, so later outcomes only
            // count down.
            if (state->failed)
                return;
            try {
                done.waitForFinished();
            } catch (...) {
                state->failed = true;
                state->promise.setException(std::current_exception());
                state->promise.finish();
                return;
            }
            if (state->pending == 0)
                state->promise.finish();
        });
    }
    if (state->pending == 0)
        state->promise.finish();
    return all;
}

ServiceLocator &locator() {
    static ServiceLocator *instance = new ServiceLocator(); // lives as long as the process
    return *instance;
}

} // namespace corvella
