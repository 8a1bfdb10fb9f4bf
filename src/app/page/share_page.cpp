/*
 * Builds the share screen's state on the shared mail-list behaviour, with one entry whose message
 * comes from MessageService::buildEmailFriend.
 */
#include "page/share_page.h"

#include "page/optional_services.h"
#include "service/settings_service.h"

using namespace Qt::StringLiterals;

namespace corvella {

SharePageState::SharePageState(QObject *parent)
    : SharePageState(locator().lookup<SettingsService>(), messageServiceOrNull(), parent) {}

SharePageState::SharePageState(SettingsService &settings, MessageService *messages, QObject *parent)
    : MailListState(settings, messages, u"SHARE"_s, createShareList(), parent) {}

std::vector<MailListState::Entry> SharePageState::createShareList() {
    return {{u"mail"_s, u"EMAIL_FRIEND"_s,
             [](MessageService &messages, const QString &code) { return messages.buildEmailFriend(code); }}};
}

} // namespace corvella
