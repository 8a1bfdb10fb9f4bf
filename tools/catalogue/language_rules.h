#pragma once
// Which language code the app reads a language's data under. The database keeps British
// English apart but reads Brazilian Portuguese as European Portuguese; the JSON text assets
// read both British English as US English and Brazilian as European Portuguese. A code that
// is read under another needs no data of its own of that kind.

#include <QString>
#include <QStringList>

namespace corvella::catalogue {

inline QString databaseLanguage(const QString &code) {
    return code == QStringLiteral("pt_br") ? QStringLiteral("pt_pt") : code;
}

inline QString textAssetLanguage(const QString &code) {
    return code == QStringLiteral("en_gb") ? QStringLiteral("en_us") : databaseLanguage(code);
}

/// The codes of `codes` whose database rows are their own, in the given order.
inline QStringList databaseCodes(const QStringList &codes) {
    QStringList result;
    for (const QString &code : codes)
        if (databaseLanguage(code) == code)
            result << code;
    return result;
}

/// The codes of `codes` that have JSON text assets of their own, in the given order.
inline QStringList textAssetCodes(const QStringList &codes) {
    QStringList result;
    for (const QString &code : codes)
        if (textAssetLanguage(code) == code)
            result << code;
    return result;
}

inline const QString kEnglish = QStringLiteral("en_us");

} // namespace corvella::catalogue
