#pragma once
// Reading hand-written JSON sources so that every mistake is reported with the file and the
// key path it sits at ("knots/bowline.json: description.related[2]: expected text, found number").

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace corvella::catalogue {

/// A source file that cannot be read or does not say what the build needs.
class SourceError : public std::runtime_error {
public:
    explicit SourceError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

/// One JSON object of a source file, with the key path that leads to it.
class SourceObject {
public:
    SourceObject(QString file, QString path, QJsonObject object);

    /// The top-level object of `file`; throws SourceError when it cannot be read or parsed.
    static SourceObject load(const QString &file);

    const QString &file() const { return m_file; }
    const QJsonObject &json() const { return m_object; }
    bool has(const QString &key) const { return m_object.contains(key); }
    QStringList keys() const { return m_object.keys(); }

    // Required entries: each throws SourceError naming file and key when absent or of another kind.
    QString text(const QString &key) const;
    qint64 integer(const QString &key) const;
    double number(const QString &key) const;
    bool boolean(const QString &key) const;
    QStringList texts(const QString &key) const;
    SourceObject object(const QString &key) const;
    std::vector<SourceObject> objects(const QString &key) const;
    /// A text, or an array of one or more texts; a plain text gives a list of one.
    QStringList textOrTexts(const QString &key) const;

    /// "file: path.key", the place an error message points at.
    QString where(const QString &key = {}) const;
    [[noreturn]] void fail(const QString &key, const QString &problem) const;

private:
    QJsonValue required(const QString &key) const;
    QStringList textItems(const QJsonArray &array, const QString &key) const;

    QString m_file;
    QString m_path;
    QJsonObject m_object;
};

/// How an error message names a JSON value's kind.
QString jsonKind(const QJsonValue &value);

} // namespace corvella::catalogue
