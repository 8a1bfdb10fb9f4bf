#pragma once
// Fixed values of the app and the settings of the build. Kept in one place so that a
// release changes them here only.

#include "data_version.h"

#include <QString>

namespace corvella::AppConfig {

/// The product's name, as every screen and e-mail writes it.
inline const QString productName = QStringLiteral("Corvella");
/// Version of the reference data the app ships; a working database with another is rebuilt.
/// Written in the catalogue source only (content/catalogue.json), handed over by the build.
inline const QString dataVersion = QStringLiteral(CORVELLA_DATA_VERSION);

// --- Settings of the build: addresses and store identifiers of the product ---
// (Inline variables of one header are initialised in the order written, so the composed
// addresses below may use the ones above them.)

/// Where problem reports and knot suggestions go, and the address the about screen shows.
inline const QString supportEmail = QStringLiteral("support@corvella.app");
/// The product web site: scheme and host, no trailing slash. Knot pages live below it.
inline const QString websiteBase = QStringLiteral("https://corvella.app");

/// The host of the store's web pages for apps.
inline const QString storeWebHost = QStringLiteral("apps.apple.com");
/// The store's web address for app pages: scheme and host, no trailing slash.
inline const QString storeWebAddress = QStringLiteral("https://") + storeWebHost;
/// This app's store identifier (decimal digits only).
inline const QString appStoreId = QStringLiteral("6740000001");
/// The store identifier of the maker's other app, Brenvask (decimal digits only).
inline const QString otherAppStoreId = QStringLiteral("6740000002");

/// This app's store page without its identifier: the page is this text followed by the id.
inline const QString storeWebBase = storeWebAddress + QStringLiteral("/app/corvella/id");
/// This app's store page, the address the share texts and e-mails recommend.
inline const QString appStoreLink = storeWebBase + appStoreId;

} // namespace corvella::AppConfig
