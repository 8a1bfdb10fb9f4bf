/*
 * Renders each picture in memory and writes it as a PNG, collecting every failure instead of
 * stopping at the first. The appearance tiles and the other app's icon go under the asset root's
 * assets folder, and each name from categoryIconNames becomes one icon under the art folder.
 */
#include "art/write_art.h"

#include "art/appearance_tiles.h"
#include "art/art_canvas.h"
#include "art/category_icons.h"
#include "art/other_app_icon.h"

namespace corvella::art {

QStringList writeArt(const QString &assetRoot, const QString &artDir) {
    QStringList errors;
    // A failed write only adds writePng's message, so every later picture is still written.
    const auto write = [&](const QImage &image, const QString &path) {
        if (const QString error = writePng(image, path); !error.isEmpty())
            errors << error;
    };
    const QString images = assetRoot + QStringLiteral("/assets/images/");
    write(drawAppearanceTile(Appearance::Light), images + QStringLiteral("light.png"));
    write(drawAppearanceTile(Appearance::Dark), images + QStringLiteral("dark.png"));
    write(drawAppearanceTile(Appearance::System), images + QStringLiteral("system.png"));
    write(drawOtherAppIcon(), assetRoot + QStringLiteral("/assets/icon/brenvask-icon.png"));
    for (const QString &name : categoryIconNames())
        write(drawCategoryIcon(name), artDir + QStringLiteral("/category-icons/%1.png").arg(name));
    return errors;
}

} // namespace corvella::art
