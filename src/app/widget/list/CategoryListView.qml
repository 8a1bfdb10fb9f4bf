pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The groups of one category type, one 72-pixel row each, built as they scroll into view.
ListView {
    id: list

    property string langCode

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    delegate: CategoryListTile {
        width: ListView.view.width
        langCode: list.langCode
    }
}
