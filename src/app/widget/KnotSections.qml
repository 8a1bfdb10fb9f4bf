import QtQuick
import Corvella

// The knot's descriptive sections in one column, in the knot's own text direction.
Column {
    id: sections

    required property KnotDetailRecord detail
    readonly property var data: detail.data
    readonly property string langCode: data.langCode

    spacing: 12
    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    DescriptionText { width: sections.width; labelKey: "USAGE"; langCode: sections.langCode; description: sections.data.usage }
    WarningText { width: sections.width; langCode: sections.langCode; warning: sections.data.warning; showWarning: sections.data.showWarning }
    DescriptionText { width: sections.width; labelKey: "HISTORY"; langCode: sections.langCode; description: sections.data.history }
    BulletedList { width: sections.width; labelKey: "AKA"; langCode: sections.langCode; items: sections.data.synonyms }
    BulletedList { width: sections.width; labelKey: "ENGLISH_NAMES"; langCode: sections.langCode; items: sections.data.englishNames }
    RelatedList { width: sections.width; langCode: sections.langCode; knots: sections.detail.relatedKnots }
    DescriptionText { width: sections.width; labelKey: "ABOK"; langCode: sections.langCode; description: sections.data.abok }
    DescriptionText { width: sections.width; labelKey: "CLASSIFICATION"; langCode: sections.langCode; description: sections.data.typeLabel }
    DescriptionText { width: sections.width; labelKey: "STRUCTURE"; langCode: sections.langCode; description: sections.data.structure }
    DescriptionText { width: sections.width; labelKey: "STRENGTH"; langCode: sections.langCode; description: sections.data.strength }
    DescriptionText { width: sections.width; labelKey: "NOTE"; langCode: sections.langCode; description: sections.data.note }
}
