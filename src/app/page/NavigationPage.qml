import QtQuick
import QtQuick.Controls.Material
import Corvella

// The navigation menu as a screen of its own: the menu alone, without a title bar.
Page {
    id: page

    objectName: "navigationPage"

    NavigationMenu {
        anchors.fill: parent
    }
}
