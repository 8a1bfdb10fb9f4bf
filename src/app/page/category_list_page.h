#pragma once
// State of a category tab: the categories of one category type in one language, queried
// again on every build of the root.

#include "util/async_value.h"
#include "util/reloading_state.h"
#include "widget/list/category_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace corvella {

class CategoryPageState : public ReloadingState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY inputsChanged)
    Q_PROPERTY(QString langCode READ langCode WRITE setLangCode NOTIFY inputsChanged)
    Q_PROPERTY(int build READ build WRITE setBuild NOTIFY inputsChanged)
    Q_PROPERTY(corvella::AsyncValue *answer READ answer CONSTANT)
    Q_PROPERTY(corvella::CategoryListModel *model READ model CONSTANT)

public:
    explicit CategoryPageState(QObject *parent = nullptr);

    /// CATEGORY or TYPE.
    QString type() const { return m_type; }
    void setType(const QString &type);
    QString langCode() const { return m_langCode; }
    void setLangCode(const QString &code);
    int build() const { return m_build; }
    void setBuild(int build);

    /// The state of the query; its rows are in `model` once it has answered.
    AsyncValue *answer() { return &m_answer; }
    CategoryListModel *model() { return &m_model; }

signals:
    void inputsChanged();

protected:
    void reload() override;

private:
    void setInput(QString &field, const QString &value);

    QString m_type;
    QString m_langCode;
    int m_build = 0;
    AsyncValue m_answer;
    CategoryListModel m_model;
};

} // namespace corvella
