pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The body of the contact and share screens: one row per e-mail whose request is ready. A tap
// opens the composer filled in, or the no-mail dialog when the device has no mail app.
ListView {
    id: list

    // A ContactPageState or SharePageState.
    required property var mailState
    property string langCode

    clip: true
    keyNavigationEnabled: true
    model: mailState.entries

    delegate: MenuRow {
        required property var modelData

        objectName: "mailEntry_" + modelData.label
        width: ListView.view.width
        iconName: modelData.icon
        labelKey: modelData.label
        langCode: list.langCode
        onClicked: list.mailState.send(modelData.index)
    }

    NoMailAppDialog {
        id: noMail
    }

    Connections {
        target: list.mailState

        function onNoMailApp() {
            noMail.open();
        }
    }
}
