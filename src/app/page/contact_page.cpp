/*
 * Defines the contact screen as a mail list with two rows, each building its mail through the
 * message service for a language code. The default constructor takes its services from the
 * registry.
 */
#include "page/contact_page.h"

#include "page/optional_services.h"
#include "service/settings_service.h"

using namespace Qt::StringLiterals;

namespace corvella {

// messageServiceOrNull may give no service, and the null is passed on as it is.
ContactPageState::ContactPageState(QObject *parent)
    : ContactPageState(locator().lookup<SettingsService>(), messageServiceOrNull(), parent) {}

ContactPageState::ContactPageState(SettingsService &settings, MessageService *messages, QObject *parent)
    : MailListState(settings, messages, u"CONTACT_US"_s, createContactList(), parent) {}

// The row order is the display order: problem first, then suggestion.
std::vector<MailListState::Entry> ContactPageState::createContactList() {
    return {{u"warning"_s, u"PROBLEM"_s,
             [](MessageService &messages, const QString &code) { return messages.buildSupportEmail(code); }},
            {u"infinity"_s, u"SUGGEST"_s,
             [](MessageService &messages, const QString &code) { return messages.buildSuggestEmail(code); }}};
}

} // namespace corvella
