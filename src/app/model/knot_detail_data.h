#pragma once
// The descriptive record of one knot: read from its JSON asset, then completed by the data
// service with the language-dependent fields before anyone else sees it.

#include "model/knot.h"
#include "model/record_map.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace corvella {

/// A knot mistaken for another, and how to tell the two apart.
struct Lookalike {
    Q_GADGET
    Q_PROPERTY(corvella::Knot knot MEMBER knot)
    Q_PROPERTY(QString tell MEMBER tell)

public:
    Knot knot;
    QString tell;

    friend bool operator==(const Lookalike &, const Lookalike &) = default;
};

struct KnotDetailData {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString purpose MEMBER purpose)
    Q_PROPERTY(QString usage MEMBER usage)
    Q_PROPERTY(bool showWarning MEMBER showWarning)
    Q_PROPERTY(QString history MEMBER history)
    Q_PROPERTY(QStringList synonyms MEMBER synonyms)
    Q_PROPERTY(QStringList related MEMBER related)
    Q_PROPERTY(QString abok MEMBER abok)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString structure MEMBER structure)
    Q_PROPERTY(QString strength MEMBER strength)
    Q_PROPERTY(QStringList englishNames MEMBER englishNames)
    Q_PROPERTY(QList<corvella::Knot> relatedKnots MEMBER relatedKnots)
    Q_PROPERTY(QStringList steps MEMBER steps)
    Q_PROPERTY(QString langCode READ langCode WRITE setLangCode)
    Q_PROPERTY(QString warning READ warning WRITE setWarning)
    Q_PROPERTY(QString typeLabel READ typeLabel WRITE setTypeLabel)

public:
    QString name;
    QString title;
    QString note;
    QString purpose;
    QString usage;
    bool showWarning = false;
    QString history;
    QStringList synonyms; ///< other names of the knot
    QStringList related;  ///< asset keys of related knots
    QString abok;         ///< ABOK number as text, empty when there is none
    QString type;         ///< classification code
    QString structure;
    QString strength;

    QStringList englishNames; ///< the English title, then the English synonyms
    QList<Knot> relatedKnots; ///< grows as the related-knot lookups complete
    QStringList steps;        ///< one caption per step of the tying sequence, in the language
    QList<Lookalike> lookalikes; ///< grows as their lookups complete

    /// Reads the thirteen keys of a knot's JSON object, all required.
    static KnotDetailData fromMap(const QVariantMap &map);
    /// The thirteen keys in file order; the set-later and derived fields are not part of it.
    RecordMap toMap() const;
    /// title, ": " and the text of toMap.
    QString toString() const;

    // Set by the data service once the record is completed; reading one unset throws std::logic_error.
    const QString &langCode() const;
    const QString &warning() const;
    const QString &typeLabel() const;
    void setLangCode(const QString &value) { _langCode = value; }
    void setWarning(const QString &value) { _warning = value; }
    void setTypeLabel(const QString &value) { _typeLabel = value; }

    friend bool operator==(const KnotDetailData &, const KnotDetailData &) = default;

private:
    std::optional<QString> _langCode;
    std::optional<QString> _warning;
    std::optional<QString> _typeLabel;
};

} // namespace corvella
