// Fuzz target: opening the working database. The input is written as knots.db into an empty
// data folder and opened over the fixture catalogue's pristine database, then read as the home
// screen and the settings read it. A failure may be thrown (or the file repaired); an abort, a
// hang or a sanitizer report is a fault.

#include "fuzz_support.h"

#include "dao/database_util.h"

#include <QFile>

#include <exception>

#ifndef CORVELLA_FIXTURE_ASSET_ROOT
#error "CORVELLA_FIXTURE_ASSET_ROOT must name the folder holding the pristine assets/knots.db"
#endif

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

template <class T> void settle(QFuture<T> future) {
    try {
        future.waitForFinished(); // rethrows the operation's failure
    } catch (const std::exception &) {
    }
}

void useDatabase(DatabaseUtil &db) {
    settle(db.open());
    settle(db.getDatabaseVersion());
    settle(db.getAllSettings());
    settle(db.getSetting(u"language"_s));
    settle(db.getLanguages());
    for (const QString &code : {u"FAVORITES"_s, u"ALL"_s, u"NEW"_s})
        settle(db.countItemsInCategory(code, u"en_us"_s));
    settle(db.getItemsInCategory(u"FAVORITES"_s, u"en_us"_s));
    settle(db.getCategoryTypes(u"en_us"_s));
    settle(db.getReviewRequest());
    settle(db.saveSetting(Setting(u"speedfactor"_s, u"0.50"_s)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::ensureApplication();
    const auto folder = fuzz::scratchFolder();
    const QString directory = folder->path();
    QFile file(directory + u"/knots.db"_s);
    if (!file.open(QIODevice::WriteOnly) || file.write(fuzz::bytesOf(data, size)) != qint64(size))
        return 0;
    file.close();
    {
        DatabaseUtil db(DatabaseUtil::Options{
            .databaseDirectory = [directory] { return directory; },
            .assetRoot = QStringLiteral(CORVELLA_FIXTURE_ASSET_ROOT),
            .sqliteVersion = {},
            .afterStep = {},
        });
        useDatabase(db);
    }
    return 0;
}
