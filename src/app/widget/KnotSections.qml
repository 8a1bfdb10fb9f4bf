import QtQuick
import QtQuick.Controls.Material
import Corvella

// The knot's descriptive sections in one column, in the knot's own text direction.
Column {
    id: sections

    required property KnotDetailRecord detail
    readonly property var knotData: detail.data
    readonly property string langCode: knotData.langCode

    spacing: 12
    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // Stands in for the sections when the knot's texts could not be read.
    Label {
        objectName: "knotTextsNotice"
        width: sections.width
        visible: text !== ""
        text: sections.detail.notice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font: CurrentTheme.theme.bodyMedium.font
        color: CurrentTheme.theme.bodyMedium.color
    }
    DescriptionText { width: sections.width; labelKey: "USAGE"; langCode: sections.langCode; description: sections.knotData.usage }
    WarningText { width: sections.width; langCode: sections.langCode; warning: sections.knotData.warning; showWarning: sections.knotData.showWarning }
    DescriptionText { width: sections.width; labelKey: "HISTORY"; langCode: sections.langCode; description: sections.knotData.history }
    BulletedList { width: sections.width; labelKey: "AKA"; langCode: sections.langCode; items: sections.knotData.synonyms }
    BulletedList { width: sections.width; labelKey: "ENGLISH_NAMES"; langCode: sections.langCode; items: sections.knotData.englishNames }
    RelatedList { width: sections.width; langCode: sections.langCode; knots: sections.detail.relatedKnots }
    LookalikeList { width: sections.width; langCode: sections.langCode; lookalikes: sections.detail.lookalikes }
    DescriptionText { width: sections.width; labelKey: "ABOK"; langCode: sections.langCode; description: sections.knotData.abok }
    DescriptionText { width: sections.width; labelKey: "CLASSIFICATION"; langCode: sections.langCode; description: sections.knotData.typeLabel }
    DescriptionText { width: sections.width; labelKey: "STRUCTURE"; langCode: sections.langCode; description: sections.knotData.structure }
    DescriptionText { width: sections.width; labelKey: "STRENGTH"; langCode: sections.langCode; description: sections.knotData.strength }
    DescriptionText { width: sections.width; labelKey: "NOTE"; langCode: sections.langCode; description: sections.knotData.note }
}
