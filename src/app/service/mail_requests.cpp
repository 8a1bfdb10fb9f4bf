#include "service/mail_requests.h"

#include "app_config.h"

using namespace Qt::StringLiterals;

namespace corvella::mail_requests {

namespace {

QString prefixed(const QString &subject) {
    return AppConfig::productName + u": "_s + subject;
}

} // namespace

platform::MailRequest support(const QString &subject, const QString &body, const Environment &environment) {
    platform::MailRequest request;
    request.subject = prefixed(subject);
    request.recipients = {AppConfig::supportEmail};
    request.body = u"System Information:\n"_s + environment.print() + u'\n' + body;
    return request;
}

platform::MailRequest suggestion(const QString &subject, const QString &prompt1, const QString &prompt2,
                                 const QString &prompt3, const QString &prompt4) {
    platform::MailRequest request;
    request.subject = prefixed(subject);
    request.recipients = {AppConfig::supportEmail};
    // Each prompt gets a blank line to answer on; the last one only its line break.
    request.body =
        prompt1 + u": \n\n"_s + prompt2 + u": \n\n"_s + prompt3 + u": \n\n"_s + prompt4 + u": \n"_s;
    return request;
}

platform::MailRequest friendRecommendation(const QString &subject, const QString &body1, const QString &body2,
                                           const QString &storeLink) {
    platform::MailRequest request;
    request.subject = subject;
    request.recipients = {QString()};
    // The address stays plain text, not a link element: the mail app makes it clickable.
    request.body = u"<html><body>"_s + body1.toHtmlEscaped() + u' ' + body2.toHtmlEscaped() + u"<br><br>"_s +
                   storeLink.toHtmlEscaped() + u"<br></body></html>"_s;
    request.isHtml = true;
    return request;
}

} // namespace corvella::mail_requests
