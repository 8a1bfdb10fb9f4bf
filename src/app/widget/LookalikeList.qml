pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The knots this one is mistaken for: each as a tile beside the line that tells them apart.
// A tap on a tile opens that knot, as a related knot does.
Column {
    id: section

    property string langCode
    // Lookalike records (a knot and its line), in the order their lookups completed.
    property var lookalikes: []

    readonly property int tileSize: SectionRules.relatedTileSize(Window.width, Window.height)

    objectName: "lookalikes"
    visible: lookup.ready && lookalikes.length > 0
    spacing: 4
    Accessible.role: Accessible.List
    Accessible.name: lookup.text

    TranslatedTextState {
        id: lookup

        labelKey: "LOOKALIKES"
        langCode: section.langCode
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
        model: section.lookalikes

        delegate: Row {
            id: row

            required property var modelData

            width: section.width
            spacing: 12

            KnotTile {
                knot: row.modelData.knot
                langCode: section.langCode
                tileSize: section.tileSize
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - section.tileSize - row.spacing
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                text: TextUtil.capDisplayLength(row.modelData.tell)
                font: CurrentTheme.theme.bodyMedium.font
                color: CurrentTheme.theme.bodyMedium.color
            }
        }
    }
}
