#include "app_fonts.h"

#include "util/text_util.h"

#include <QGuiApplication>
#include <QStringList>

namespace corvella {

QFont appFont(const QString &langCode) {
    if (TextUtil::getTextDirection(langCode) != Qt::RightToLeft)
        return {};
    const QFont base = QGuiApplication::font();
    QStringList families = base.families().isEmpty() ? QStringList{base.family()} : base.families();
    // A family that is not installed is skipped, so this costs nothing where it is missing.
    families << (langCode.startsWith(QLatin1String("ar")) ? QStringLiteral("Noto Sans Arabic")
                                                          : QStringLiteral("Noto Sans Hebrew"));
    QFont font;
    font.setFamilies(families);
    return font;
}

} // namespace corvella
