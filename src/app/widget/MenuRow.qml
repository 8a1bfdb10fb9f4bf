import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// A row of the menu, contact and share lists: a 30-pixel line icon in the theme's icon colour
// and the translated label in the medium body style.
ItemDelegate {
    id: row

    property string iconName
    property string labelKey
    property string langCode
    readonly property bool labelReady: label.ready
    readonly property string labelText: label.text

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.MenuItem
    Accessible.name: label.text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: RowLayout {
        spacing: 24

        MenuIcon {
            objectName: "menuIcon"
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            name: row.iconName
            color: CurrentTheme.theme.iconColor
        }
        TranslatedText {
            id: label

            objectName: "menuLabel"
            Layout.fillWidth: true
            labelKey: row.labelKey
            langCode: row.langCode
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            textStyle: CurrentTheme.theme.bodyMedium
        }
    }
}
