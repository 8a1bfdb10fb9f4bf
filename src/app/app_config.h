#pragma once
// Fixed values of the app and the settings of the build. Kept in one place so that a
// release changes them here only.

#include <QString>

namespace corvella::AppConfig {

/// The product's name, as every screen and e-mail writes it.
inline const QString productName = QStringLiteral("Corvella");
/// Version of the reference data the app ships; a working database with another is rebuilt.
inline const QString dataVersion = QStringLiteral("9.6.5");

// Settings of the build: addresses and store identifiers of the product.
inline const QString supportEmail = QStringLiteral("support@corvella.app");
inline const QString websiteBase = QStringLiteral("https://corvella.app");
inline const QString storeWebBase = QStringLiteral("https://apps.apple.com/app/");
inline const QString appStoreId = QStringLiteral("id6740000001");
inline const QString otherAppStoreId = QStringLiteral("id6740000002");

} // namespace corvella::AppConfig
