#pragma once
// The name of one category type (CATEGORY, COLLECTION, TYPE) in one language.

#include "model/record_map.h"

#include <QString>
#include <QVariantMap>

namespace corvella {

struct CategoryType {
    Q_GADGET
    Q_PROPERTY(QString objId MEMBER objId)
    Q_PROPERTY(QString transText MEMBER transText)

public:
    QString objId;     ///< CATEGORY, COLLECTION or TYPE
    QString transText; ///< its name in the language

    static CategoryType fromMap(const QVariantMap &map);
    /// objId, then transText.
    RecordMap toMap() const;
    /// objId, ": " and the text of toMap.
    QString toString() const;

    friend bool operator==(const CategoryType &, const CategoryType &) = default;
};

} // namespace corvella
