import QtQuick
import QtQuick.Controls.Material
import Corvella

// The viewer's bottom bar: flip, rotate, a gap under the docked play button, mode and zoom,
// on a bar with a round notch the play button sits in. Tooltips are fixed English texts.
Item {
    id: bar

    required property KnotDetailWidgetState viewer

    readonly property real barHeight: 56
    readonly property real buttonSize: 56
    readonly property real notchRadius: buttonSize / 2 + 6

    implicitHeight: barHeight + buttonSize / 2
    // The viewer keeps its left-to-right arrangement in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // The bar, and a disc of the page's colour cut out of its top edge around the button.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: bar.barHeight
        color: CurrentTheme.theme.titleBarBackground
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.buttonSize / 2 - bar.notchRadius
        width: 2 * bar.notchRadius
        height: width
        radius: bar.notchRadius
        color: CurrentTheme.theme.background
    }

    Row {
        anchors.bottom: parent.bottom
        width: parent.width
        height: bar.barHeight

        Repeater {
            model: [
                { "tip": "Flip", "icon": "swap_horiz", "mirror": bar.viewer.isFlipped, "act": () => bar.viewer.onFlipAction() },
                { "tip": "Rotate", "icon": "loop", "mirror": !bar.viewer.isRotated, "act": () => bar.viewer.onRotateAction() },
                null,
                { "tip": "Mode", "icon": bar.viewer.isSequence ? "threesixty" : "swap_calls", "mirror": false, "act": () => bar.viewer.onModeAction() },
                { "tip": "Zoom", "icon": bar.viewer.isZoomed ? "fullscreen_exit" : "fullscreen", "mirror": false, "act": () => bar.viewer.onZoomAction() }
            ]

            delegate: Item {
                required property var modelData
                width: modelData ? (bar.width - 40) / 4 : 40
                height: bar.barHeight

                IconButton {
                    anchors.centerIn: parent
                    visible: parent.modelData !== null
                    iconName: parent.modelData ? parent.modelData.icon : ""
                    mirrorIcon: parent.modelData ? parent.modelData.mirror : false
                    iconColor: CurrentTheme.theme.titleBarIconColor
                    objectName: parent.modelData ? "viewer" + parent.modelData.tip : ""
                    Accessible.name: parent.modelData ? parent.modelData.tip : ""
                    ToolTip.visible: hovered
                    ToolTip.text: parent.modelData ? parent.modelData.tip : ""
                    onClicked: parent.modelData.act()
                }
            }
        }
    }

    RoundButton {
        objectName: "viewerPlay"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: bar.buttonSize
        height: bar.buttonSize
        Material.background: CurrentTheme.theme.secondaryContainer
        Accessible.name: "Play/Pause"
        ToolTip.visible: hovered
        ToolTip.text: "Play/Pause"
        onClicked: bar.viewer.onPlayAction()

        VectorIcon {
            anchors.centerIn: parent
            width: 28
            height: 28
            name: bar.viewer.isPlaying ? "pause" : "play_arrow"
            color: "white"
        }
    }
}
