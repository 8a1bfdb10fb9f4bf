/*
 * Keeps one AsyncValue per table row, all driven by a LanguageReader. Each language code it
 * delivers restarts every row's request builder with that code, and any row's change re-announces
 * the entries. entries lists only the ready rows, request hands a ready one out by index, and send
 * passes it to the message service.
 */
#include "page/mail_list_state.h"

#include "service/message_service.h"
#include "util/when_finished.h"

using namespace Qt::StringLiterals;
using corvella::platform::MailRequest;

namespace corvella {

MailListState::MailListState(SettingsService &settings, MessageService *messages, QString titleKey,
                             std::vector<Entry> table, QObject *parent)
    : QObject(parent), m_messages(messages), m_reader(settings), m_titleKey(std::move(titleKey)),
      m_table(std::move(table)) {
    // The AsyncValues are made once here, so m_requests[i] always belongs to m_table[i], and any
    // status change of one re-announces the rows.
    for (size_t i = 0; i < m_table.size(); ++i) {
        m_requests.push_back(std::make_unique<AsyncValue>());
        connect(m_requests.back().get(), &AsyncValue::changed, this, &MailListState::entriesChanged);
    }
    connect(&m_reader, &LanguageReader::arrived, this, &MailListState::build);
}

MailListState::~MailListState() = default;

void MailListState::start() {
    m_reader.start();
}

void MailListState::build(const QString &code) {
    if (!m_messages)
        return;
    // All requests are started before any is waited for.
    for (size_t i = 0; i < m_table.size(); ++i)
        m_requests[i]->track<MailRequest>(
            m_table[i].build(*m_messages, code),
            [](const MailRequest &request) { return QVariant::fromValue(request); });
}

QVariantList MailListState::entries() const {
    QVariantList rows;
    // Each row keeps its table index, so a tap reaches the right request even when earlier rows
    // are missing: with row 0 failed and row 1 ready, the list is a single map with index 1.
    for (size_t i = 0; i < m_table.size(); ++i)
        if (m_requests[i]->status() == AsyncValue::Status::Ready)
            rows << QVariantMap{
                {u"index"_s, int(i)}, {u"icon"_s, m_table[i].icon}, {u"label"_s, m_table[i].label}};
    return rows;
}

std::optional<MailRequest> MailListState::request(int index) const {
    if (index < 0 || size_t(index) >= m_requests.size() ||
        m_requests[index]->status() != AsyncValue::Status::Ready)
        return std::nullopt;
    return m_requests[index]->value().value<MailRequest>();
}

void MailListState::send(int index) {
    const std::optional<MailRequest> ready = request(index);
    if (!ready || !m_messages)
        return;
    // Other outcomes are ignored; only a missing mail app reaches the screen.
    whenResult(m_messages->sendEmail(*ready), this, [this](MailOutcome outcome) {
        if (outcome == MailOutcome::NoMailApp)
            emit noMailApp();
    });
}

} // namespace corvella
