import QtQuick
import QtQuick.Controls.Material
import Corvella

// The knots of one category picked in a category list, queried again on every change the
// settings service announces (a favourite toggled here or on a knot).
Page {
    id: page

    objectName: "knotListPage"

    // The Category record and the language code of the route.
    property var category
    property string langCode

    LayoutMirroring.enabled: TextUtil.getTextDirection(langCode) === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    KnotListPageState {}

    SettingsScope {
        id: scope
    }

    header: TitleBar {
        title: page.category ? page.category.transText : ""

        SearchButton {
            langCode: page.langCode
        }
    }

    KnotList {
        anchors.fill: parent
        code: page.category ? page.category.code : ""
        langCode: page.langCode
        build: scope.revision
    }
}
