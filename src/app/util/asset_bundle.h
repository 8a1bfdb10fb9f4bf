#pragma once
// Read access to the files the app ships under assets/. Keys are paths relative to the
// asset root, e.g. "assets/knots.db".

#include <QByteArray>
#include <QString>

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

private:
    QString m_root;
};

} // namespace corvella
