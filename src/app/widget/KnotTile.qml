import QtQuick
import QtQuick.Controls.Material
import Corvella

// One knot as a tile: its icon over its name. A tap replaces the knot on screen by this one,
// so going back returns to where the first knot was opened.
ItemDelegate {
    id: tile

    required property var knot
    required property string langCode
    required property int tileSize

    objectName: "knotTile"
    width: tileSize
    padding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.name: knot.transText
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: Router.replace("/KnotDetailPage", {
        "knot": tile.knot,
        "langCode": tile.langCode,
        "title": tile.knot.transText
    })

    contentItem: Column {
        KnotIcon {
            key: tile.knot.image
            width: tile.tileSize
            height: tile.tileSize
        }
        Text {
            width: tile.tileSize
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            text: TextUtil.capDisplayLength(tile.knot.transText)
            font: CurrentTheme.theme.bodySmall.font
            color: CurrentTheme.theme.bodySmall.color
        }
    }
}
