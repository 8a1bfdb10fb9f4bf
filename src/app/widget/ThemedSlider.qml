import QtQuick
import QtQuick.Controls.Material
import Corvella

// A slider on the theme's thin track: the part before the handle in the indicator colour.
Slider {
    id: slider

    focusPolicy: Qt.StrongFocus

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: CurrentTheme.theme.sliderTrackHeight
        width: slider.availableWidth
        height: implicitHeight

        Rectangle {
            anchors.fill: parent
            color: CurrentTheme.theme.indicatorColor
            opacity: 0.3
        }
        Rectangle {
            // Filled from the start edge: the right one when the layout is mirrored.
            x: slider.mirrored ? slider.visualPosition * parent.width : 0
            width: (slider.mirrored ? 1 - slider.visualPosition : slider.visualPosition) * parent.width
            height: parent.height
            color: CurrentTheme.theme.indicatorColor
        }
    }
}
