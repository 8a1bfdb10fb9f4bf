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
    // The free space under the docked button.
    readonly property real gap: 40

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

    // One button of the bar: a slot of a quarter of the width left beside the gap.
    component BarButton: Item {
        id: slot

        property string tip
        property alias iconName: button.iconName
        property alias mirrorIcon: button.mirrorIcon
        signal activated

        width: (bar.width - bar.gap) / 4
        height: bar.barHeight

        IconButton {
            id: button

            anchors.centerIn: parent
            objectName: "viewer" + slot.tip
            iconColor: CurrentTheme.theme.titleBarIconColor
            Accessible.name: slot.tip
            ToolTip.visible: hovered
            ToolTip.text: slot.tip
            onClicked: slot.activated()
        }
    }

    // The buttons are made once; only their icons follow the viewer.
    Row {
        anchors.bottom: parent.bottom
        width: parent.width
        height: bar.barHeight

        BarButton {
            tip: "Flip"
            iconName: "swap_horiz"
            mirrorIcon: bar.viewer.isFlipped
            onActivated: bar.viewer.onFlipAction()
        }
        BarButton {
            tip: "Rotate"
            iconName: "loop"
            mirrorIcon: !bar.viewer.isRotated
            onActivated: bar.viewer.onRotateAction()
        }
        Item {
            width: bar.gap
            height: bar.barHeight
        }
        BarButton {
            tip: "Mode"
            iconName: bar.viewer.isSequence ? "threesixty" : "swap_calls"
            onActivated: bar.viewer.onModeAction()
        }
        BarButton {
            tip: "Zoom"
            iconName: bar.viewer.isZoomed ? "fullscreen_exit" : "fullscreen"
            onActivated: bar.viewer.onZoomAction()
        }
    }

    RoundButton {
        id: playButton

        objectName: "viewerPlay"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: bar.buttonSize
        height: bar.buttonSize
        padding: 0
        focusPolicy: Qt.StrongFocus
        Accessible.name: "Play/Pause"
        ToolTip.visible: hovered
        ToolTip.text: "Play/Pause"
        onClicked: bar.viewer.onPlayAction()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        // A disc of the secondary container colour, drawn here: the style's own button colour
        // would ignore it, and a white icon on the light theme's white disc shows nothing.
        background: Rectangle {
            radius: width / 2
            color: CurrentTheme.theme.secondaryContainer
            border.width: playButton.visualFocus ? 2 : 0
            border.color: "white"

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "white"
                opacity: playButton.pressed ? 0.24 : playButton.hovered ? 0.08 : 0
            }
        }
        contentItem: Item {
            VectorIcon {
                anchors.centerIn: parent
                width: 28
                height: 28
                name: bar.viewer.isPlaying ? "pause" : "play_arrow"
                color: "white"
            }
        }
    }
}
