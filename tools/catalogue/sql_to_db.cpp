// Builds a SQLite database file from SQL scripts, run in the order given.
// Usage: sql_to_db OUTPUT.db SCRIPT.sql [SCRIPT.sql ...]
// The file is written beside the output and renamed into place, so a failed run leaves
// no half-built database behind.

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

static bool runScript(sqlite3 *db, const char *path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sql_to_db: cannot read %s\n", path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    char *error = nullptr;
    if (sqlite3_exec(db, text.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "sql_to_db: %s: %s\n", path, error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sql_to_db OUTPUT.db SCRIPT.sql [SCRIPT.sql ...]\n");
        return 2;
    }
    const fs::path output(argv[1]);
    const fs::path staging = output.string() + ".tmp";
    fs::create_directories(output.parent_path());
    fs::remove(staging);

    sqlite3 *db = nullptr;
    if (sqlite3_open(staging.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "sql_to_db: cannot create %s\n", staging.c_str());
        return 1;
    }
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int i = 2; ok && i < argc; ++i)
        ok = runScript(db, argv[i]);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    if (!ok) {
        fs::remove(staging);
        return 1;
    }
    fs::rename(staging, output);
    return 0;
}
