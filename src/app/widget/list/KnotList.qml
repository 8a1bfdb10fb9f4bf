import QtQuick
import Corvella

// The knots of one category code: nothing while the first answer is pending, the error view
// when the query failed, else the list (the previous rows stay while a re-query runs).
Item {
    id: knotList

    objectName: "knotList"

    property string code
    property string langCode
    // Every change queries again: the root's build on the home tabs, the settings scope's
    // revision on the list screen.
    property int build

    KnotListState {
        id: list

        code: knotList.code
        langCode: knotList.langCode
        build: knotList.build
    }

    KnotListView {
        anchors.fill: parent
        visible: list.answer.status === AsyncValue.Ready
        model: list.model
        code: knotList.code
        langCode: knotList.langCode
    }

    ErrorView {
        anchors.fill: parent
        visible: list.answer.status === AsyncValue.Failed
        text: list.answer.errorText
    }
}
