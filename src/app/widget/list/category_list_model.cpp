/*
 * Exposes a list of Category records to QML through four named roles, with TitleRole also
 * answering Qt::DisplayRole. setCategories takes in a new list either with a full reset or with
 * one change signal covering every row.
 */
#include "widget/list/category_list_model.h"

namespace corvella {

int CategoryListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant CategoryListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Category &category = m_categories.at(index.row());
    switch (role) {
    case CategoryRole:
        return QVariant::fromValue(category);
    case TitleRole:
    case Qt::DisplayRole:
        return category.transText;
    case CountRole:
        return category.count;
    case ImageRole:
        return category.image;
    default:
        return {};
    }
}

QHash<int, QByteArray> CategoryListModel::roleNames() const {
    return {{CategoryRole, "category"}, {TitleRole, "title"}, {CountRole, "count"}, {ImageRole, "image"}};
}

void CategoryListModel::setCategories(const QList<Category> &categories) {
    // A different row count resets the whole model, so views rebuild every delegate.
    if (categories.size() != m_categories.size()) {
        beginResetModel();
        m_categories = categories;
        endResetModel();
        return;
    }
    // Two empty lists compare equal and return here, so the signal below never gets row -1.
    if (categories == m_categories)
        return;
    // With an equal count but changed content, one signal spans every row, and views keep their
    // delegates and scroll position.
    m_categories = categories;
    emit dataChanged(index(0), index(int(m_categories.size()) - 1));
}

} // namespace corvella
