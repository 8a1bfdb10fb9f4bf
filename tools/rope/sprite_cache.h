#pragma once
// The content-hash cache of rendered knots. A knot's outputs are keyed by its key, its source
// file's bytes, the renderer's source hash and the drawing options, and kept in one folder
// per key under the cache root, so that another build tree on the same machine (a fresh clone)
// copies them instead of drawing them again. Entries are written to a temporary folder and
// renamed into place, so a reader never sees half an entry. Each knot keeps its few most
// recently used entries (enough to switch between branches without drawing again); older ones
// are removed as new ones are stored, or the cache would grow with every change to a knot or
// to the renderer.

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

/// How many entries of one knot the cache keeps.
constexpr int kCacheEntriesPerKnot = 4;

/// Removes all but the `keep` most recently stored or restored entries that hold `file` (the
/// entries of one knot).
void pruneCache(const QString &root, const QString &file, int keep = kCacheEntriesPerKnot);

} // namespace corvella::rope
