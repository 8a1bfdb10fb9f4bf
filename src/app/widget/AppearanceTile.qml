import QtQuick
import QtQuick.Controls.Material
import Corvella

// One picture of the appearance choice: the picture in a bordered, rounded box with its
// translated caption underneath. A tap selects its mode; a long press shows its tooltip.
AbstractButton {
    id: tile

    property url picture
    property string caption
    property string tooltip
    property string langCode

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: captionLabel.text
    Accessible.description: tooltip
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onPressAndHold: ToolTip.show(tooltip, 3000)

    contentItem: Column {
        spacing: 6

        Rectangle {
            width: tile.availableWidth
            height: 160
            radius: 8
            color: "transparent"
            border.width: tile.visualFocus ? 2 : 1
            border.color: tile.visualFocus ? CurrentTheme.theme.indicatorColor : Material.dividerColor

            Image {
                anchors.fill: parent
                anchors.margins: 4
                source: tile.picture
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
        }
        TranslatedText {
            id: captionLabel

            width: tile.availableWidth
            labelKey: tile.caption
            langCode: tile.langCode
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textStyle: CurrentTheme.theme.bodySmall
        }
    }
}
