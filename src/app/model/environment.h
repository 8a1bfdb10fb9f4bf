#pragma once
// Which app version runs on which device and system, and in which locale, as gathered from
// the platform at one moment.

#include <QMetaType>
#include <QString>

namespace corvella {

struct Environment {
    Q_GADGET
    Q_PROPERTY(QString appVersion MEMBER appVersion)
    Q_PROPERTY(QString appBuild MEMBER appBuild)
    Q_PROPERTY(QString platform MEMBER platform)
    Q_PROPERTY(QString os MEMBER os)
    Q_PROPERTY(QString makeModel MEMBER makeModel)
    Q_PROPERTY(QString localeCountry MEMBER localeCountry)
    Q_PROPERTY(QString localeLanguage MEMBER localeLanguage)

public:
    QString appVersion;     ///< version text from the package information
    QString appBuild;       ///< build number text from the package information
    QString platform;       ///< always "iOS"
    QString os;             ///< system name, a blank, system version
    QString makeModel;      ///< "Apple " and the machine identifier
    QString localeCountry;  ///< region part of the locale name, case as reported
    QString localeLanguage; ///< language part of the locale name, script suffix included

    /// The long form: product and version, then platform, OS and make/model lines, each
    /// ending in a blank before its line break.
    Q_INVOKABLE QString toString() const;
    /// The three dash lines of the support e-mail: product and version, make/model, OS.
    Q_INVOKABLE QString print() const;

    friend bool operator==(const Environment &, const Environment &) = default;
};

} // namespace corvella
