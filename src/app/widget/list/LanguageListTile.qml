import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// One language: a check mark in front of the current one, and the language's own name, a
// little heavier for the current one.
ItemDelegate {
    id: tile

    property string code
    property string name
    property bool current
    property int titleWeight: 300

    objectName: "languageRow"
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.ListItem
    Accessible.name: name
    Accessible.selected: current
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: RowLayout {
        spacing: 16

        // The mark's place is kept on every row, so the names line up.
        Item {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24

            MenuIcon {
                objectName: "currentMark"
                anchors.fill: parent
                visible: tile.current
                name: "check_circle"
                color: CurrentTheme.theme.iconColor
            }
        }
        Label {
            Layout.fillWidth: true
            text: tile.name
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: CurrentTheme.theme.titleLarge.pixelSize
            font.letterSpacing: CurrentTheme.theme.titleLarge.letterSpacing
            font.weight: tile.titleWeight
            color: CurrentTheme.theme.titleLarge.color
        }
    }
}
