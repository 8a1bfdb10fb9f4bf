#pragma once
// The rows of a knot list, one Knot record each. A re-query keeps the row (and the state of
// its delegate, with the detail record it loaded) wherever the same knot stays at the same
// position; a different knot at a position gets a new row. A list in another language
// replaces every row.

#include "model/knot.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class KnotListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the knot list's state")

public:
    enum Roles { KnotRole = Qt::UserRole + 1, KnotIdRole, TitleRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Shows `knots`, the answer of a query in `langCode`, keeping rows as described above.
    void update(const QList<Knot> &knots, const QString &langCode);
    const QList<Knot> &knots() const { return m_knots; }

private:
    void replaceRow(int row, const Knot &knot);

    QList<Knot> m_knots;
    QString m_langCode;
    bool m_filled = false;
};

} // namespace corvella
