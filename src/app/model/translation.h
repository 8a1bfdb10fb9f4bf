#pragma once
// One row of the translation table: the text of one object in one language.

#include "model/record_map.h"

#include <QString>
#include <QVariantMap>

namespace corvella {

struct Translation {
    Q_GADGET
    Q_PROPERTY(QString objId MEMBER objId)
    Q_PROPERTY(QString objType MEMBER objType)
    Q_PROPERTY(QString langCode MEMBER langCode)
    Q_PROPERTY(QString transText MEMBER transText)
    Q_PROPERTY(qint64 sortOrder MEMBER sortOrder)

public:
    QString objId;
    QString objType; ///< e.g. LABEL for interface texts
    QString langCode;
    QString transText;
    qint64 sortOrder = 0;

    static Translation fromMap(const QVariantMap &map);
    /// objId, objType, langCode, transText, sortOrder.
    RecordMap toMap() const;
    /// objType, "/", objId, ": " and the text of toMap.
    QString toString() const;

    friend bool operator==(const Translation &, const Translation &) = default;
};

} // namespace corvella
