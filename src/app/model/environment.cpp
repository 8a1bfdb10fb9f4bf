#include "model/environment.h"

#include "app_config.h"

using namespace Qt::StringLiterals;

namespace corvella {

// Both forms are fixed to the character, including the blank before each inner line break.

QString Environment::toString() const {
    return AppConfig::productName + u": v"_s + appVersion + u" ("_s + appBuild + u")\nPlatform: "_s +
           platform + u" \nOS: "_s + os + u" \nMake/Model: "_s + makeModel + u" \n"_s;
}

QString Environment::print() const {
    return u"- "_s + AppConfig::productName + u" v"_s + appVersion + u" ("_s + appBuild + u")\n- "_s +
           makeModel + u" \n- "_s + os + u" \n"_s;
}

} // namespace corvella
