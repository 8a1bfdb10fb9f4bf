import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvella

// Shown instead of the e-mail composer when the device has no mail app: fixed English texts
// that name the support address, and one button that closes it.
Dialog {
    id: dialog

    property noMailDialog texts

    objectName: "noMailDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 360)
    modal: true
    title: texts.title
    // Flat for the same reason as the repair notice: the software renderer draws no layer effect.
    Material.elevation: 0

    Label {
        // Fixed English texts: laid out left to right whatever the app language.
        LayoutMirroring.enabled: false
        width: dialog.availableWidth
        text: dialog.texts.text
        wrapMode: Text.Wrap
        Accessible.name: text
    }

    footer: DialogButtonBox {
        Button {
            objectName: "noMailOk"
            flat: true
            text: dialog.texts.button
            font: CurrentTheme.theme.titleSmall.font
            Material.foreground: CurrentTheme.theme.secondaryContainer
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            Accessible.name: text
        }
    }
}
