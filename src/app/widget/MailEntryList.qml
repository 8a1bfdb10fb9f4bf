pragma ComponentBehavior: Bound
import QtQuick
import Corvella

// The body of the contact and share screens: one row per e-mail whose request is ready. A tap
// opens the composer filled in, or the no-mail dialog when the device has no mail app.
Item {
    id: body

    // A ContactPageState or SharePageState.
    required property var mailState
    property string langCode

    ListView {
        anchors.fill: parent
        clip: true
        keyNavigationEnabled: true
        model: body.mailState.entries

        delegate: MenuRow {
            required property var modelData

            objectName: "mailEntry_" + modelData.label
            width: ListView.view.width
            iconName: modelData.icon
            labelKey: modelData.label
            langCode: body.langCode
            onClicked: body.mailState.send(modelData.index)
        }
    }

    NoMailAppDialog {
        id: noMail
    }

    Connections {
        target: body.mailState

        function onNoMailApp() {
            noMail.open();
        }
    }
}
