#pragma once
// Registry lookups for screens that can do without a service: the message service is made at
// its first lookup, and without the platform's messaging services it cannot be made at all.

#include "service/message_service.h"
#include "service_locator.h"

namespace corvella {

/// The registry's MessageService, or null when it cannot be made; the screen then leaves out
/// the rows that need it instead of failing to open.
inline MessageService *messageServiceOrNull() {
    try {
        return &locator().lookup<MessageService>();
    } catch (const std::exception &) {
        return nullptr;
    }
}

} // namespace corvella
