import QtQuick
import QtQuick.Controls.Material
import Corvella

// The step the tying frame lies in: "Step 2 of 5" and its caption, in the knot's language and
// reading direction, between the buttons to the previous and the next step. Over the zoomed
// knot it lies on a translucent band so the knot shows through. A screen reader follows the
// caption item, whose name changes with the step.
Rectangle {
    id: band

    required property KnotDetailWidgetState viewer
    required property string langCode
    property bool translucent: false

    readonly property color background: CurrentTheme.theme.background

    implicitHeight: Math.max(captionItem.implicitHeight, previous.implicitHeight) + 12
    color: translucent ? Qt.rgba(background.r, background.g, background.b, 0.82) : background
    visible: viewer.hasSteps && viewer.isSequence

    TranslatedTextState { id: previousName; labelKey: "PREVIOUS_STEP"; langCode: band.langCode }
    TranslatedTextState { id: nextName; labelKey: "NEXT_STEP"; langCode: band.langCode }

    // The buttons keep the viewer's left-to-right order: backward on the left, as the frames run.
    IconButton {
        id: previous

        objectName: "viewerPreviousStep"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        iconName: "skip_previous"
        iconColor: CurrentTheme.theme.iconColor
        Accessible.name: previousName.text
        Accessible.description: captionItem.caption
        onClicked: band.viewer.onPreviousStep()
    }

    Column {
        id: captionItem

        readonly property string caption: band.viewer.stepLabel + ": " + band.viewer.stepCaption
        // The texts read in the knot's language; the buttons keep the viewer's order.
        readonly property int alignment: TextUtil.getTextDirection(band.langCode) === Qt.RightToLeft
                                         ? Text.AlignRight : Text.AlignLeft

        objectName: "stepCaption"
        anchors.left: previous.right
        anchors.right: next.left
        anchors.verticalCenter: parent.verticalCenter
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: caption
        Accessible.focusable: true

        Text {
            width: captionItem.width
            horizontalAlignment: captionItem.alignment
            textFormat: Text.PlainText
            text: band.viewer.stepLabel
            font: CurrentTheme.theme.bodySmall.font
            color: CurrentTheme.theme.bodySmall.color
        }
        Text {
            objectName: "stepCaptionText"
            width: captionItem.width
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            horizontalAlignment: captionItem.alignment
            textFormat: Text.PlainText
            text: TextUtil.capDisplayLength(band.viewer.stepCaption)
            font: CurrentTheme.theme.bodyMedium.font
            color: CurrentTheme.theme.bodyMedium.color
        }
    }

    IconButton {
        id: next

        objectName: "viewerNextStep"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: "skip_next"
        iconColor: CurrentTheme.theme.iconColor
        Accessible.name: nextName.text
        Accessible.description: captionItem.caption
        onClicked: band.viewer.onNextStep()
    }
}
