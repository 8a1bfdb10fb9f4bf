#pragma once
// State of the language screen: the languages the user can pick, read once per opening, and
// the pick itself, which stores the code (and so rebuilds the app) before the screen closes.

#include "util/async_value.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class SettingsService;

class LanguageListState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString langCode READ langCode WRITE setLangCode NOTIFY langCodeChanged)
    Q_PROPERTY(corvella::AsyncValue *futureItems READ futureItems CONSTANT)
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)

public:
    /// Every row of the list is exactly this high, in logical pixels.
    static constexpr int kRowHeight = 52;
    /// Title weights of a row: the current language's is heavier.
    static constexpr int kTitleWeight = 300;
    static constexpr int kCurrentTitleWeight = 500;

    /// Over the registry's SettingsService.
    explicit LanguageListState(QObject *parent = nullptr);
    /// Over `settings`, which must outlive the state. Starts reading the languages at once.
    explicit LanguageListState(SettingsService &settings, QObject *parent = nullptr);

    /// The language the screen was opened in.
    QString langCode() const { return m_langCode; }
    void setLangCode(const QString &code);
    /// The languages as maps {code, name}, in code order; pending until read.
    AsyncValue *futureItems() { return &m_items; }
    int rowHeight() const { return kRowHeight; }

    /// Whether the row of `code` is the current language.
    Q_INVOKABLE bool isCurrent(const QString &code) const { return code == m_langCode; }
    /// The title weight of the row of `code`.
    Q_INVOKABLE int titleWeight(const QString &code) const;
    /// Stores `code` as the app language, which notifies at once; the current one too.
    Q_INVOKABLE void pick(const QString &code);

signals:
    void langCodeChanged();

private:
    SettingsService &m_settings;
    QString m_langCode;
    AsyncValue m_items;
};

} // namespace corvella
