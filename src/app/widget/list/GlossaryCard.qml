import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// One glossary term on a raised card: the term at the start side and its icon at the other
// end, then, indented from the left edge in every direction, the definition and the
// cross-reference when they are there.
Pane {
    id: card

    property string name
    property string image
    property string definition
    // The cross-reference line as rich text, empty for none.
    property string seeText
    property int iconSize: 56

    objectName: "glossaryCard"
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    Material.elevation: 2
    Material.background: CurrentTheme.theme.surface
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.ListItem
    Accessible.name: name

    ColumnLayout {
        width: card.availableWidth
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Label {
                objectName: "glossaryTerm"
                Layout.fillWidth: true
                text: TextUtil.capDisplayLength(card.name)
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                horizontalAlignment: Text.AlignLeft
                font: CurrentTheme.theme.headlineMedium.font
                color: CurrentTheme.theme.headlineMedium.color
            }
            KnotIcon {
                objectName: "glossaryIcon"
                visible: card.image !== ""
                key: card.image
                Layout.preferredWidth: card.iconSize
                Layout.preferredHeight: card.iconSize
            }
        }

        // Padding rather than anchors: it stays on the left when the layout is mirrored.
        Label {
            objectName: "glossaryDefinition"
            Layout.fillWidth: true
            visible: card.definition !== ""
            leftPadding: 16
            text: TextUtil.capDisplayLength(card.definition)
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font: CurrentTheme.theme.bodyMedium.font
            color: CurrentTheme.theme.bodyMedium.color
        }
        Label {
            objectName: "glossarySee"
            Layout.fillWidth: true
            visible: card.seeText !== ""
            leftPadding: 16
            text: card.seeText
            textFormat: Text.RichText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font: CurrentTheme.theme.bodyMedium.font
            color: CurrentTheme.theme.bodyMedium.color
        }
    }
}
