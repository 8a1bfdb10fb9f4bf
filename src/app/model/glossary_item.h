#pragma once
// One term of the glossary: an object of the glossary JSON file of a language,
// drawn by the glossary card.

#include "model/record_map.h"

#include <QString>
#include <QVariantMap>

namespace corvella {

struct GlossaryItem {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString definition MEMBER definition)
    Q_PROPERTY(QString see MEMBER see)

public:
    QString name;       ///< the term; shown also when empty
    QString image;      ///< icon name in the shared icon sheet, empty for none
    QString definition; ///< the explanation, empty for none
    QString see;        ///< a related term to look up, empty for none

    /// Reads the four keys of a glossary entry, all required and text.
    static GlossaryItem fromMap(const QVariantMap &map);
    /// name, image, definition, see.
    RecordMap toMap() const;
    /// name, ": " and the text of toMap.
    QString toString() const;

    friend bool operator==(const GlossaryItem &, const GlossaryItem &) = default;
};

} // namespace corvella
