#pragma once
// The lookup behind every translated label: the text of one label key in one language. It is
// empty (and the element shows nothing) until the text has arrived, and stays empty when the
// language has no text for the key.

#include "util/async_value.h"
#include "util/reloading_state.h"

#include <QtQml/qqmlregistration.h>

namespace corvella {

class TranslatedTextState : public ReloadingState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labelKey READ labelKey WRITE setLabelKey NOTIFY inputsChanged)
    Q_PROPERTY(QString langCode READ langCode WRITE setLangCode NOTIFY inputsChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY inputsChanged)
    Q_PROPERTY(corvella::AsyncValue *label READ label CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool current READ current NOTIFY readyChanged)
    Q_PROPERTY(QString text READ text NOTIFY readyChanged)

public:
    explicit TranslatedTextState(QObject *parent = nullptr);

    QString labelKey() const { return m_labelKey; }
    void setLabelKey(const QString &key);
    QString langCode() const { return m_langCode; }
    void setLangCode(const QString &code);
    /// A disabled lookup asks nothing (a section that is not shown in this language).
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    AsyncValue *label() { return &m_label; }
    /// Whether a text has arrived (an earlier one stays while a new lookup runs).
    bool ready() const { return m_label.status() == AsyncValue::Status::Ready; }
    /// Whether the text is the one of the current key and language.
    bool current() const { return ready() && !m_label.loading() && !m_scheduled; }
    QString text() const { return m_label.value().toString(); }

signals:
    void inputsChanged();
    void readyChanged();

protected:
    void reload() override;

private:
    void inputChanged();

    QString m_labelKey;
    QString m_langCode;
    bool m_enabled = true;
    bool m_scheduled = false; // inputs changed; the lookup for them has not started yet
    AsyncValue m_label;
};

} // namespace corvella
