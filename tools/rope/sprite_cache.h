#pragma once
// The content-hash cache of rendered knots. A knot's outputs are keyed by its key, its source
// file's bytes, the renderer's source hash and the drawing options, and kept in one folder
// per key under the cache root, so that another build tree on the same machine (a fresh clone)
// copies them instead of drawing them again. Entries are written to a temporary folder and
// renamed into place, so a reader never sees half an entry.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvella::rope {

/// The hex SHA-256 of everything a knot's pictures depend on.
QString cacheKey(const QString &key, const QByteArray &source, const QString &rendererHash, const QString &options);

/// Copies `files` of the entry `hash` into the folders given per file (`targets[i]` for
/// `files[i]`). False, copying nothing, when the entry is missing or incomplete.
bool restoreFromCache(const QString &root, const QString &hash, const QStringList &files, const QStringList &targets);

/// Stores `files`, read from the folders given per file, as the entry `hash`. Failing to write
/// the cache is no error: the next build simply draws again.
void storeInCache(const QString &root, const QString &hash, const QStringList &files, const QStringList &sources);

} // namespace corvella::rope
