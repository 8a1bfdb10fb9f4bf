import QtQuick
import Corvella

// A category tab of the home screen: the groups of one category type. Nothing while the
// query is pending or when it failed; the previous rows stay while a re-query runs.
Item {
    id: page

    objectName: "categoryPage"

    // CATEGORY or TYPE.
    property string type
    property string langCode
    property int build
    // The first answer has come, rows or not: the home screen waits for it before it builds
    // what its first picture does not show.
    readonly property bool answered: state.answer.status !== AsyncValue.Pending

    CategoryPageState {
        id: state

        type: page.type
        langCode: page.langCode
        build: page.build
    }

    CategoryListView {
        anchors.fill: parent
        visible: state.answer.status === AsyncValue.Ready
        model: state.model
        langCode: page.langCode
    }
}
