import QtQuick
import QtQuick.Controls.Material
import Corvella

// The viewer's speed slider, laid on its side by the viewer: 0 at the bottom, fastest at the top.
// The part below the handle in the indicator colour, the rest grey.
Slider {
    id: slider

    required property KnotDetailWidgetState viewer

    objectName: "viewerSpeed"
    from: 0
    to: 1
    value: viewer.speedFactor
    rotation: -90
    focusPolicy: Qt.StrongFocus
    Accessible.name: "Speed"
    // The slider's own left-to-right axis is what the turn makes bottom-to-top.
    LayoutMirroring.enabled: false

    onPressedChanged: pressed ? viewer.sliderStart() : viewer.sliderEnd(value)
    onMoved: viewer.sliderAction(value)

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: CurrentTheme.theme.sliderTrackHeight
        width: slider.availableWidth
        height: implicitHeight

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            // Grey in both themes: the text colour, faded.
            color: CurrentTheme.theme.onSurface
            opacity: 0.38
        }
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: CurrentTheme.theme.indicatorColor
        }
    }
}
