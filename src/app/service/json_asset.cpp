/*
 * Turns JSON text assets into Qt JSON values and reads typed entries from objects, throwing
 * JsonAssetError with the asset key in each message. decode parses for both parseObject and
 * parseArray, which then check the top level's kind. text and textList check one entry's presence
 * and kind, with kindOf and topLevelKind supplying the words for the messages. loadObject and
 * loadArray chain the parse onto the bundle's loadString future, so a parse error becomes that
 * future's failure.
 */
#include "service/json_asset.h"

#include <QJsonDocument>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

// The text is re-encoded as UTF-8 because fromJson takes bytes. The reported offset therefore
// counts UTF-8 bytes, not characters of `text`, and differs once non-ASCII text comes before the
// error.
QJsonDocument decode(const QString &text, const QString &key) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonAssetError(
            u"%1 is not valid JSON: %2 at offset %3"_s.arg(key, error.errorString()).arg(error.offset));
    return document;
}

QString topLevelKind(const QJsonDocument &document) {
    if (document.isObject())
        return u"object"_s;
    if (document.isArray())
        return u"array"_s;
    return u"nothing"_s;
}

} // namespace

// An Undefined value, which is what a lookup of an absent key yields, is reported as "nothing".
QString JsonAsset::kindOf(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Bool:
        return u"boolean"_s;
    case QJsonValue::Double:
        return u"number"_s;
    case QJsonValue::String:
        return u"text"_s;
    case QJsonValue::Array:
        return u"array"_s;
    case QJsonValue::Object:
        return u"object"_s;
    case QJsonValue::Undefined:
        break;
    }
    return u"nothing"_s;
}

QJsonObject JsonAsset::parseObject(const QString &text, const QString &key) {
    const QJsonDocument document = decode(text, key);
    if (!document.isObject())
        throw JsonAssetError(
            u"%1: expected a JSON object at the top level, found %2"_s.arg(key, topLevelKind(document)));
    return document.object();
}

QJsonArray JsonAsset::parseArray(const QString &text, const QString &key) {
    const QJsonDocument document = decode(text, key);
    if (!document.isArray())
        throw JsonAssetError(
            u"%1: expected a JSON array at the top level, found %2"_s.arg(key, topLevelKind(document)));
    return document.array();
}

QString JsonAsset::text(const QJsonObject &object, const QString &name, const QString &key) {
    // constFind tells an absent key from one holding null. For example, {"title": null} is
    // reported as "expected text, found null" rather than "no entry".
    const auto entry = object.constFind(name);
    if (entry == object.constEnd())
        throw JsonAssetError(u"%1: no entry \"%2\""_s.arg(key, name));
    if (!entry->isString())
        throw JsonAssetError(u"%1: entry \"%2\" expected text, found %3"_s.arg(key, name, kindOf(*entry)));
    return entry->toString();
}

// An empty array gives an empty list. Checking stops at the first item that is not text, so ["a",
// 3] fails with "a list holding number".
QStringList JsonAsset::textList(const QJsonObject &object, const QString &name, const QString &key) {
    const auto entry = object.constFind(name);
    if (entry == object.constEnd())
        throw JsonAssetError(u"%1: no entry \"%2\""_s.arg(key, name));
    if (!entry->isArray())
        throw JsonAssetError(
            u"%1: entry \"%2\" expected a list of texts, found %3"_s.arg(key, name, kindOf(*entry)));
    QStringList texts;
    for (const QJsonValue &item : entry->toArray()) {
        if (!item.isString())
            throw JsonAssetError(u"%1: entry \"%2\" expected a list of texts, found a list holding %3"_s.arg(
                key, name, kindOf(item)));
        texts << item.toString();
    }
    return texts;
}

QFuture<QJsonObject> JsonAsset::loadObject(const AssetBundle &assets, const QString &key) {
    // The key is captured by value because the continuation runs after loadObject has returned.
    return assets.loadString(key).then([key](const QString &text) { return parseObject(text, key); });
}

QFuture<QJsonArray> JsonAsset::loadArray(const AssetBundle &assets, const QString &key) {
    return assets.loadString(key).then([key](const QString &text) { return parseArray(text, key); });
}

} // namespace corvella
