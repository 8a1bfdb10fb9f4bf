import QtQuick
import QtQuick.Controls.Material

// Shown in place of content whose load failed: the failure's own text, readable and selectable.
Pane {
    property alias text: message.text

    Label {
        id: message

        anchors.centerIn: parent
        width: parent.width - 48
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Material.color(Material.Red)
        Accessible.name: text
    }
}
