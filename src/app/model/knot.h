#pragma once
// One knot as the lists show it: a knot row joined with one of its names in one language.

#include "model/record_map.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace corvella {

struct Knot {
    Q_GADGET
    Q_PROPERTY(qint64 knotId MEMBER knotId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(qint64 abok MEMBER abok)
    Q_PROPERTY(bool favorite MEMBER favorite)
    Q_PROPERTY(qint64 initAngle MEMBER initAngle)
    Q_PROPERTY(qint64 zoomAngle MEMBER zoomAngle)
    Q_PROPERTY(double zoomFactor MEMBER zoomFactor)
    Q_PROPERTY(QString langCode MEMBER langCode)
    Q_PROPERTY(QString transText MEMBER transText)
    Q_PROPERTY(qint64 sortOrder MEMBER sortOrder)

public:
    qint64 knotId = 0;
    QString name;          ///< internal name; orders the simple search
    QString image;         ///< asset key of the sprite sheets, icon and descriptive files
    qint64 abok = 0;       ///< ABOK number, 0 when there is none
    bool favorite = false; ///< toggled in place when the user marks or unmarks the knot
    qint64 initAngle = 0;
    qint64 zoomAngle = 0;
    double zoomFactor = 1.0;
    QString langCode;     ///< language of transText
    QString transText;    ///< the name shown in lists
    qint64 sortOrder = 0; ///< 0 for the main name in the language, others for alternative names

    /// Reads a knot row; favorite is true only for the integer 1, zoomFactor from any decimal text form.
    static Knot fromMap(const QVariantMap &map);
    /// The eleven columns; favorite as integer 1 or 0, zoomFactor as a real.
    RecordMap toMap() const;
    /// transText, ": " and the text of toMap.
    QString toString() const;

    friend bool operator==(const Knot &, const Knot &) = default;
};

} // namespace corvella
