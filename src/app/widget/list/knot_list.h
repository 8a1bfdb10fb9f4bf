#pragma once
// State of a knot list: the knots of one category code in one language, queried again on
// every rebuild (a root build on the home tabs, a settings notification on the list screen).
// The rows of the previous answer stay until the next answer replaces them.

#include "util/async_value.h"
#include "util/reloading_state.h"
#include "widget/list/knot_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace corvella {

class KnotListState : public ReloadingState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY inputsChanged)
    Q_PROPERTY(QString langCode READ langCode WRITE setLangCode NOTIFY inputsChanged)
    Q_PROPERTY(int build READ build WRITE setBuild NOTIFY inputsChanged)
    Q_PROPERTY(corvella::AsyncValue *answer READ answer CONSTANT)
    Q_PROPERTY(corvella::KnotListModel *model READ model CONSTANT)

public:
    explicit KnotListState(QObject *parent = nullptr);

    /// The category code queried (ALL, FAVORITES, NEW or any category's code).
    QString code() const { return m_code; }
    void setCode(const QString &code);
    QString langCode() const { return m_langCode; }
    void setLangCode(const QString &code);
    /// Any change of this counter queries again.
    int build() const { return m_build; }
    void setBuild(int build);

    AsyncValue *answer() { return &m_answer; }
    KnotListModel *model() { return &m_model; }

signals:
    void inputsChanged();

protected:
    /// The code and the search text the next query uses.
    virtual std::pair<QString, QString> query() const { return {m_code, QString()}; }
    void reload() override;
    void setInput(QString &field, const QString &value);

private:
    QString m_code;
    QString m_langCode;
    int m_build = 0;
    AsyncValue m_answer;
    KnotListModel m_model;
    QString m_answerLanguage; // the language of the query whose answer the model will show
};

} // namespace corvella
