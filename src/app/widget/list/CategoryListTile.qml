import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// One group: its icon, its name and the number of knots in it. A tap lists its knots.
ItemDelegate {
    id: tile

    required property var category
    required property string title
    required property int count
    required property string image
    property string langCode

    objectName: "categoryRow"
    height: 72
    focusPolicy: Qt.StrongFocus
    Accessible.name: title + ", " + count
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: Router.open("/KnotListPage", {
        "category": tile.category,
        "langCode": tile.langCode
    })

    contentItem: RowLayout {
        spacing: 16

        KnotIcon {
            key: tile.image
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
        }
        Label {
            Layout.fillWidth: true
            text: TextUtil.capDisplayLength(tile.title)
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            font: CurrentTheme.theme.titleLarge.font
            color: CurrentTheme.theme.titleLarge.color
        }
        Label {
            text: tile.count
            font: CurrentTheme.theme.titleSmall.font
            color: CurrentTheme.theme.titleSmall.color
        }
    }
}
