import QtQuick
import Corvella

// The warning section: the label, ": " and the warning in italics, shown only for knots that
// ask for it and only when there is a warning text.
Text {
    id: section

    property string langCode
    property string warning
    property bool showWarning

    visible: lookup.ready && warning !== "" && showWarning
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    textFormat: Text.RichText
    horizontalAlignment: Text.AlignLeft
    text: visible ? SectionRules.richWarningText(CurrentTheme.theme, lookup.text, warning) : ""
    Accessible.role: Accessible.StaticText
    Accessible.name: lookup.text + ": " + TextUtil.capDisplayLength(warning)

    TranslatedTextState {
        id: lookup

        labelKey: "WARNING"
        langCode: section.langCode
    }
}
