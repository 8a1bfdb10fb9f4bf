// The rows of a knot list across re-queries: a row (and the delegate state behind it) stays
// where the same knot stays at the same position; any other knot there gets a new row; a list
// in another language replaces them all.

#include "widget/list/knot_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

Knot knot(qint64 id, const QString &title, bool favorite = false) {
    Knot k;
    k.knotId = id;
    k.transText = title;
    k.favorite = favorite;
    return k;
}

// Reads each row's id through KnotIdRole, the way a view would, rather than through the knot list.
QList<qint64> ids(const KnotListModel &model) {
    QList<qint64> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row), KnotListModel::KnotIdRole).toLongLong();
    return out;
}

/// What a re-query did to the rows, as "removed a..b", "inserted a..b", "changed a..b", "reset".
class Changes {
public:
    // Logs the four change signals in the order they are emitted. The lambdas capture this, so a
    // Changes object must not outlive the model's signals or be copied while it is connected.
    explicit Changes(KnotListModel &model) {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int a, int b) {
            log << u"removed %1..%2"_s.arg(a).arg(b);
        });
        QObject::connect(
            &model, &QAbstractItemModel::rowsInserted,
            [this](const QModelIndex &, int a, int b) { log << u"inserted %1..%2"_s.arg(a).arg(b); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &a, const QModelIndex &b) {
                             log << u"changed %1..%2"_s.arg(a.row()).arg(b.row());
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { log << u"reset"_s; });
    }
    QStringList log;
};

} // namespace

TEST(KnotListModel, KeepsRowsWhereTheSameKnotStaysAtItsPosition) {
    const QList<Knot> before{knot(1, u"A"_s), knot(2, u"B"_s), knot(3, u"C"_s)};
    struct Case {
        const char *what;
        QList<Knot> after;
        QStringList changes;
    };
    // A row is kept only where the same id stays at the same position. A different id there is a
    // removal followed by an insertion at that row. When B leaves, C moves into row 1, so row 1 is
    // replaced and then the old row 2 is removed.
    const Case cases[] = {
        {"the same answer", before, {}},
        {"a favourite flag changed",
         {knot(1, u"A"_s), knot(2, u"B"_s, true), knot(3, u"C"_s)},
         {u"changed 1..1"_s}},
        {"another knot in the middle",
         {knot(1, u"A"_s), knot(4, u"D"_s), knot(3, u"C"_s)},
         {u"removed 1..1"_s, u"inserted 1..1"_s}},
        {"a knot left the list",
         {knot(1, u"A"_s), knot(3, u"C"_s)},
         {u"removed 1..1"_s, u"inserted 1..1"_s, u"removed 2..2"_s}},
        {"a knot joined at the end",
         {knot(1, u"A"_s), knot(2, u"B"_s), knot(3, u"C"_s), knot(5, u"E"_s)},
         {u"inserted 3..3"_s}},
        {"nothing left", {}, {u"removed 0..2"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        KnotListModel model;
        // In fatal mode the tester aborts on any signal that disagrees with the row counts, so
        // every log below is a consistent sequence.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.update(before, u"en_us"_s);
        // Connected after the first fill, so only the re-query's signals are logged.
        Changes changes(model);
        model.update(c.after, u"en_us"_s);
        EXPECT_EQ(changes.log, c.changes);
        QList<qint64> expectedIds;
        for (const Knot &k : c.after)
            expectedIds << k.knotId;
        EXPECT_EQ(ids(model), expectedIds);
        EXPECT_EQ(model.knots(), c.after);
    }
}

TEST(KnotListModel, AnotherLanguageReplacesEveryRow) {
    KnotListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.update({knot(1, u"Bowline"_s)}, u"en_us"_s);
    Changes changes(model);
    // The id is the same, but a new language code resets the whole model instead of sending
    // dataChanged, and the row then holds the new title.
    model.update({knot(1, u"Palstek"_s)}, u"de_de"_s);
    EXPECT_EQ(changes.log, QStringList{u"reset"_s});
    EXPECT_EQ(model.data(model.index(0), KnotListModel::TitleRole).toString(), u"Palstek"_s);
    EXPECT_EQ(model.data(model.index(0), KnotListModel::KnotRole).value<Knot>(), knot(1, u"Palstek"_s));
}
