import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What the desktop shows in place of the phone's share sheet: the text to share, ready to
// be copied, since there is no system-wide sharing to hand it to.
Pane {
    id: root

    property string sharedText
    property string subject
    property bool copied: false

    implicitWidth: 400
    implicitHeight: 220
    padding: 16

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            Layout.fillWidth: true
            visible: root.subject.length > 0
            text: root.subject
            font.bold: true
            wrapMode: Text.Wrap
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TextArea {
                id: sharedTextArea
                objectName: "sharedTextArea"
                text: root.sharedText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            Button {
                objectName: "copyButton"
                text: root.copied ? qsTr("Copied") : qsTr("Copy")
                onClicked: {
                    sharedTextArea.selectAll()
                    sharedTextArea.copy()
                    sharedTextArea.deselect()
                    root.copied = true
                }
            }

            Button {
                objectName: "closeButton"
                text: qsTr("Close")
                onClicked: root.Window.window.close()
            }
        }
    }
}
