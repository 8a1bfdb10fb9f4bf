pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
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

                delegate: Loader {
                    id: entry

                    required property var modelData

                    width: rows.width
                    sourceComponent: {
                        switch (modelData.kind) {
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
                            id: row

                            objectName: "menuEntry_" + entry.modelData.label
                            iconName: entry.modelData.icon
                            labelKey: entry.modelData.label
                            langCode: menu.shownLangCode
                            onClicked: {
                                const e = entry.modelData;
                                if (e.kind === "route") {
                                    if (e.closesDrawer)
                                        menu.closeRequested();
                                    Router.open(e.route, {});
                                } else if (e.action === "rate") {
                                    menuState.rateApp();
                                } else if (e.action === "share") {
                                    menuState.share(row);
                                }
                            }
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
                            text: entry.modelData.text
                            wrapMode: Text.Wrap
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
                            objectName: "otherAppEntry"
                            focusPolicy: Qt.StrongFocus
                            Accessible.role: Accessible.MenuItem
                            Accessible.name: entry.modelData.text
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            onClicked: menuState.launchOtherApp()

                            contentItem: RowLayout {
                                spacing: 20

                                Image {
                                    Layout.preferredWidth: 34
                                    Layout.preferredHeight: 34
                                    source: menuState.otherAppIcon
                                    sourceSize: Qt.size(68, 68)
                                    fillMode: Image.PreserveAspectCrop
                                    clip: true
                                    smooth: true
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: entry.modelData.text
                                    horizontalAlignment: Text.AlignLeft
                                    font: CurrentTheme.theme.bodyMedium.font
                                    color: CurrentTheme.theme.bodyMedium.color
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
