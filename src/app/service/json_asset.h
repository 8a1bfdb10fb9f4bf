#pragma once
// Reads the JSON text assets: load the text through the asset bundle, decode it,
// check the top level and the entries the caller needs. Every failure names the asset.

#include "model/type_error.h"
#include "util/asset_bundle.h"

#include <QFuture>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace corvella {

/// A JSON asset that is not valid JSON, has a top level of the wrong kind, or lacks an entry
/// the caller requires (or holds it in another kind). The message names the asset.
class JsonAssetError : public std::runtime_error {
public:
    explicit JsonAssetError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

class JsonAsset {
public:
    /// Loads `key` (e.g. "assets/json/warning.json") and yields its top-level object. Fails with
    /// the bundle's error for a missing file and with JsonAssetError for the rest.
    static QFuture<QJsonObject> loadObject(const AssetBundle &assets, const QString &key);
    /// As loadObject, for assets whose top level is an array.
    static QFuture<QJsonArray> loadArray(const AssetBundle &assets, const QString &key);

    /// Decodes `text` of asset `key`; throws JsonAssetError unless it is a JSON object.
    static QJsonObject parseObject(const QString &text, const QString &key);
    /// Decodes `text` of asset `key`; throws JsonAssetError unless it is a JSON array.
    static QJsonArray parseArray(const QString &text, const QString &key);

    /// The text entry `name` of `object`; throws JsonAssetError when it is absent or not text.
    static QString text(const QJsonObject &object, const QString &name, const QString &key);
    /// The entry `name` as a list of texts; throws JsonAssetError unless it is an array of texts.
    static QStringList textList(const QJsonObject &object, const QString &name, const QString &key);

    /// Record::fromMap of the object; its TypeError comes out with the asset named in front.
    template <class Record> static Record record(const QJsonObject &object, const QString &key) {
        try {
            return Record::fromMap(object.toVariantMap());
        } catch (const TypeError &e) {
            throw TypeError(key + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    }

    /// Record::fromMap of every item in order; an item that is not an object fails the whole list.
    template <class Record> static QList<Record> records(const QJsonArray &array, const QString &key) {
        QList<Record> result;
        result.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array.at(i).isObject())
                throw JsonAssetError(QStringLiteral("%1: item %2 expected an object, found %3")
                                         .arg(key)
                                         .arg(i)
                                         .arg(kindOf(array.at(i))));
            result.append(record<Record>(array.at(i).toObject(), key));
        }
        return result;
    }

    /// What a JSON value is, in the words of the error messages: text, number, object, ...
    static QString kindOf(const QJsonValue &value);
};

} // namespace corvella
