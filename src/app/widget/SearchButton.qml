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

    // The placeholder is the word of the current language, so a press right after a change
    // of language waits for its lookup.
    onClicked: searchLabel.current ? _openSearch() : (_openWhenReady = true)

    // Ctrl+F from anywhere on the screen this button belongs to; pages further down the
    // stack are hidden, so only the shown screen's button answers.
    Shortcut {
        sequences: [StandardKey.Find]
        enabled: button.visible && button.enabled
        onActivated: button.clicked()
    }

    TranslatedTextState {
        id: searchLabel

        labelKey: "SEARCH"
        langCode: button.langCode
        onReadyChanged: if (current && button._openWhenReady) button._openSearch()
    }
}
