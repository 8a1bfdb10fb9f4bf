pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// A scrolling list of knots, one 72-pixel row each, built as they scroll into view.
ListView {
    id: list

    objectName: "knotListView"

    property string code
    property string langCode

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    delegate: KnotListTile {
        width: ListView.view.width
        categoryCode: list.code
        langCode: list.langCode
    }
}
