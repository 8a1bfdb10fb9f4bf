import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// One row of the settings screen: its translated label and its control, with an optional
// fixed English tooltip shown on a long press anywhere on the row.
Item {
    id: row

    property string labelKey
    property string langCode
    property string tooltip
    // The label's share of the row; the control takes the rest.
    property real labelShare: -1
    default property alias control: holder.data
    readonly property string labelText: label.text

    implicitHeight: Math.max(48, layout.implicitHeight)

    RowLayout {
        id: layout

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        TranslatedText {
            id: label

            Layout.fillWidth: true
            Layout.preferredWidth: row.labelShare < 0 ? implicitWidth : layout.width * row.labelShare
            labelKey: row.labelKey
            langCode: row.langCode
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignLeft
            textStyle: CurrentTheme.theme.bodyMedium
        }
        Item {
            id: holder

            Layout.fillWidth: row.labelShare >= 0
            Layout.preferredWidth: row.labelShare < 0 ? childrenRect.width : layout.width * (1 - row.labelShare)
            implicitHeight: childrenRect.height
        }
    }

    TapHandler {
        enabled: row.tooltip !== ""
        onLongPressed: row.ToolTip.show(row.tooltip, 3000)
    }
}
