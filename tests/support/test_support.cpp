/*
 * Fixture locations come from build-defined macros; fixturePath appends the name after a slash.
 */
#include "support/test_support.h"

namespace corvella::test {

QString fixtureAssetRoot() { return QStringLiteral(CORVELLA_FIXTURE_ASSET_ROOT); }

QString fixturePath(const QString &name) { return QStringLiteral(CORVELLA_TEST_FIXTURES "/") + name; }

} // namespace corvella::test
