pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The related knots as a wrapping flow of tiles, each its icon over its name. A tap replaces
// the knot on screen by the related one.
Column {
    id: section

    property string langCode
    // Knot records, in the order their lookups completed.
    property var knots: []

    readonly property int tileSize: SectionRules.relatedTileSize(Window.width, Window.height)

    visible: lookup.ready && knots.length > 0
    Accessible.role: Accessible.List
    Accessible.name: lookup.text

    TranslatedTextState {
        id: lookup

        labelKey: "RELATED"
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

    Flow {
        width: section.width

        Repeater {
            model: section.knots

            delegate: KnotTile {
                required property var modelData

                knot: modelData
                langCode: section.langCode
                tileSize: section.tileSize
            }
        }
    }
}
