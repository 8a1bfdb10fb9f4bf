import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// A screen's title bar in the theme's title-bar colours: the leading button (back, unless
// told otherwise), the title, then the trailing actions given as children.
ToolBar {
    id: bar

    property string title
    property string leadingIcon: "arrow_back"
    // The toolkit's own tooltips stay English whatever the app language.
    property string leadingName: "Back"
    property bool leadingShown: true
    property var leadingAction: () => Router.back()
    default property alias actions: trailing.data

    background: Rectangle {
        implicitHeight: 56
        color: CurrentTheme.theme.titleBarBackground
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        IconButton {
            objectName: "titleBarLeading"
            visible: bar.leadingShown
            iconName: bar.leadingIcon
            // The back arrow points to where the previous screen lies.
            mirrorIcon: bar.leadingIcon === "arrow_back" && bar.LayoutMirroring.enabled
            Accessible.name: bar.leadingName
            onClicked: bar.leadingAction()
        }

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: bar.leadingShown ? 8 : 16
            Layout.rightMargin: 8
            text: TextUtil.capDisplayLength(bar.title)
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font: CurrentTheme.theme.titleBarTitle.font
            color: CurrentTheme.theme.titleBarTitle.color
            Accessible.role: Accessible.TitleBar
            Accessible.name: text
        }

        Row {
            id: trailing
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
