// Writes the inputs a target's corpus folder stands for as plain files, the seeds a fuzzer
// starts from. Usage: fuzz_seeds CORPUS_FOLDER OUT_FOLDER PRISTINE_DB

#include "corpus_input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fuzz_seeds CORPUS_FOLDER OUT_FOLDER PRISTINE_DB\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    try {
        for (const QString &path : corvella::fuzz::corpusFiles(QString::fromLocal8Bit(argv[1]))) {
            QFile seed(QDir(out).filePath(QStringLiteral("seed-") + QFileInfo(path).fileName()));
            if (!seed.open(QIODevice::WriteOnly))
                throw corvella::fuzz::CorpusError(seed.fileName() + QStringLiteral(": ") + seed.errorString());
            seed.write(corvella::fuzz::corpusInput(path, QString::fromLocal8Bit(argv[3])));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
