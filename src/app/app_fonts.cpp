#include "app_fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

namespace corvella {

void useAppFonts() {
    QFont font = QGuiApplication::font();
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    // A family that is not installed is skipped, so this costs nothing where they are missing.
    for (const QString &family : {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans Hebrew")})
        if (!families.contains(family))
            families << family;
    font.setFamilies(families);
    QGuiApplication::setFont(font);
}

} // namespace corvella
