#pragma once
// Every check of the generated asset tree, in the order a reader fixes them: database, text
// assets, sprites, pictures.

#include <QString>
#include <QStringList>

namespace corvella::catalogue {

struct AssetCheckOptions {
    QStringList languages;  ///< the app's language codes
    QStringList usedLabels; ///< label keys the screens look up, besides every English label
    QString dataVersion;    ///< the version the pristine database must carry
    bool sprites = true;    ///< check sheets, icons and crossings (off while no generator writes them)
    bool pictures = true;   ///< check the appearance pictures and the other app's icon
};

/// All problems of the asset tree under `assetRoot`, one line each.
QStringList checkAssets(const QString &assetRoot, const AssetCheckOptions &options);

} // namespace corvella::catalogue
