#pragma once
// The descriptive record of one knot as DatabaseService::getKnotDetailData hands it out.
//
// Why an object and not a plain KnotDetailData: the related knots are looked up in the
// database after the record has been handed out, so the record must be shared
// between the data service, which appends them, and whoever shows it, which must learn of
// each append. The service yields a std::shared_ptr<KnotDetailRecord>; a screen's state object
// keeps that pointer and publishes the raw pointer as a property, and QML binds to
// `record.data.title`, `record.relatedKnots` and so on. Everything in `data` is final when the
// future yields except `relatedKnots`, which grows in the order the lookups complete, on the
// UI thread, each append announced by relatedKnotsChanged (which also re-announces `data`).
// Dropping every shared_ptr ends the record; lookups still running are then ignored.
//
// A record may also stand in for texts that could not be read: it then holds the knot's title
// and a notice saying so, which the text area shows in place of the sections.

#include "model/knot.h"
#include "model/knot_detail_data.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class KnotDetailRecord : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DatabaseService::getKnotDetailData")
    Q_PROPERTY(corvella::KnotDetailData data READ data NOTIFY relatedKnotsChanged)
    Q_PROPERTY(QVariantList relatedKnots READ relatedKnotList NOTIFY relatedKnotsChanged)
    Q_PROPERTY(int relatedKnotCount READ relatedKnotCount NOTIFY relatedKnotsChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(QVariantList lookalikes READ lookalikeList NOTIFY lookalikesChanged)

public:
    explicit KnotDetailRecord(KnotDetailData data, QObject *parent = nullptr);

    /// The record; its relatedKnots list is the one that grows.
    const KnotDetailData &data() const { return m_data; }
    /// The related knots found so far, in the order their lookups completed.
    const QList<Knot> &relatedKnots() const { return m_data.relatedKnots; }
    /// The same knots as variants (each a Knot gadget), for QML.
    QVariantList relatedKnotList() const;
    int relatedKnotCount() const { return int(m_data.relatedKnots.size()); }

    /// Appends one related knot and announces it.
    void appendRelatedKnot(const Knot &knot);

    /// The look-alikes found so far, each a Lookalike gadget, for QML.
    QVariantList lookalikeList() const;
    /// Appends one look-alike and announces it.
    void appendLookalike(const Lookalike &lookalike);

    /// What the text area says instead of the sections; empty for a record read from its files.
    const QString &notice() const { return m_notice; }
    void setNotice(const QString &notice);

signals:
    void relatedKnotsChanged();
    void noticeChanged();
    void lookalikesChanged();

private:
    friend class DatabaseService; // completes the language-dependent fields before handing it out

    KnotDetailData m_data;
    QString m_notice;
};

} // namespace corvella
