import QtQuick
import QtQuick.Controls.Material
import Corvella

// A small rounded label over the picture: shows at once, fades out over a second.
Item {
    id: pill

    property string text
    property bool isVisible

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight
    opacity: isVisible ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: SectionRules.pillFadeDuration(pill.isVisible)
            easing.type: Easing.InQuint
        }
    }

    Rectangle {
        id: box

        anchors.centerIn: parent
        implicitWidth: label.implicitWidth + 32
        implicitHeight: label.implicitHeight + 16
        radius: SectionRules.pillRadius
        opacity: SectionRules.pillOpacity
        color: SectionRules.pillColor(CurrentTheme.theme)
        border.width: 1
        border.color: color

        Label {
            id: label

            anchors.centerIn: parent
            text: pill.text
            font: CurrentTheme.theme.headlineSmall.font
            color: CurrentTheme.theme.headlineSmall.color
        }
    }
}
