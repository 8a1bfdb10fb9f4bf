import QtQuick
import QtQuick.Controls.Material
import Corvella

// The share screen: an e-mail that recommends the app to a friend, in the current language,
// built again when the settings notify.
Page {
    id: page

    readonly property string langCode: pageState.language.value ?? ""
    // Nothing at all until the language is known, and when it cannot be read.
    readonly property bool ready: pageState.language.status === AsyncValue.Ready

    objectName: "sharePage"
    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    SharePageState {
        id: pageState
    }

    TranslatedTextState {
        id: titleLabel

        labelKey: pageState.titleKey
        langCode: page.langCode
        enabled: page.ready
    }

    header: TitleBar {
        visible: page.ready
        title: titleLabel.text
    }

    MailEntryList {
        objectName: "shareList"
        anchors.fill: parent
        visible: page.ready
        mailState: pageState
        langCode: page.langCode
    }
}
