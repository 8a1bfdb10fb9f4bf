import QtQuick
import QtQuick.Controls.Material
import Corvella

// A flat round button showing one of the app's line icons. Enter activates it as Space does.
ToolButton {
    id: button

    property string iconName
    property color iconColor: CurrentTheme.theme.titleBarIconColor
    property real iconSize: 24
    property bool mirrorIcon: false

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        implicitWidth: button.iconSize
        implicitHeight: button.iconSize

        VectorIcon {
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            name: button.iconName
            color: button.iconColor
            mirrored: button.mirrorIcon
        }
    }
}
