pragma ComponentBehavior: Bound
import QtQuick
import Corvella

// A label followed by one bulleted row per entry. English names are never listed in English.
Column {
    id: section

    property string labelKey
    property string langCode
    property list<string> items

    readonly property bool shown: SectionRules.bulletedListShown(labelKey, langCode)

    visible: shown && lookup.ready && items.length > 0
    Accessible.role: Accessible.List
    Accessible.name: lookup.text

    TranslatedTextState {
        id: lookup

        labelKey: section.labelKey
        langCode: section.langCode
        enabled: section.shown
    }

    Text {
        width: section.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        text: lookup.text + ": "
        font: CurrentTheme.theme.bodyLarge.font
        color: CurrentTheme.theme.bodyLarge.color
    }

    Repeater {
        model: section.items

        delegate: Row {
            id: row

            required property string modelData

            width: section.width
            leftPadding: 16

            Text {
                id: bullet

                text: "\u2022  "
                font: CurrentTheme.theme.bodyMedium.font
                color: CurrentTheme.theme.bodyMedium.color
            }
            Text {
                width: row.width - row.leftPadding - bullet.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                text: row.modelData
                font: CurrentTheme.theme.bodyMedium.font
                color: CurrentTheme.theme.bodyMedium.color
                Accessible.role: Accessible.ListItem
                Accessible.name: text
            }
        }
    }
}
