import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// One row of the navigation menu, drawn by its kind: an empty space, an entry with an icon
// and a translated label, the untranslated heading, or the maker's other app with its picture.
Loader {
    id: entry

    // The row as the menu's state lists it: {kind, icon, label, route, action, text, ...}.
    property var row: ({})
    property string langCode
    property url otherAppIcon

    // A tap on the row; `item` is what was tapped (the share sheet points at it).
    signal activated(Item item)

    sourceComponent: {
        switch (row.kind) {
        case "route":
        case "action":
            return menuRow;
        case "heading":
            return heading;
        case "otherApp":
            return otherApp;
        default:
            return space;
        }
    }

    Component {
        id: space

        Item {
            implicitHeight: 24
        }
    }
    Component {
        id: menuRow

        MenuRow {
            id: rowItem

            objectName: "menuEntry_" + entry.row.label
            iconName: entry.row.icon
            labelKey: entry.row.label
            langCode: entry.langCode
            onClicked: entry.activated(rowItem)
        }
    }
    Component {
        id: heading

        Label {
            objectName: "otherAppsHeading"
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 8
            text: entry.row.text
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignLeft
            font: CurrentTheme.theme.bodyLarge.font
            color: CurrentTheme.theme.bodyLarge.color
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Component {
        id: otherApp

        ItemDelegate {
            id: otherAppItem

            objectName: "otherAppEntry"
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.MenuItem
            Accessible.name: entry.row.text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: entry.activated(otherAppItem)

            contentItem: RowLayout {
                spacing: 20

                // The picture is cut to fill its square.
                Image {
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    source: entry.otherAppIcon
                    sourceSize: Qt.size(68, 68)
                    fillMode: Image.PreserveAspectCrop
                    clip: true
                    smooth: true
                }
                Label {
                    Layout.fillWidth: true
                    text: entry.row.text
                    horizontalAlignment: Text.AlignLeft
                    font: CurrentTheme.theme.bodyMedium.font
                    color: CurrentTheme.theme.bodyMedium.color
                }
            }
        }
    }
}
