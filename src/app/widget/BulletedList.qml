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
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignLeft
        text: TextUtil.capDisplayLength(lookup.text) + ": "
        font: CurrentTheme.theme.bodyLarge.font
        color: CurrentTheme.theme.bodyLarge.color
    }

    Repeater {
        model: section.items

        // A row: an indent, the bullet, then the entry taking the rest of the width and wrapping
        // under itself. Anchored, so that a right-to-left section mirrors the whole row.
        delegate: Item {
            id: row

            required property string modelData

            width: section.width
            height: Math.max(bullet.implicitHeight, entry.implicitHeight)

            // The bullet and its two blanks: the blanks as a gap of their width, since blanks
            // at the end of a text would land on the wrong side of the bullet right to left.
            Text {
                id: bullet

                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.top: parent.top
                text: "\u2022"
                font: CurrentTheme.theme.bodyMedium.font
                color: CurrentTheme.theme.bodyMedium.color
            }
            TextMetrics {
                id: blanks

                font: CurrentTheme.theme.bodyMedium.font
                text: "\u2022  "
            }
            Text {
                id: entry

                anchors.left: bullet.right
                anchors.leftMargin: blanks.advanceWidth - bullet.implicitWidth
                anchors.right: parent.right
                anchors.top: parent.top
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                horizontalAlignment: Text.AlignLeft
                text: TextUtil.capDisplayLength(row.modelData)
                font: CurrentTheme.theme.bodyMedium.font
                color: CurrentTheme.theme.bodyMedium.color
                Accessible.role: Accessible.ListItem
                Accessible.name: text
            }
        }
    }
}
