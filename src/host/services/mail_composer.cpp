/*
 * Hands e-mail to the desktop's mail app as a mailto: link. isAvailable runs xdg-mime in a child
 * process to ask for the default mailto handler. It settles a shared promise from whichever comes
 * first: finish, error, or the kill after the timeout. compose refuses attachments, then opens the
 * link built by mailtoUrl, which percent-encodes each field and joins the fields as query pairs.
 */
#include "mail_composer.h"

#include "future_helpers.h"

#include <QDesktopServices>
#include <QProcess>
#include <QPromise>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>

#include <memory>

namespace corvella::host {

namespace {

// Bounds the wait for xdg-mime, a shell script that may consult the desktop's settings.
constexpr int handlerQueryTimeoutMs = 5000;

/// Percent-encodes one address or header value. Only the unreserved characters stay as
/// they are (and '@' in addresses), so '+' never turns into a blank in the mail app.
QByteArray encoded(const QString &value, const QByteArray &keep = {}) {
    return QUrl::toPercentEncoding(value, keep);
}

QByteArray encodedAddresses(const QStringList &addresses) {
    QByteArrayList parts;
    // Blank entries are dropped and the rest are trimmed, so {" a@b ", ""} gives a@b. No entries
    // give an empty array, and the field is left out.
    for (const QString &address : addresses)
        if (!address.trimmed().isEmpty())
            parts << encoded(address.trimmed(), "@");
    return parts.join(',');
}

QString plainBody(const platform::MailRequest &request) {
    QString body = request.body;
    if (request.isHtml) {
        QTextDocument document;
        document.setHtml(body);
        // HTML is reduced to its plain text, since a mailto: body carries no markup.
        body = document.toPlainText();
    }
    // Mail wants CRLF line breaks in a mailto: body.
    body.replace(QRegularExpression(QStringLiteral("\r?\n")), QStringLiteral("\r\n"));
    return body;
}

} // namespace

void DesktopMailComposer::registerWith(platform::Registrar &registrar) {
    registrar.publish<platform::MailComposerService>(std::make_shared<DesktopMailComposer>());
}

QFuture<bool> DesktopMailComposer::isAvailable() {
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> future = promise->future();

    auto *process = new QProcess;
    // settle can be reached twice, through errorOccurred and then finished. The isFinished check
    // keeps the promise to one result and the process to one deleteLater.
    const auto settle = [promise, process](bool available) {
        if (promise->future().isFinished())
            return;
        promise->addResult(available);
        promise->finish();
        process->deleteLater();
    };
    // A handler counts only when xdg-mime exits normally with code 0 and also prints a name.
    QObject::connect(process, &QProcess::finished, process,
                     [process, settle](int code, QProcess::ExitStatus status) {
                         const bool named = !process->readAllStandardOutput().trimmed().isEmpty();
                         settle(status == QProcess::NormalExit && code == 0 && named);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [settle](QProcess::ProcessError) { settle(false); });
    // The kill makes the process report a crash, which settle turns into false. The timer uses the
    // process as its context, so it is dropped once the process is deleted.
    QTimer::singleShot(handlerQueryTimeoutMs, process, [process] { process->kill(); });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // If xdg-mime cannot start, errorOccurred settles false without any finished signal.
    process->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                QStringLiteral("x-scheme-handler/mailto")});
    return future;
}

QFuture<void> DesktopMailComposer::compose(const platform::MailRequest &request) {
    // Checked before opening anything, so a message with attachments opens nothing.
    if (!request.attachmentPaths.isEmpty())
        return failedFuture<void>(QStringLiteral("a mailto: link cannot carry attachments (%1)")
                                      .arg(request.attachmentPaths.join(QStringLiteral(", "))));
    if (!QDesktopServices::openUrl(mailtoUrl(request)))
        return failedFuture<void>(QStringLiteral("no mail app took the message"));
    return QtFuture::makeReadyFuture();
}

QUrl DesktopMailComposer::mailtoUrl(const platform::MailRequest &request) {
    QByteArrayList fields;
    if (!request.subject.isEmpty())
        fields << "subject=" + encoded(request.subject);
    if (const QByteArray cc = encodedAddresses(request.cc); !cc.isEmpty())
        fields << "cc=" + cc;
    if (const QByteArray bcc = encodedAddresses(request.bcc); !bcc.isEmpty())
        fields << "bcc=" + bcc;
    if (const QString body = plainBody(request); !body.isEmpty())
        fields << "body=" + encoded(body);

    QByteArray link = "mailto:" + encodedAddresses(request.recipients);
    // Recipients go in the path and the other fields after '?'. With no recipients the link reads
    // mailto:?subject=….
    if (!fields.isEmpty())
        link += '?' + fields.join('&');
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

} // namespace corvella::host
