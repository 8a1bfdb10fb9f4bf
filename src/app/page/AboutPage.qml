pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// The about screen: name, version and notice, the licence texts of the language (all of them
// and the attribution only in English), and how to reach the maker. Nothing at all, not even
// a title bar, until the texts are read or when they cannot be.
Page {
    id: page

    property string langCode

    readonly property bool ready: about.body.status === AsyncValue.Ready
    readonly property var body: about.body.value ?? ({})

    objectName: "aboutPage"
    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    AboutPageState {
        id: about

        langCode: page.langCode
    }

    TranslatedTextState {
        id: titleLabel

        labelKey: "ABOUT"
        langCode: page.langCode
    }

    header: TitleBar {
        visible: page.ready
        title: titleLabel.text
    }

    component Paragraph: Label {
        Layout.fillWidth: true
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        font: CurrentTheme.theme.bodyMedium.font
        color: CurrentTheme.theme.bodyMedium.color
        Accessible.name: text
    }
    component LargeParagraph: Paragraph {
        font: CurrentTheme.theme.bodyLarge.font
        color: CurrentTheme.theme.bodyLarge.color
    }
    component Divider: Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        implicitHeight: 1
        color: Material.dividerColor
    }
    // A bold caption and a plain address as one line of text, so that the pair keeps its
    // reading order in a right-to-left layout; cut off at the screen edge when too long.
    component AddressLine: Label {
        property string caption
        property string address

        Layout.fillWidth: true
        text: "<b>" + caption + "</b>" + address
        textFormat: Text.StyledText
        wrapMode: Text.NoWrap
        clip: true
        horizontalAlignment: Text.AlignLeft
        font: CurrentTheme.theme.bodyMedium.font
        color: CurrentTheme.theme.bodyMedium.color
        Accessible.name: caption + address
    }

    Flickable {
        id: flick

        anchors.fill: parent
        visible: page.ready
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column

            x: 16
            y: 16
            width: flick.width - 32
            spacing: 12

            Label {
                objectName: "aboutName"
                text: about.appName
                font.pixelSize: 20
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "aboutVersion"
                text: about.version
                font.pixelSize: 14
                horizontalAlignment: Text.AlignLeft
            }
            Paragraph {
                objectName: "aboutCopyright"
                text: about.copyright
            }
            Divider {}
            LargeParagraph {
                text: page.body.license ?? ""
            }
            Repeater {
                model: page.body.paragraphs ?? []

                delegate: Paragraph {
                    required property string modelData

                    objectName: "aboutParagraph"
                    text: modelData
                }
            }
            Divider {
                visible: page.body.attribution === true
            }
            LargeParagraph {
                objectName: "aboutAttribution"
                visible: page.body.attribution === true
                text: "Attribution"
            }
            Paragraph {
                visible: page.body.attribution === true
                text: page.body.abok ?? ""
            }
            Paragraph {
                visible: page.body.attribution === true
                text: page.body.cc ?? ""
            }
            Divider {}
            LargeParagraph {
                text: page.body.contact ?? ""
            }
            AddressLine {
                objectName: "aboutEmail"
                caption: "Email: "
                address: about.email
            }
            AddressLine {
                objectName: "aboutWebsite"
                caption: "Website: "
                address: about.website
            }
        }
    }
}
