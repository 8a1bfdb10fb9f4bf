pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The diagnostics screen: version, notice line and the review-prompt counters next to the
// rule's limits, as fixed English lines. Nothing at all until the counters are read.
Page {
    id: page

    readonly property bool ready: diagnostics.lines.status === AsyncValue.Ready

    objectName: "diagnosticsPage"
    // Fixed English texts, left-aligned whatever the app language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    DiagnosticsPageState {
        id: diagnostics
    }

    header: TitleBar {
        visible: page.ready
        title: "Diagnostics"
    }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        visible: page.ready

        Repeater {
            model: diagnostics.lines.value ?? []

            delegate: Label {
                required property string modelData

                objectName: "diagnosticsLine"
                width: parent.width
                topPadding: 8
                text: modelData
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.name: text
            }
        }
    }
}
