// rope_render: the modellers' tool. Checks one knot's model, draws its frames and writes its two
// sprite sheets, its icon, its crossing report and a contact sheet to look at.
//
//   rope_render --knot content/knots/<key>.json --out DIR [--size N] [--loose] [--threads N]
//               [--pick 0,40,-1,t0]
//
// --loose draws only the untightened layout (the travel and a short turn of it): quick, for
// laying out a model; without it the knot is tightened and drawn as the build draws it.
// --pick also writes <key>_pick.png: the frames named, at full size side by side on white
// (negative counts from the last frame, a leading t picks from the turn).
// A model with "steps" also gets <key>_steps.png: the last frame of every step, side by side.

#include "rope/contact_sheet.h"
#include "rope/knot_pictures.h"
#include "rope/model_json.h"
#include "rope/rope_steps.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

using namespace corvella::rope;

namespace {

struct Options {
    QString knot, out, pick;
    PictureOptions pictures;
};

// The frames named in `list` side by side at full size, on white.
QImage pickedFrames(const KnotPictures &p, const QString &list) {
    std::vector<QImage> tiles;
    for (QString name : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const bool turn = name.startsWith(QLatin1Char('t'));
        const std::vector<QImage> &from = turn ? p.turn : p.sequence;
        const int n = int(from.size()), i = name.mid(turn ? 1 : 0).toInt();
        if (n > 0)
            tiles.push_back(from[size_t(std::clamp(i < 0 ? n + i : i, 0, n - 1))]);
    }
    const int size = tiles.empty() ? 1 : tiles[0].width();
    QImage sheet(std::max<int>(1, int(tiles.size())) * size, size, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t k = 0; k < tiles.size(); ++k)
        painter.drawImage(int(k) * size, 0, tiles[k]);
    return sheet;
}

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
        } else if (a == "--pick" && hasValue) {
            o.pick = QString::fromLocal8Bit(argv[++i]);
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
                             "[--threads N] [--pick 0,40,-1,t0]\n");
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
        if (!o.pick.isEmpty())
            pickedFrames(pictures, o.pick).save(o.out + QLatin1Char('/') + source.key + QStringLiteral("_pick.png"), "PNG");
        std::printf("%s: crossings %s%s; %zu sequence and %zu turn frames drawn in %lld ms, written in %lld ms\n"
                    "contact sheet: %s\n",
                    qPrintable(source.key), pictures.report.computed.c_str(), o.pictures.loose ? " (loose)" : "",
                    pictures.sequence.size(), pictures.turn.size(), drawMs, timer.elapsed(), qPrintable(contact));
        if (!source.model->steps.empty()) {
            // The last frame of every step, side by side: what each caption must describe.
            // Loose, the sequence ends with the travel; the tightening counts as one frame more.
            const int frames = int(pictures.sequence.size()) + (o.pictures.loose ? 1 : 0);
            const std::vector<int> ends = stepEndFrames(*source.model, source.key, o.pictures.travelFrames, frames);
            QStringList picks, numbers;
            for (int e : ends)
                picks << QString::number(e - 1), numbers << QString::number(e);
            const QString steps = o.out + QLatin1Char('/') + source.key + QStringLiteral("_steps.png");
            pickedFrames(pictures, picks.join(QLatin1Char(','))).save(steps, "PNG");
            std::printf("steps end at frames %s: %s\n", qPrintable(numbers.join(QLatin1Char(' '))), qPrintable(steps));
        }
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
