import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvella

// One knot: its icon, its title, a second line and a heart for a favourite. Blank until its
// descriptive record has loaded. A tap opens the knot; a long press toggles the favourite.
ItemDelegate {
    id: tile

    required property var knot
    required property int index
    property string categoryCode
    property string langCode

    readonly property bool loaded: row.details.status === AsyncValue.Ready

    objectName: "knotRow"
    height: 72
    // A title and two lines of other names fill the row without spilling into the next.
    topPadding: 4
    bottomPadding: 4
    enabled: loaded
    focusPolicy: Qt.StrongFocus
    Accessible.name: row.knot.transText
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: Router.open("/KnotDetailPage", row.detailArguments(index), result => row.adoptReturnedKnot(result))
    onPressAndHold: row.toggleFavorite(true)
    onReleased: row.pressEnded()
    onCanceled: row.pressEnded()

    KnotListTileState {
        id: row

        knot: tile.knot
        categoryCode: tile.categoryCode
        langCode: tile.langCode
    }

    contentItem: RowLayout {
        visible: tile.loaded
        spacing: 16

        KnotIcon {
            key: row.knot.image
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: TextUtil.capDisplayLength(row.knot.transText)
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font: CurrentTheme.theme.titleLarge.font
                color: CurrentTheme.theme.titleLarge.color
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: TextUtil.capDisplayLength(row.subtitle)
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                elide: Text.ElideRight
                maximumLineCount: 2
                horizontalAlignment: Text.AlignLeft
                font: CurrentTheme.theme.titleMedium.font
                color: CurrentTheme.theme.titleMedium.color
            }
        }
        VectorIcon {
            objectName: "favoriteHeart"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            visible: row.favorite
            name: "favorite"
            color: CurrentTheme.theme.iconColor
        }
    }
}
