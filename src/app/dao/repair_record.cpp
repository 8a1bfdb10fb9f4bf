/*
 * Loads and saves the JSON note of a database repair: the damage, the name the damaged file was
 * kept under, the kinds of data lost, and whether the repair finished. load returns nothing when
 * the file cannot be opened, or when keptAs is empty or contains a slash, so only a bare file name
 * is accepted. save writes the note beside the target and then moves it into place.
 */
#include "dao/repair_record.h"

#include "dao/database_files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvella {

std::optional<RepairRecord> RepairRecord::load(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Unparsable JSON yields an empty object, whose empty keptAs makes load return nothing.
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    const QString keptAs = json.value(QStringLiteral("keptAs")).toString();
    if (keptAs.isEmpty() || keptAs.contains(QLatin1Char('/')))
        return std::nullopt;
    RepairRecord record;
    record.damage = json.value(QStringLiteral("damage")).toString();
    record.keptAs = keptAs;
    for (const QJsonValue &value : json.value(QStringLiteral("lost")).toArray())
        record.lost << value.toString();
    // A missing "finished" key reads as false.
    record.finished = json.value(QStringLiteral("finished")).toBool();
    return record;
}

void RepairRecord::save(const QString &path) const {
    const QJsonObject json{{QStringLiteral("damage"), damage},
                           {QStringLiteral("keptAs"), keptAs},
                           {QStringLiteral("lost"), QJsonArray::fromStringList(lost)},
                           {QStringLiteral("finished"), finished}};
    // Written beside and renamed over, so that a stop mid-write leaves the previous record.
    const QString staging = path + QStringLiteral(".new");
    dbfiles::writeDurably(staging, QJsonDocument(json).toJson());
    dbfiles::move(staging, path);
}

} // namespace corvella
