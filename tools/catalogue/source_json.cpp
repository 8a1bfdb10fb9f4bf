/*
 * Wraps a parsed JSON object together with its file name and key path, so that every typed
 * accessor can throw a SourceError saying where the faulty value sits. load parses a file into the
 * root SourceObject with an empty path; object and objects make child SourceObjects whose path
 * extends the parent's, so an error deep in a file names the whole chain. Each accessor reads
 * through required, so an absent value and a value of the wrong kind both end in fail, which
 * always throws.
 */
#include "catalogue/source_json.h"

#include <QFile>
#include <QJsonDocument>

#include <cmath>

namespace corvella::catalogue {

// These words follow "found" in messages such as "expected text, found number".
QString jsonKind(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("true or false");
    case QJsonValue::Double:
        return QStringLiteral("number");
    case QJsonValue::String:
        return QStringLiteral("text");
    case QJsonValue::Array:
        return QStringLiteral("array");
    case QJsonValue::Object:
        return QStringLiteral("object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

SourceObject::SourceObject(QString file, QString path, QJsonObject object)
    : m_file(std::move(file)), m_path(std::move(path)), m_object(std::move(object)) {}

SourceObject SourceObject::load(const QString &file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("%1: cannot read: %2").arg(file, in.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw SourceError(QStringLiteral("%1: not valid JSON at byte %2: %3")
                              .arg(file)
                              .arg(error.offset)
                              .arg(error.errorString()));
    if (!document.isObject())
        throw SourceError(QStringLiteral("%1: the top level must be an object").arg(file));
    // The root has an empty path, so where() on it gives just the file name.
    return SourceObject(file, QString(), document.object());
}

QString SourceObject::where(const QString &key) const {
    QString path = m_path;
    if (!key.isEmpty())
        path += (path.isEmpty() || key.startsWith(u'[') ? QString() : QStringLiteral(".")) + key;
    return path.isEmpty() ? m_file : m_file + QStringLiteral(": ") + path;
}

void SourceObject::fail(const QString &key, const QString &problem) const {
    throw SourceError(where(key) + QStringLiteral(": ") + problem);
}

QJsonValue SourceObject::required(const QString &key) const {
    // An absent key gives Undefined and "missing"; a JSON null is present, so it fails the kind
    // check with "found null".
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined())
        fail(key, QStringLiteral("missing"));
    return value;
}

static QString expected(const QString &kind, const QJsonValue &value) {
    return QStringLiteral("expected %1, found %2").arg(kind, jsonKind(value));
}

QString SourceObject::text(const QString &key) const {
    const QJsonValue value = required(key);
    if (!value.isString())
        fail(key, expected(QStringLiteral("text"), value));
    return value.toString();
}

qint64 SourceObject::integer(const QString &key) const {
    const QJsonValue value = required(key);
    const double number = value.toDouble();
    // 3.0 passes and 3.5 fails; a non-number reads as 0, so isDouble is what rejects it.
    if (!value.isDouble() || std::floor(number) != number)
        fail(key, expected(QStringLiteral("a whole number"), value));
    return static_cast<qint64>(number);
}

double SourceObject::number(const QString &key) const {
    const QJsonValue value = required(key);
    if (!value.isDouble())
        fail(key, expected(QStringLiteral("number"), value));
    return value.toDouble();
}

bool SourceObject::boolean(const QString &key) const {
    const QJsonValue value = required(key);
    if (!value.isBool())
        fail(key, expected(QStringLiteral("true or false"), value));
    return value.toBool();
}

QStringList SourceObject::textItems(const QJsonArray &array, const QString &key) const {
    QStringList result;
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isString())
            fail(QStringLiteral("%1[%2]").arg(key).arg(i), expected(QStringLiteral("text"), array.at(i)));
        result << array.at(i).toString();
    }
    return result;
}

QStringList SourceObject::texts(const QString &key) const {
    const QJsonValue value = required(key);
    if (!value.isArray())
        fail(key, expected(QStringLiteral("array of texts"), value));
    return textItems(value.toArray(), key);
}

QStringList SourceObject::textOrTexts(const QString &key) const {
    const QJsonValue value = required(key);
    // A lone text gives a list of one; an empty array fails here, although texts() accepts one.
    if (value.isString())
        return {value.toString()};
    if (!value.isArray() || value.toArray().isEmpty())
        fail(key, expected(QStringLiteral("text or a non-empty array of texts"), value));
    return textItems(value.toArray(), key);
}

SourceObject SourceObject::object(const QString &key) const {
    const QJsonValue value = required(key);
    if (!value.isObject())
        fail(key, expected(QStringLiteral("object"), value));
    // The child's path extends the parent's: "a" and then "b" gives "a.b".
    return SourceObject(m_file, m_path.isEmpty() ? key : m_path + u'.' + key, value.toObject());
}

std::vector<SourceObject> SourceObject::objects(const QString &key) const {
    const QJsonValue value = required(key);
    if (!value.isArray())
        fail(key, expected(QStringLiteral("array of objects"), value));
    const QJsonArray array = value.toArray();
    std::vector<SourceObject> result;
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Each item carries its own path, so a failing item.text("key") reports "glossary[3].key".
        const QString itemKey = QStringLiteral("%1[%2]").arg(key).arg(i);
        if (!array.at(i).isObject())
            fail(itemKey, expected(QStringLiteral("object"), array.at(i)));
        // Items are checked in order and the first non-object throws, so no partial list is ever
        // returned.
        result.emplace_back(m_file, m_path.isEmpty() ? itemKey : m_path + u'.' + itemKey,
                            array.at(i).toObject());
    }
    return result;
}

} // namespace corvella::catalogue
