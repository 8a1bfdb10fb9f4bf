/*
 * Holds the rows of a knot list for QML and merges each new query answer into them. The first
 * answer, or one in another language, resets the model. A later answer is compared with the
 * current rows position by position on knotId, so a row keeps its delegate when the same knot
 * stays at that position.
 */
#include "widget/list/knot_list_model.h"

namespace corvella {

int KnotListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_knots.size());
}

QVariant KnotListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Knot &knot = m_knots.at(index.row());
    switch (role) {
    case KnotRole:
        return QVariant::fromValue(knot);
    case KnotIdRole:
        return knot.knotId;
    case TitleRole:
    case Qt::DisplayRole:
        return knot.transText;
    default:
        return {};
    }
}

QHash<int, QByteArray> KnotListModel::roleNames() const {
    return {{KnotRole, "knot"}, {KnotIdRole, "knotId"}, {TitleRole, "title"}};
}

void KnotListModel::update(const QList<Knot> &knots, const QString &langCode) {
    // The first answer always resets, whatever its language, because m_filled starts false.
    if (!m_filled || langCode != m_langCode) {
        beginResetModel();
        m_knots = knots;
        m_langCode = langCode;
        m_filled = true;
        endResetModel();
        return;
    }
    // kept counts the rows that exist in both lists. With 5 old rows and 3 new ones, rows 0 to 2
    // are compared, then rows 3 and 4 are removed below.
    const int kept = int(std::min(m_knots.size(), knots.size()));
    for (int row = 0; row < kept; ++row) {
        if (m_knots.at(row).knotId != knots.at(row).knotId) {
            replaceRow(row, knots.at(row));
        } else if (m_knots.at(row) != knots.at(row)) {
            // The same knot with changed fields, such as its favourite flag, only signals that one
            // row changed.
            m_knots[row] = knots.at(row);
            emit dataChanged(index(row), index(row));
        }
    }
    if (knots.size() < m_knots.size()) {
        beginRemoveRows({}, kept, int(m_knots.size()) - 1);
        m_knots.resize(kept);
        endRemoveRows();
    } else if (knots.size() > m_knots.size()) {
        beginInsertRows({}, kept, int(knots.size()) - 1);
        m_knots.append(knots.mid(kept));
        endInsertRows();
    }
}

void KnotListModel::replaceRow(int row, const Knot &knot) {
    // Removed and inserted rather than changed, so the view makes a new delegate for it.
    beginRemoveRows({}, row, row);
    m_knots.removeAt(row);
    endRemoveRows();
    beginInsertRows({}, row, row);
    m_knots.insert(row, knot);
    endInsertRows();
}

} // namespace corvella
