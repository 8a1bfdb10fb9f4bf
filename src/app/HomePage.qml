import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// The first screen: five tabs (categories, types, favourites, all knots, new knots) under a
// title bar with the drawer, language and search buttons. Nothing until the registry is
// ready and the tabs are read; the error view in place of everything if that failed.
Page {
    id: home

    property string langCode
    property bool tabCounts
    // The root's build counter: each build reads the tabs and their pages afresh.
    property int build

    readonly property bool rightToLeft: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    readonly property bool ready: homeState.tabs.status === AsyncValue.Ready
    readonly property var tabs: homeState.tabs.value ?? []
    // The first picture shows the tabs and the tab on screen with its rows; its neighbours and
    // the drawer's menu are built after it has been drawn, in the background, so that they do
    // not hold it up. A tab page without `answered` counts as answered once it is built.
    readonly property Item _currentPage: swipe.currentItem ? swipe.currentItem.item : null
    readonly property bool _currentAnswered: ready && _currentPage !== null && (_currentPage.answered ?? true)
    property bool _settled: false

    objectName: "homePage"
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    // Right to left, the strip of pages is anchored at its right end: a change of direction or
    // of width (turning the device) would leave whichever page then lies in view selected.
    // Bring back the tab that was selected.
    function _keepSelectedPage() {
        const selected = tabBar.currentIndex;
        Qt.callLater(() => {
            swipe.contentItem.positionViewAtIndex(selected, ListView.Beginning);
            swipe.setCurrentIndex(selected);
            tabBar.setCurrentIndex(selected);
        });
    }

    onRightToLeftChanged: _keepSelectedPage()

    Connections {
        target: home.Window.window
        enabled: !home._settled && home._currentAnswered

        // Runs before this frame is drawn; the rest is built once it is on screen.
        function onAfterAnimating() {
            Qt.callLater(() => home._settled = true);
        }
    }

    HomePageState {
        id: homeState

        langCode: home.langCode
        tabCounts: home.tabCounts
        build: home.build
    }

    header: ColumnLayout {
        visible: home.ready
        spacing: 0

        TitleBar {
            Layout.fillWidth: true
            title: "Corvella"
            leadingIcon: "menu"
            leadingName: "Open navigation menu"
            leadingAction: () => drawer.open()

            IconButton {
                objectName: "languageButton"
                iconName: "language"
                iconSize: 26
                Accessible.name: languageLabel.text
                onClicked: Router.open("/LanguageListPage", {})

                TranslatedTextState {
                    id: languageLabel

                    labelKey: "SET_LANGUAGE"
                    langCode: home.langCode
                }
            }
            SearchButton {
                objectName: "searchButton"
                langCode: home.langCode
            }
        }

        TabBar {
            id: tabBar

            objectName: "homeTabs"
            Layout.fillWidth: true
            // A row 42 high whatever the script of the captions.
            implicitHeight: 42
            onCurrentIndexChanged: swipe.setCurrentIndex(currentIndex)
            Material.accent: CurrentTheme.theme.secondary
            background: Rectangle {
                implicitHeight: 42
                color: CurrentTheme.theme.titleBarBackground
            }

            // Counted, not listed: a rebuild with new captions keeps the buttons, and with
            // them the selected tab.
            Repeater {
                model: home.tabs.length

                delegate: TabButton {
                    id: tab

                    required property int index

                    // Sized to their captions and packed against the start edge.
                    width: implicitWidth
                    height: 42
                    topPadding: 0
                    bottomPadding: 0
                    text: home.tabs[index]?.caption ?? ""
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: text
                    Keys.onReturnPressed: tabBar.setCurrentIndex(index)
                    Keys.onEnterPressed: tabBar.setCurrentIndex(index)

                    contentItem: Label {
                        text: tab.text
                        font: CurrentTheme.theme.titleBarTitle.font
                        color: CurrentTheme.theme.titleBarTitle.color
                        opacity: tab.checked ? 1 : 0.7
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }

    SwipeView {
        id: swipe

        objectName: "homePages"
        anchors.fill: parent
        visible: home.ready
        // The tab row and the pages follow each other, whichever the user moved.
        onCurrentIndexChanged: tabBar.setCurrentIndex(currentIndex)
        onWidthChanged: home._keepSelectedPage()

        Repeater {
            model: home.tabs.length

            delegate: Loader {
                id: tabPage

                required property int index
                readonly property var tab: home.tabs[index]

                // Only the tab on screen and its neighbours (for the swipe) are built; the
                // neighbours in the background, once the first picture is drawn.
                active: SwipeView.isCurrentItem
                        || (home._settled && (SwipeView.isNextItem || SwipeView.isPreviousItem))
                asynchronous: !SwipeView.isCurrentItem
                sourceComponent: tab?.kind === "categories" ? categoryPage : knotList

                Component {
                    id: categoryPage

                    CategoryPage {
                        type: tabPage.tab.key
                        langCode: home.langCode
                        build: home.build
                    }
                }
                Component {
                    id: knotList

                    KnotList {
                        code: tabPage.tab.key
                        langCode: home.langCode
                        build: home.build
                    }
                }
            }
        }
    }

    ErrorView {
        objectName: "homeError"
        anchors.fill: parent
        visible: homeState.tabs.status === AsyncValue.Failed
        text: homeState.tabs.errorText
    }

    AppDrawer {
        id: drawer

        langCode: home.langCode
        homeActive: home.StackView.status === StackView.Active
        warm: home._settled
        edge: home.rightToLeft ? Qt.RightEdge : Qt.LeftEdge
        // Dragging the edge opens it only while the home screen is the one shown.
        interactive: home.ready && homeActive
    }
}
