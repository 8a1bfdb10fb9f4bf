// draw_art: draws the appearance pictures, the other app's icon and the category icons.
//
//   draw_art <asset-root> <art-dir>

#include "art/write_art.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_art <asset-root> <art-dir>\n");
        return 2;
    }
    const QStringList errors =
        corvella::art::writeArt(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    for (const QString &e : errors)
        std::fprintf(stderr, "draw_art: %s\n", qPrintable(e));
    return errors.isEmpty() ? 0 : 1;
}
