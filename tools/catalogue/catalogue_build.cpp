// catalogue_build: turns the catalogue sources into the app's pristine database and its JSON
// text assets.
//
//   catalogue_build <content-dir> <schema.sql> <asset-root>
//
// Writes <asset-root>/assets/json/... first and <asset-root>/assets/knots.db last, so the
// database's time stamp tells the build that both are up to date.

#include "catalogue/content_reader.h"
#include "catalogue/database_writer.h"
#include "catalogue/text_asset_writer.h"

#include <QString>

#include <cstdio>
#include <exception>

using namespace corvella::catalogue;

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: catalogue_build <content-dir> <schema.sql> <asset-root>\n");
        return 2;
    }
    const QString contentDir = QString::fromLocal8Bit(argv[1]);
    const QString schema = QString::fromLocal8Bit(argv[2]);
    const QString assetRoot = QString::fromLocal8Bit(argv[3]);
    try {
        const ContentSources content = readContent(contentDir);
        writeTextAssets(content, assetRoot);
        writeDatabase(content, schema, assetRoot + QStringLiteral("/assets/knots.db"));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "catalogue_build: %s\n", e.what());
        return 1;
    }
    return 0;
}
