pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The app's menu, held by the home screen's drawer and shown by the navigation route: the
// language and settings screens, rating and sharing the app, contact, about and (in English)
// the glossary, then the maker's other app. Built in the current language, again whenever
// the settings notify; nothing until the language is known.
Item {
    id: menu

    // The language the holder gives; empty reads the current one from the settings.
    property string langCode
    readonly property string shownLangCode: menuState.language.value ?? ""
    readonly property bool ready: menuState.language.status === AsyncValue.Ready

    // Entries that lead to the language or settings screen ask for the drawer to close
    // before the screen opens; the other screens open on top of the open drawer.
    signal closeRequested

    function activate(row, item) {
        if (row.kind === "route") {
            if (row.closesDrawer)
                closeRequested();
            Router.open(row.route, {});
        } else if (row.action === "rate") {
            menuState.rateApp();
        } else if (row.action === "share") {
            menuState.share(item);
        } else if (row.kind === "otherApp") {
            menuState.launchOtherApp();
        }
    }

    objectName: "navigationMenu"
    LayoutMirroring.enabled: TextUtil.getTextDirection(shownLangCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    NavigationMenuState {
        id: menuState

        langCode: menu.langCode
    }

    Flickable {
        anchors.fill: parent
        visible: menu.ready
        contentHeight: rows.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rows

            width: parent.width

            Repeater {
                model: menuState.entries

                delegate: NavigationMenuEntry {
                    required property var modelData

                    width: rows.width
                    row: modelData
                    langCode: menu.shownLangCode
                    otherAppIcon: menuState.otherAppIcon
                    onActivated: item => menu.activate(modelData, item)
                }
            }
        }
    }
}
