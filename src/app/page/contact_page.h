#pragma once
// State of the contact screen: a problem report and a knot suggestion to the maker.

#include "page/mail_list_state.h"

#include <QtQml/qqmlregistration.h>

namespace corvella {

class ContactPageState : public MailListState {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Over the registry's services.
    explicit ContactPageState(QObject *parent = nullptr);
    ContactPageState(SettingsService &settings, MessageService *messages, QObject *parent = nullptr);

    /// The screen's rows: the problem report, then the suggestion.
    static std::vector<Entry> createContactList();
};

} // namespace corvella
