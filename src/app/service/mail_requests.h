#pragma once
// The three e-mails the app offers, assembled from label texts that have already arrived.
// Which labels to look up, and waiting for them, is the message service's part.

#include "model/environment.h"
#include "platform/platform_services.h"

#include <QString>

namespace corvella::mail_requests {

/// Problem report to the support address: "Corvella: " + subject, the system information
/// (Environment::print) under a heading, then the body text. Plain text.
platform::MailRequest support(const QString &subject, const QString &body, const Environment &environment);

/// Knot suggestion to the support address: "Corvella: " + subject; the body is a form of the
/// four prompts, each followed by ": " and room to answer. Plain text.
platform::MailRequest suggestion(const QString &subject, const QString &prompt1, const QString &prompt2,
                                 const QString &prompt3, const QString &prompt4);

/// Recommendation to a friend: the subject as it is, an HTML body of the two texts and the
/// store page address, and one empty recipient so the composer opens with a "To" line to fill.
/// The texts are escaped: a label never turns into markup.
platform::MailRequest friendRecommendation(const QString &subject, const QString &body1, const QString &body2,
                                           const QString &storeLink);

} // namespace corvella::mail_requests
