#pragma once
// The note a repair of the working database leaves in its folder (repair.json). Written
// before the damaged file is moved aside, so that a repair stopped at any point is finished
// from the kept copy by the next start; marked finished before the repaired database is put
// in place, and then read by the app root to tell the user once, which removes it.

#include <QString>
#include <QStringList>

#include <optional>

namespace corvella {

struct RepairRecord {
    QString damage;   ///< the kind of damage found (see damageName)
    QString keptAs;   ///< file name of the damaged copy, in the same folder
    QStringList lost; ///< what could not be carried over (migration::Lost)
    bool finished = false;

    /// The record at `path`, or nothing when there is none or it cannot be read.
    static std::optional<RepairRecord> load(const QString &path);
    /// Writes the record durably; throws DataFolderError when it cannot.
    void save(const QString &path) const;
};

} // namespace corvella
