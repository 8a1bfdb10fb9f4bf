/*
 * Implements each SectionRules method as a direct forward to a free function of the
 * description-text, bulleted-list, related-list or info-pill headers, adding no logic of its own.
 * The pill's radius and opacity are returned straight from info_pill's constants.
 */
#include "widget/section_rules.h"

#include "widget/bulleted_list.h"
#include "widget/description_text.h"
#include "widget/info_pill.h"
#include "widget/related_list.h"

namespace corvella {

QString SectionRules::richDescriptionText(const Theme &theme, const QString &label,
                                          const QString &text) const {
    return getRichDescriptionText(theme, label, text);
}

QString SectionRules::richWarningText(const Theme &theme, const QString &label,
                                      const QString &warning) const {
    return getRichWarningText(theme, label, warning);
}

QString SectionRules::richHeading(const Theme &theme, const QString &label) const {
    return getRichHeading(theme, label);
}

bool SectionRules::bulletedListShown(const QString &labelKey, const QString &langCode) const {
    // Qualified with the namespace so the call reaches the free function; unqualified lookup
    // inside the class would find this member and call itself.
    return corvella::bulletedListShown(labelKey, langCode);
}

int SectionRules::relatedTileSize(double width, double height) const {
    // Qualified for the same reason as above.
    return corvella::relatedTileSize(width, height);
}

int SectionRules::pillFadeDuration(bool visible) const {
    return info_pill::fadeDuration(visible);
}

QColor SectionRules::pillColor(const Theme &theme) const {
    return info_pill::decorationColor(theme);
}

qreal SectionRules::pillRadius() const {
    return info_pill::cornerRadius;
}

qreal SectionRules::pillOpacity() const {
    return info_pill::boxOpacity;
}

} // namespace corvella
