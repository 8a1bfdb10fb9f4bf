import QtQuick
import Corvella

// The knot picture: the mirror, zoom and upside-down transforms around the gesture area, the
// free turn inside it, and the current frame in the middle.
Item {
    id: view

    required property KnotDetailWidgetState viewer
    // The side of every drawn frame, whatever the zoom.
    property real frameSize: width

    // The mirror animates as a card turned about its vertical axis, the zoom and the upside-down
    // view as plain changes; all about the centre of the box.
    property real mirrorAngle: viewer.mirrorAngle
    property real zoomScale: viewer.zoomScale
    property real upsideDownAngle: viewer.upsideDownAngle
    Behavior on mirrorAngle { NumberAnimation { duration: view.viewer.mirrorDuration } }
    Behavior on zoomScale { NumberAnimation { duration: view.viewer.zoomDuration } }
    Behavior on upsideDownAngle { NumberAnimation { duration: view.viewer.upsideDownDuration } }

    Accessible.role: Accessible.Animation
    Accessible.name: "Knot"

    Item {
        id: transformed

        objectName: "knotPicture"
        anchors.fill: parent
        // Listed from the inside out: the upside-down turn, then the zoom, then the mirror.
        transform: [
            Rotation {
                origin.x: transformed.width / 2
                origin.y: transformed.height / 2
                angle: view.upsideDownAngle
            },
            Scale {
                origin.x: transformed.width / 2
                origin.y: transformed.height / 2
                xScale: view.zoomScale
                yScale: view.zoomScale
            },
            Rotation {
                origin.x: transformed.width / 2
                origin.y: transformed.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: view.mirrorAngle
            }
        ]

        KnotGestureArea {
            anchors.fill: parent
            viewer: view.viewer
        }

        Item {
            anchors.fill: parent
            rotation: view.viewer.totalRotation

            // The viewer hands it every frame itself (see showFramesOn).
            TextureButton {
                id: frameItem

                objectName: "knotFrame"
                anchors.centerIn: parent
                width: view.frameSize
                height: view.frameSize
                Component.onCompleted: view.viewer.showFramesOn(frameItem)
            }
        }
    }
}
