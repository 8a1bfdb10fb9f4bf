import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// The full-screen search page: a field in the title bar, queried again at every change of
// its text; all knots while it is empty. Rows show the English title and ABOK number.
Page {
    id: page

    objectName: "knotSearch"

    property string langCode
    property string placeholder

    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    KnotSearchState {
        id: search

        langCode: page.langCode
        query: field.text
    }

    header: ToolBar {
        background: Rectangle {
            implicitHeight: 56
            color: CurrentTheme.theme.titleBarBackground
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            IconButton {
                objectName: "searchBack"
                iconName: "arrow_back"
                mirrorIcon: page.LayoutMirroring.enabled
                // The toolkit's own tooltips stay English whatever the app language.
                Accessible.name: "Back"
                onClicked: Router.back()
            }
            TextField {
                id: field

                readonly property color textColor: CurrentTheme.theme.titleBarTitle.color

                objectName: "searchField"
                Layout.fillWidth: true
                focus: true
                placeholderText: page.placeholder
                // Dimmed, and no border line around the field, idle or focused.
                placeholderTextColor: Qt.rgba(textColor.r, textColor.g, textColor.b, 0.6)
                color: textColor
                selectionColor: CurrentTheme.theme.textSelectionColor
                selectedTextColor: CurrentTheme.theme.onSecondary
                font: CurrentTheme.theme.titleLarge.font
                horizontalAlignment: Text.AlignLeft
                background: null
                Accessible.name: page.placeholder
            }
            IconButton {
                objectName: "searchClear"
                iconName: "close"
                Accessible.name: "Clear"
                onClicked: field.text = ""
            }
        }
    }

    KnotListView {
        anchors.fill: parent
        visible: search.answer.status === AsyncValue.Ready
        model: search.model
        code: "SEARCH"
        langCode: page.langCode
    }

    Component.onCompleted: field.forceActiveFocus()
}
