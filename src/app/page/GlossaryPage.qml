pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The glossary: one card per term, in the order of the language's glossary file. The body
// loads again whenever the settings service notifies; it stays empty when the file is missing.
Page {
    id: page

    property string langCode

    objectName: "glossaryPage"
    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    GlossaryPageState {
        id: glossary

        langCode: page.langCode
    }

    TranslatedTextState {
        id: titleLabel

        labelKey: "GLOSSARY"
        langCode: page.langCode
    }

    header: TitleBar {
        title: titleLabel.text
    }

    ListView {
        objectName: "glossaryList"
        anchors.fill: parent
        visible: glossary.entries.status === AsyncValue.Ready
        model: glossary.entries.value ?? []
        clip: true
        spacing: 8
        topMargin: 8
        bottomMargin: 8
        keyNavigationEnabled: true
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: GlossaryCard {
            required property var modelData

            width: ListView.view.width
            name: modelData.name
            image: modelData.image
            definition: modelData.definition
            seeText: modelData.see === "" ? "" : glossary.seeText(modelData.see)
            iconSize: glossary.iconSize
        }
    }
}
