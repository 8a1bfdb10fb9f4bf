// rope_render: renders the demonstration overhand knot into its two sprite sheets (tying
// sequence and full turn) and a contact sheet for checking the pictures by eye.
//
//   rope_render [--size N] [--frames N] [--turn-frames N] [--threads N] <out-dir>

#include "rope/contact_sheet.h"
#include "rope/overhand_model.h"
#include "rope/rope_checks.h"
#include "rope/rope_frames.h"
#include "rope/sheet_packer.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

using namespace corvella::rope;

namespace {

struct Options {
    int size = 512;
    int frames = 60;
    int turnFrames = 72;
    int threads = 2;
    QString out;
};

bool parse(int argc, char **argv, Options &o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        int *number = a == "--size" ? &o.size : a == "--frames" ? &o.frames
                    : a == "--turn-frames" ? &o.turnFrames : a == "--threads" ? &o.threads : nullptr;
        if (number) {
            if (i + 1 >= argc || (*number = std::atoi(argv[++i])) <= 0)
                return false;
        } else if (a.rfind("--", 0) == 0 || !o.out.isEmpty()) {
            return false;
        } else {
            o.out = QString::fromLocal8Bit(argv[i]);
        }
    }
    return !o.out.isEmpty();
}

// The model must say what its geometry does: the crossing sequence matches, the tube is clear.
bool checkModel(const RopeModel &model, std::string &crossings) {
    const CentreLine line = sampleModel(model);
    crossings = crossingSequence(line);
    if (crossings != model.crossings) {
        std::fprintf(stderr, "crossings: model says \"%s\", geometry gives \"%s\"\n", model.crossings.c_str(),
                     crossings.c_str());
        return false;
    }
    if (const auto fault = clearanceFault(line, model)) {
        std::fprintf(stderr, "clearance: arc %.3f meets arc %.3f (post %d) at %.3f\n", fault->arcA, fault->arcB,
                     fault->post, fault->distance);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: rope_render [--size N] [--frames N] [--turn-frames N] [--threads N] <out-dir>\n");
        return 2;
    }
    try {
        const RopeModel model = overhandKnot();
        std::string crossings;
        if (!checkModel(model, crossings))
            return 1;
        QElapsedTimer timer;
        timer.start();
        const auto sequence = renderTyingSequence(model, o.frames, o.size, o.threads);
        const qint64 seqMs = timer.restart();
        const auto turn = renderTurn(model, o.turnFrames, o.size, o.threads);
        const qint64 turnMs = timer.restart();
        const QString key = QStringLiteral("overhand_knot");
        writeSheet(packSheet(sequence, key), o.out, key, QString::fromStdString(crossings));
        writeSheet(packSheet(turn, key), o.out, key + QStringLiteral("360"), QString::fromStdString(crossings));
        contactSheet(sequence, 6, turn, 9).save(o.out + QStringLiteral("/overhand_knot_contact.png"), "PNG");
        const qint64 packMs = timer.elapsed();
        std::printf("crossings %s; %d tying frames in %lld ms, %d turn frames in %lld ms, sheets in %lld ms\n",
                    crossings.c_str(), o.frames, seqMs, o.turnFrames, turnMs, packMs);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "rope_render: %s\n", e.what());
        return 1;
    }
    return 0;
}
