import QtQuick
import Corvella

// The magnifying glass of the title bars: opens the search page, its field showing the
// translated word for searching while it is empty.
IconButton {
    id: button

    property string langCode
    property bool _openWhenReady: false

    iconName: "search"
    iconSize: 30
    Accessible.name: searchLabel.text

    function _openSearch() {
        _openWhenReady = false;
        Router.openPage(Qt.resolvedUrl("list/KnotSearch.qml"), {
            "langCode": button.langCode,
            "placeholder": searchLabel.text
        });
    }

    onClicked: searchLabel.ready ? _openSearch() : (_openWhenReady = true)

    TranslatedTextState {
        id: searchLabel

        labelKey: "SEARCH"
        langCode: button.langCode
        onReadyChanged: if (ready && button._openWhenReady) button._openSearch()
    }
}
