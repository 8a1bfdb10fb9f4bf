import QtQuick
import QtQuick.Controls.Material
import Corvella

// The text of one label key in a language, as plain text: nothing until it has arrived. With
// a text style it is drawn in that style, else in the surrounding default style.
Label {
    id: label

    property string labelKey
    // Always "LABEL"; kept so callers can say what kind of key they pass.
    property string objType: "LABEL"
    property string langCode
    property var textStyle

    readonly property bool ready: lookup.ready

    text: TextUtil.capDisplayLength(lookup.text)
    visible: lookup.ready
    Accessible.name: text

    TranslatedTextState {
        id: lookup

        labelKey: label.labelKey
        langCode: label.langCode
    }

    Binding {
        target: label
        property: "font"
        value: label.textStyle ? label.textStyle.font : label.font
        when: label.textStyle !== undefined
    }
    Binding {
        target: label
        property: "color"
        value: label.textStyle ? label.textStyle.color : label.color
        when: label.textStyle !== undefined
    }
}
