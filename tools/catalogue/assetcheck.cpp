// assetcheck: fails the build when an asset the app relies on is missing or inconsistent.
//
//   assetcheck <asset-root> [--skip sprites|pictures]... [--stamp FILE --depfile FILE]
//
// Prints one line per problem (at most kShown of them) and exits 1. On success it touches the
// stamp and writes a depfile naming every file under <asset-root>/assets, so the build runs
// the check again whenever any asset changes.

#include "app_config.h"
#include "catalogue/app_facts.h"
#include "catalogue/asset_check.h"

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>

using namespace corvella::catalogue;

namespace {

// Caps the problems printed, while the summary still counts them all. Its wording says 50,
// matching this value.
constexpr int kShown = 50;

struct Arguments {
    QString assetRoot, stamp, depfile;
    AssetCheckOptions options;
};

bool parse(int argc, char **argv, Arguments &a) {
    for (int i = 1; i < argc; ++i) {
        // When an option is the last argument it has no value. It then falls through to the dash
        // branch and is rejected, so "--stamp" alone gives the usage message.
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--skip") && hasValue) {
            const QString family = QString::fromLocal8Bit(argv[++i]);
            if (family == QStringLiteral("sprites"))
                a.options.sprites = false;
            else if (family == QStringLiteral("pictures"))
                a.options.pictures = false;
            else
                return false;
        } else if (!std::strcmp(argv[i], "--stamp") && hasValue) {
            a.stamp = QString::fromLocal8Bit(argv[++i]);
        } else if (!std::strcmp(argv[i], "--depfile") && hasValue) {
            a.depfile = QString::fromLocal8Bit(argv[++i]);
        } else if (argv[i][0] == '-' || !a.assetRoot.isEmpty()) {
            // Rejects unknown options and any second positional argument, so only one asset root
            // is accepted.
            return false;
        } else {
            a.assetRoot = QString::fromLocal8Bit(argv[i]);
        }
    }
    // The stamp and depfile come as a pair: both are given or neither is. For example, only
    // --stamp fails here.
    return !a.assetRoot.isEmpty() && a.stamp.isEmpty() == a.depfile.isEmpty();
}

QByteArray escaped(const QString &path) {
    // Spaces are backslash-escaped so that a path containing one stays a single entry in the
    // make-style depfile rule.
    return QFile::encodeName(path).replace(' ', "\\ ");
}

bool writeStampAndDepfile(const Arguments &a) {
    QFile stamp(a.stamp), depfile(a.depfile);
    // The stamp is only opened and truncated, which updates its time; nothing is written into it.
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !depfile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The rule names the stamp as target and every file under assets as a prerequisite.
    QByteArray text = escaped(a.stamp) + ':';
    QDirIterator files(a.assetRoot + QStringLiteral("/assets"), QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths << files.next();
    // Sorting keeps the depfile text identical from run to run, whatever order the directory
    // iteration yields.
    paths.sort();
    for (const QString &path : paths)
        text += " \\\n  " + escaped(path);
    return depfile.write(text + '\n') > 0;
}

} // namespace

int main(int argc, char **argv) {
    Arguments a;
    a.options.languages = kAppLanguages;
    a.options.usedLabels = kUsedLabels;
    a.options.dataVersion = corvella::AppConfig::dataVersion;
    if (!parse(argc, argv, a)) {
        std::fprintf(stderr, "usage: assetcheck <asset-root> [--skip sprites|pictures]... "
                             "[--stamp FILE --depfile FILE]\n");
        // Exit code 2 marks bad usage, apart from 1, which means failed checks or an unwritable
        // stamp.
        return 2;
    }
    const QStringList problems = checkAssets(a.assetRoot, a.options);
    for (qsizetype i = 0; i < problems.size() && i < kShown; ++i)
        std::fprintf(stderr, "assetcheck: %s\n", problems[i].toUtf8().constData());
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "assetcheck: %lld problem(s)%s\n", static_cast<long long>(problems.size()),
                     problems.size() > kShown ? ", the first 50 shown" : "");
        return 1;
    }
    // Stamp and depfile are written only after a clean check, so a failing run never refreshes the
    // stamp.
    if (!a.stamp.isEmpty() && !writeStampAndDepfile(a)) {
        std::fprintf(stderr, "assetcheck: cannot write %s\n", a.stamp.toUtf8().constData());
        return 1;
    }
    return 0;
}
