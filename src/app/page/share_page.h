#pragma once
// State of the share screen: one e-mail that recommends the app to a friend.

#include "page/mail_list_state.h"

#include <QtQml/qqmlregistration.h>

namespace corvella {

class SharePageState : public MailListState {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Over the registry's services.
    explicit SharePageState(QObject *parent = nullptr);
    SharePageState(SettingsService &settings, MessageService *messages, QObject *parent = nullptr);

    /// The screen's one row: the e-mail to a friend.
    static std::vector<Entry> createShareList();
};

} // namespace corvella
