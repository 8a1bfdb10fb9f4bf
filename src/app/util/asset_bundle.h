#pragma once
// Read access to the files the app ships under assets/. Keys are paths relative to the
// asset root, e.g. "assets/knots.db".

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <memory>

namespace corvella {

class AssetBundle {
public:
    explicit AssetBundle(QString root);

    /// The installed asset root: CORVELLA_ASSET_ROOT when set, else share/corvella next to
    /// the installed program, else the build tree the library was built in.
    static QString defaultRoot();

    const QString &root() const { return m_root; }
    QString pathOf(const QString &key) const;
    /// The whole asset as bytes; throws std::runtime_error when it cannot be read.
    QByteArray loadBytes(const QString &key) const;

    /// The asset decoded as UTF-8 text, read on a pool thread. Each text is kept once it has
    /// loaded, so later reads of the same key are served from memory (also after the file has
    /// gone). A file that cannot be read fails the future with a std::runtime_error naming the
    /// asset; failures are not cached. Safe to call from any thread; copies of a bundle share
    /// one cache.
    QFuture<QString> loadString(const QString &key) const;
    /// Whether the text of `key` is in the cache.
    bool isCached(const QString &key) const;

private:
    struct TextCache;

    QString m_root;
    std::shared_ptr<TextCache> m_texts;
};

} // namespace corvella
