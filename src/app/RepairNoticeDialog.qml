pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvella

// Told once, over the home screen, after the saved data was found damaged and repaired: that
// it was repaired, and what could not be kept. Its texts are labels in the app's language.
Dialog {
    id: dialog

    /// The label keys to show, one paragraph each; the dialog opens when there are some.
    property var keys: []
    property string langCode

    readonly property bool wanted: keys.length > 0 && langCode !== ""

    objectName: "repairNotice"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 360)
    modal: true
    closePolicy: Popup.CloseOnEscape
    // Drawn flat: the elevation shadow is a layer effect, which the software renderer (no GPU,
    // a remote desktop) does not draw, and with it the dialog's whole panel.
    Material.elevation: 0

    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()

    // A Column, not a layout: its height follows the wrapped paragraphs, so the dialog grows
    // with them once their texts arrive.

    Column {
        id: paragraphs

        width: dialog.availableWidth
        spacing: 12
        LayoutMirroring.enabled: TextUtil.getTextDirection(dialog.langCode) === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        Repeater {
            model: dialog.keys

            delegate: Label {
                id: line

                required property string modelData

                objectName: "repairNoticeText"
                width: parent ? parent.width : 0
                text: paragraph.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.name: text

                TranslatedTextState {
                    id: paragraph

                    labelKey: line.modelData
                    langCode: dialog.langCode
                }
            }
        }
    }

    footer: DialogButtonBox {
        LayoutMirroring.enabled: TextUtil.getTextDirection(dialog.langCode) === Qt.RightToLeft

        Button {
            objectName: "repairNoticeOk"
            flat: true
            text: okLabel.text
            font: CurrentTheme.theme.titleSmall.font
            Material.foreground: CurrentTheme.theme.secondaryContainer
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            Accessible.name: text

            TranslatedTextState {
                id: okLabel

                labelKey: "DATA_OK"
                langCode: dialog.langCode
            }
        }
    }
}
