// rope_render: the modellers' tool. Checks one knot's model, draws its frames and writes its two
// sprite sheets, its icon, its crossing report and a contact sheet to look at.
//
//   rope_render --knot content/knots/<key>.json --out DIR [--size N] [--loose] [--threads N]
//
// --loose draws only the untightened layout (the travel and a short turn of it): quick, for
// laying out a model; without it the knot is tightened and drawn as the build draws it.

#include "rope/contact_sheet.h"
#include "rope/knot_pictures.h"
#include "rope/model_json.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

using namespace corvella::rope;

namespace {

struct Options {
    QString knot, out;
    PictureOptions pictures;
};

bool parse(int argc, char **argv, Options &o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--loose") {
            o.pictures.loose = true;
            o.pictures.travelFrames = 24;
            o.pictures.turnFrames = 36;
        } else if ((a == "--size" || a == "--threads") && hasValue) {
            const int n = std::atoi(argv[++i]);
            if (n <= 0)
                return false;
            (a == "--size" ? o.pictures.size : o.pictures.threads) = n;
        } else if ((a == "--knot" || a == "--out") && hasValue) {
            (a == "--knot" ? o.knot : o.out) = QString::fromLocal8Bit(argv[++i]);
        } else {
            return false;
        }
    }
    return !o.knot.isEmpty() && !o.out.isEmpty();
}

} // namespace

int main(int argc, char **argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: rope_render --knot content/knots/<key>.json --out DIR [--size N] [--loose] "
                             "[--threads N]\n");
        return 2;
    }
    try {
        const KnotSource source = readKnotFile(o.knot);
        if (!source.model) {
            std::fprintf(stderr, "%s: no \"model\" yet\n", qPrintable(source.key));
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        const KnotPictures pictures = drawKnot(*source.model, source.key, o.pictures);
        const qint64 drawMs = timer.restart();
        writeKnot(pictures, source.key, o.out, o.out);
        const QString contact = o.out + QLatin1Char('/') + source.key + QStringLiteral("_contact.png");
        contactSheet(pictures.sequence, o.pictures.loose ? 2 : 6, pictures.turn, o.pictures.loose ? 3 : 9).save(contact, "PNG");
        std::printf("%s: crossings %s%s; %zu sequence and %zu turn frames drawn in %lld ms, written in %lld ms\n"
                    "contact sheet: %s\n",
                    qPrintable(source.key), pictures.report.computed.c_str(), o.pictures.loose ? " (loose)" : "",
                    pictures.sequence.size(), pictures.turn.size(), drawMs, timer.elapsed(), qPrintable(contact));
        if (!pictures.fault.empty()) {
            std::fprintf(stderr, "%s\n", pictures.fault.c_str());
            return 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
