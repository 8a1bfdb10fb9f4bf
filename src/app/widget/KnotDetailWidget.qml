import QtQuick
import QtQuick.Controls.Material
import Corvella

// The knot viewer: the knot box, the speed slider and the descriptive sections, arranged for
// portrait or landscape, over the control bar, with the caption of the step on screen. Keys:
// Space play/pause, Left/Right a frame, Page Up/Page Down a step, M mode, F flip, R rotate,
// Z zoom.
FocusScope {
    id: widget

    required property KnotDetailWidgetState viewer
    required property KnotDetailRecord detail

    readonly property real screenW: Window.width
    readonly property real screenH: Window.height
    readonly property bool landscape: screenW > screenH
    readonly property real imageSize: KnotDetailLayout.knotImageSize(screenW, screenH)
    readonly property real areaHeight: height - controlBar.barHeight
    readonly property real leftInset: 0

    focus: true
    Binding { target: widget.viewer; property: "landscape"; value: widget.landscape }

    Keys.onPressed: event => {
        const v = widget.viewer;
        switch (event.key) {
        case Qt.Key_Space: v.onPlayAction(); break;
        case Qt.Key_Left: v.onStepAction(true); break;
        case Qt.Key_Right: v.onStepAction(false); break;
        case Qt.Key_PageUp: v.onPreviousStep(); break;
        case Qt.Key_PageDown: v.onNextStep(); break;
        case Qt.Key_M: v.onModeAction(); break;
        case Qt.Key_F: v.onFlipAction(); break;
        case Qt.Key_R: v.onRotateAction(); break;
        case Qt.Key_Z: v.onZoomAction(); break;
        default: return;
        }
        event.accepted = true;
    }

    // The text area: the sections in a vertical scroll view; a sideways drag steps frames.
    component TextArea: Flickable {
        id: flick

        objectName: "knotTexts"
        // Unzoomed, the step caption sits over the top of the text area; the sections start below it.
        readonly property real captionSpace: stepBand.visible && !widget.viewer.isZoomed ? stepBand.height : 0

        contentHeight: column.height + 24 + captionSpace
        clip: true
        flickableDirection: Flickable.VerticalFlick
        opacity: widget.viewer.isZoomed ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad } }

        DragHandler {
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            property real lastX: 0
            onActiveChanged: {
                lastX = centroid.position.x;
                if (!active)
                    widget.viewer.onDragEnd();
            }
            onCentroidChanged: {
                if (!active)
                    return;
                widget.viewer.onDragUpdate(centroid.position.x - lastX);
                lastX = centroid.position.x;
            }
        }

        KnotSections {
            id: column
            x: 16
            y: 12 + flick.captionSpace
            width: flick.width - 32
            detail: widget.detail
        }
    }

    // Portrait: the knot box in the upper half (the whole area while zoomed), the slider beside
    // it.
    Item {
        id: portrait
        visible: !widget.landscape
        width: widget.width
        height: widget.areaHeight

        KnotSpeedSlider {
            // Laid on its side beside the unzoomed knot box, its box reaching 10 beyond the
            // right edge; the track runs down the middle of the box, so it stays on screen.
            viewer: widget.viewer
            width: widget.imageSize
            height: 48
            x: parent.width + 10 - height / 2 - width / 2
            y: KnotDetailLayout.knotImageTop(false, portrait.height, widget.imageSize) + (width - height) / 2
        }
    }

    // Landscape: the slider strip on the left.
    Item {
        id: landscapeLayout
        visible: widget.landscape
        width: widget.width
        height: widget.areaHeight

        KnotSpeedSlider {
            // The strip 32 wide at the left, the full height of the area.
            viewer: widget.viewer
            width: landscapeLayout.height
            height: 32
            x: widget.leftInset - (width - height) / 2
            y: (landscapeLayout.height - height) / 2
        }
    }

    // The text area, made once for both arrangements (its sections are the costly part of the
    // screen): along the bottom in portrait, folding away while zoomed; the right half of the
    // screen in landscape, where it keeps its size.
    TextArea {
        x: widget.landscape ? widget.width - width : 0
        y: widget.areaHeight - height
        width: widget.landscape ? widget.screenW * 0.5 : widget.width
        height: widget.landscape ? widget.areaHeight
                                 : KnotDetailLayout.portraitTextHeight(widget.viewer.isZoomed, widget.areaHeight)
        // Zooming in folds it over two seconds; zooming out brings it back at once.
        Behavior on height {
            enabled: !widget.landscape && widget.viewer.isZoomed
            NumberAnimation { duration: 2000; easing.type: Easing.InExpo }
        }
    }

    // The knot box and the speed pill, moved and sized over a second.
    Item {
        id: knotBox

        objectName: "knotBox"
        readonly property rect box: widget.landscape
            ? KnotDetailLayout.landscapeKnotBox(widget.viewer.isZoomed, widget.screenW, widget.screenH, widget.leftInset)
            : KnotDetailLayout.portraitKnotBox(widget.viewer.isZoomed, widget.areaHeight, widget.imageSize)
        x: widget.landscape ? box.x : (widget.width - box.width) / 2
        y: box.y
        width: box.width
        height: box.height
        Behavior on x { NumberAnimation { duration: 1000 } }
        Behavior on y { NumberAnimation { duration: 1000 } }
        Behavior on width { NumberAnimation { duration: 1000 } }
        Behavior on height { NumberAnimation { duration: 1000 } }

        KnotAnimationView {
            anchors.centerIn: parent
            width: widget.imageSize
            height: widget.imageSize
            frameSize: widget.imageSize
            viewer: widget.viewer
        }

        InfoPill {
            anchors.centerIn: parent
            text: widget.viewer.speedText
            isVisible: widget.viewer.isSpeedChanging
        }
    }

    // The step caption: over the top of the text area, or, while zoomed, over the bottom edge of
    // the knot box (kept above the control bar), as wide as the box where the screen allows.
    StepCaption {
        id: stepBand

        readonly property real zoomedWidth: Math.min(knotBox.width, widget.width)
        readonly property real textAreaX: widget.landscape ? widget.width - widget.screenW * 0.5 : 0

        viewer: widget.viewer
        langCode: widget.detail.data.langCode
        translucent: widget.viewer.isZoomed
        x: widget.viewer.isZoomed
           ? Math.max(0, Math.min(widget.width - width, knotBox.x + (knotBox.width - width) / 2))
           : textAreaX
        y: widget.viewer.isZoomed
           ? Math.min(knotBox.y + knotBox.height, widget.areaHeight) - height
           : (widget.landscape ? 0 : widget.areaHeight - KnotDetailLayout.portraitTextHeight(false, widget.areaHeight))
        width: widget.viewer.isZoomed ? zoomedWidth : (widget.landscape ? widget.screenW * 0.5 : widget.width)
        height: implicitHeight
    }

    KnotControlBar {
        id: controlBar
        anchors.bottom: parent.bottom
        width: widget.width
        viewer: widget.viewer
    }
}
