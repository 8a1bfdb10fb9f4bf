#pragma once
// The state shared by the contact and share screens: a titled list of e-mail entries in the
// current language. Each build (the first read of the language and every notification after
// it) starts building every entry's mail request side by side; an entry shows once its own
// request is ready and is left out when it cannot be built. A tap hands the request to the
// message service, which opens the composer or says that the no-mail dialog is due.

#include "page/language_reader.h"
#include "platform/platform_services.h"

#include <QFuture>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvella {

class MessageService;

class MailListState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(corvella::AsyncValue *language READ language CONSTANT)
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)

public:
    /// One row of the list: its icon, its label key and how its request is built.
    struct Entry {
        QString icon;
        QString label;
        std::function<QFuture<platform::MailRequest>(MessageService &, const QString &langCode)> build;
    };

    /// Null `messages` builds no request, so the list stays empty.
    MailListState(SettingsService &settings, MessageService *messages, QString titleKey,
                  std::vector<Entry> table, QObject *parent = nullptr);
    ~MailListState() override;

    /// Starts reading the language; QML does so once the element is complete.
    void start();

    AsyncValue *language() { return m_reader.language(); }
    QString titleKey() const { return m_titleKey; }
    /// The rows whose request is ready, in table order: maps {index, icon, label}.
    QVariantList entries() const;
    /// The request of row `index`, if it is ready.
    std::optional<platform::MailRequest> request(int index) const;

    /// Sends the ready request of row `index`; nothing when it is not ready.
    Q_INVOKABLE void send(int index);

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    void entriesChanged();
    /// The device has no mail app: the screen shows the no-mail dialog.
    void noMailApp();

private:
    void build(const QString &code);

    MessageService *m_messages;
    LanguageReader m_reader;
    QString m_titleKey;
    std::vector<Entry> m_table;
    std::vector<std::unique_ptr<AsyncValue>> m_requests; // one per table row
};

} // namespace corvella
