#pragma once
// The rows of a category list: one Category record each, in the order the query gave them.

#include "model/category.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class CategoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the category page's state")

public:
    enum Roles { CategoryRole = Qt::UserRole + 1, TitleRole, CountRole, ImageRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Shows `categories`. The same number of rows is updated in place, so the list keeps its
    /// scroll position across reloads; any other answer replaces the rows.
    void setCategories(const QList<Category> &categories);
    const QList<Category> &categories() const { return m_categories; }

private:
    QList<Category> m_categories;
};

} // namespace corvella
