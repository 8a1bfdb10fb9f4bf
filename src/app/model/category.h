#pragma once
// One category with its name in one language, as the category lists show it.

#include "model/record_map.h"

#include <QString>
#include <QVariantMap>

namespace corvella {

struct Category {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString langCode MEMBER langCode)
    Q_PROPERTY(QString transText MEMBER transText)
    Q_PROPERTY(qint64 sortOrder MEMBER sortOrder)
    Q_PROPERTY(qint64 count MEMBER count)

public:
    QString name;         ///< internal name
    QString code;         ///< the category's key; ALL, FAVORITES and NEW are the home screen's collections
    QString image;        ///< icon name in the shared icon sheet
    QString type;         ///< CATEGORY, COLLECTION or TYPE
    QString langCode;     ///< language of transText
    QString transText;    ///< the name shown in lists
    qint64 sortOrder = 0; ///< position in category lists
    qint64 count = 0;     ///< knots in the category; only the listing query fills it

    /// Reads a category row; a missing or null count gives 0.
    static Category fromMap(const QVariantMap &map);
    /// The eight columns in order.
    RecordMap toMap() const;
    /// code, ": " and the text of toMap.
    QString toString() const;

    friend bool operator==(const Category &, const Category &) = default;
};

} // namespace corvella
