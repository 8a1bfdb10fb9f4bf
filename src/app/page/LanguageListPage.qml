pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The language screen: every language the app offers, the current one marked. A tap stores
// the language and closes the screen; the app then rebuilds in it.
Page {
    id: page

    property string langCode

    objectName: "languageListPage"
    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    LanguageListState {
        id: listState

        langCode: page.langCode
    }

    TranslatedTextState {
        id: titleLabel

        labelKey: "SELECT_LANGUAGE"
        langCode: page.langCode
    }

    header: TitleBar {
        title: titleLabel.text
    }

    // Empty until the languages are read, and when reading them failed.
    ListView {
        id: list

        objectName: "languageList"
        anchors.fill: parent
        visible: listState.futureItems.status === AsyncValue.Ready
        model: listState.futureItems.value ?? []
        clip: true
        keyNavigationEnabled: true
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: LanguageListTile {
            required property var modelData

            width: ListView.view.width
            height: listState.rowHeight
            code: modelData.code
            name: modelData.name
            current: listState.isCurrent(modelData.code)
            titleWeight: listState.titleWeight(modelData.code)
            onClicked: {
                listState.pick(code);
                Router.back();
            }
        }
    }
}
