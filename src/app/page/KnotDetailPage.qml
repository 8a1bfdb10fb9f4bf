import QtQuick
import QtQuick.Controls.Material
import Corvella

// One knot: its title bar with share and favourite buttons, the viewer once everything it
// needs has arrived (or, for a knot that cannot be shown, a message saying so with a way back),
// and the favourite message. Going back hands the knot to the opener.
Page {
    id: page

    objectName: "knotDetailPage"

    property var knot
    // The title handed by the opener arrives in the Page's own `title`.
    property string langCode
    // What going back hands to the opener.
    readonly property var result: detailState.knot
    readonly property bool landscape: Window.width > Window.height
    readonly property bool darkAppearance: CurrentTheme.dark

    /// The back request: may ask for a review prompt first.
    function takeResult() {
        return detailState.back();
    }

    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    KnotDetailPageState {
        id: detailState
        language: page.langCode
    }

    // The screen metrics of the last preparation; empty until the page knows its window, so
    // that the page arriving in a landscape window is not taken for a turn of the screen.
    property string preparedFor
    readonly property string screenMetrics: Window.window && Window.width > 0
        ? (landscape ? "landscape" : "portrait") + (darkAppearance ? "/dark" : "/light") : ""

    function prepareScreen() {
        preparedFor = screenMetrics;
        detailState.prepare({ "knot": page.knot, "title": page.title });
    }

    Component.onCompleted: prepareScreen()
    Component.onDestruction: detailState.dispose()
    // A turn of the screen or a change of appearance prepares the screen again.
    onScreenMetricsChanged: {
        if (preparedFor === "")
            preparedFor = screenMetrics;
        else if (screenMetrics !== "" && screenMetrics !== preparedFor)
            prepareScreen();
    }
    // The review question waits for the first frame after a preparation.
    Connections {
        target: page.Window.window
        enabled: detailState.availabilityText === "Availability.loading"
        function onFrameSwapped() { detailState.checkReviewAvailability() }
    }

    header: TitleBar {
        title: detailState.title

        IconButton {
            id: shareButton
            objectName: "shareKnot"
            iconName: "ios_share"
            iconSize: 30
            Accessible.name: "Share"
            onClicked: detailState.share(shareButton)
        }
        IconButton {
            objectName: "favoriteKnot"
            iconName: detailState.isFavorite ? "favorite" : "favorite_border"
            iconSize: 30
            Accessible.name: detailState.isFavorite ? "Remove from favorites" : "Add to favorites"
            onClicked: detailState.toggleFavorite()
        }
    }

    Item {
        id: body
        anchors.fill: parent
        // The viewer keeps its left-to-right arrangement in every language.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Loader {
            anchors.fill: parent
            active: detailState.ready
            focus: true
            // The viewer takes the keys as soon as it shows: Space, the arrows, Page Up/Down.
            onLoaded: item.forceActiveFocus()
            sourceComponent: KnotDetailWidget {
                viewer: detailState.viewer
                detail: detailState.detail
            }
        }

        // In place of the viewer when the knot cannot be shown: its name, why not in the
        // user's words, and a way back besides the title bar's.
        Column {
            objectName: "knotUnavailable"
            visible: detailState.unavailable
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 16

            Label {
                objectName: "knotUnavailableName"
                width: parent.width
                text: detailState.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: CurrentTheme.theme.titleLarge.font
                color: CurrentTheme.theme.titleLarge.color
            }
            Label {
                objectName: "knotUnavailableMessage"
                width: parent.width
                text: detailState.unavailableText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font: CurrentTheme.theme.bodyMedium.font
                color: CurrentTheme.theme.bodyMedium.color
            }
            Button {
                objectName: "knotUnavailableBack"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                font: CurrentTheme.theme.titleSmall.font
                Material.foreground: CurrentTheme.theme.secondaryContainer
                text: detailState.unavailableBackText
                onClicked: Router.back()
            }
        }

        InfoPill {
            objectName: "favoritePill"
            anchors.horizontalCenter: parent.horizontalCenter
            y: page.Window.height / 4
            text: detailState.pillText
            isVisible: detailState.isPillVisible
        }
    }
}
