import QtQuick
import Corvella

// One descriptive section: the label, ": " and the text, then a line break. Takes no room
// until the label has arrived, and none at all when the text is empty.
Text {
    id: section

    property string labelKey
    property string langCode
    property string description

    visible: lookup.ready && description !== ""
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    textFormat: Text.RichText
    horizontalAlignment: Text.AlignLeft
    text: visible ? SectionRules.richDescriptionText(CurrentTheme.theme, lookup.text, description) : ""
    Accessible.role: Accessible.StaticText
    Accessible.name: lookup.text + ": " + TextUtil.parseHtmlString(description)

    TranslatedTextState {
        id: lookup

        labelKey: section.labelKey
        langCode: section.langCode
    }
}
