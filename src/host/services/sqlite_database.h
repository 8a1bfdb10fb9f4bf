#pragma once
// The SQLite database service on the desktop: where the working databases live.

#include "platform/platform_registry.h"
#include "platform/platform_services.h"

namespace corvella::host {

class DesktopSqliteDatabase : public platform::SqliteService {
public:
    static void registerWith(platform::Registrar &registrar);

    /// CORVELLA_DATA_DIR when set, else "databases" in the app's data directory; the
    /// directory exists once the answer is there, as it does on the phone.
    QFuture<QString> databasesPath() override;
};

} // namespace corvella::host
