#pragma once
// The e-mail composer on the desktop: hands the message to the user's mail app as a
// mailto: link.

#include "platform/platform_registry.h"
#include "platform/platform_services.h"

#include <QUrl>

namespace corvella::host {

class DesktopMailComposer : public platform::MailComposerService {
public:
    static void registerWith(platform::Registrar &registrar);

    /// True when the desktop names a default handler for mailto: links.
    QFuture<bool> isAvailable() override;
    /// Opens the mail app with the message. Fails, opening nothing, when the message has
    /// attachments (a mailto: link cannot carry files) or when no app took the link.
    QFuture<void> compose(const platform::MailRequest &request) override;

    /// The mailto: link of a message: recipients, subject, copy, blind copy and body as
    /// plain text with CRLF line breaks.
    static QUrl mailtoUrl(const platform::MailRequest &request);
};

} // namespace corvella::host
