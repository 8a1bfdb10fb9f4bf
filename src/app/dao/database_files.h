#pragma once
// File operations of the database life cycle, each durable before it returns:
// a write is flushed to storage, a rename is followed by a sync of its folder. A failure
// throws DataFolderError.

#include "dao/data_folder_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvella::dbfiles {

bool exists(const QString &path);
/// Deletes a database file and its rollback journal; what does not exist is no error.
void removeDatabase(const QString &path);
/// Renames a file, replacing the target; throws when the rename fails.
void move(const QString &from, const QString &to);
/// Writes the bytes to the file, replacing its contents, and flushes them to storage.
void writeDurably(const QString &path, const QByteArray &bytes);
/// Flushes a file's contents to storage.
void sync(const QString &path);
/// Creates the folder and its parents; failures are left for the next step to report.
void makePath(const QString &dir);
/// Removes a file or a whole folder; what does not exist is no error.
void removeEntry(const QString &path);
/// Keeps the newest `keep` entries of `dir` whose names match the wildcard `pattern` and
/// removes the others. Names carry their date, so name order is age order.
void keepNewest(const QString &dir, const QString &pattern, int keep);

} // namespace corvella::dbfiles
