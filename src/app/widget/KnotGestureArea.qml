import QtQuick
import Corvella

// Touch on the knot picture: one finger (or the mouse) steps frames by its horizontal movement
// on the screen, two fingers twist the knot, a double tap resets or zooms. Without a touch
// screen, Shift+wheel and a right-button drag twist.
MultiPointTouchArea {
    id: area

    required property KnotDetailWidgetState viewer

    mouseEnabled: true
    minimumTouchPoints: 1
    maximumTouchPoints: 2

    // Declared, so that they follow the fingers between events: the first finger down (or the
    // mouse) and the second.
    touchPoints: [
        TouchPoint { id: firstPoint },
        TouchPoint { id: secondPoint }
    ]

    property var _last: null          // scene position of the moving finger
    property bool _moved: false
    property real _twistStart: 0      // direction from the second finger to the first
    property bool _twisting: false
    property real _lastPress: 0

    function _pressedPoints() {
        return [firstPoint, secondPoint].filter(p => p.pressed);
    }

    function _direction(points) {
        return Math.atan2(points[0].y - points[1].y, points[0].x - points[1].x);
    }

    onPressed: points => {
        const now = Date.now();
        if (points.length === 1 && !_twisting && now - _lastPress < 300 && !_moved)
            viewer.onDoubleTapReset();
        _lastPress = now;
        _moved = false;
        _last = null;
    }
    onUpdated: points => {
        const down = _pressedPoints();
        if (down.length >= 2) {
            if (!_twisting) {
                _twisting = true;
                _twistStart = _direction(down);
                viewer.onTwistStart();
            }
            let twist = _twistStart - _direction(down);
            while (twist > Math.PI) twist -= 2 * Math.PI;
            while (twist < -Math.PI) twist += 2 * Math.PI;
            viewer.onTwistUpdate(twist);
            return;
        }
        if (down.length !== 1 || _twisting)
            return;
        const scene = area.mapToItem(null, down[0].x, down[0].y);
        // The first movement after touching down only starts the move.
        if (_last !== null) {
            viewer.onDragUpdate(scene.x - _last.x);
            _moved = true;
        }
        _last = scene;
    }
    onReleased: points => {
        if (_pressedPoints().length === 0) {
            _twisting = false;
            _last = null;
            viewer.onDragEnd();
        }
    }

    // Desktop twist: Shift+wheel turns by 15 degrees a notch, a right-button drag by the angle
    // swept around the centre.
    WheelHandler {
        acceptedModifiers: Qt.ShiftModifier
        onWheel: event => {
            const notches = (event.angleDelta.y + event.angleDelta.x) / 120;
            area.viewer.onTwistStart();
            area.viewer.onTwistUpdate(notches * 15 * Math.PI / 180);
        }
    }
    DragHandler {
        id: rightDrag
        acceptedButtons: Qt.RightButton
        target: null
        property real startAngle: 0
        function angleAt(p) { return Math.atan2(p.y - area.height / 2, p.x - area.width / 2); }
        onActiveChanged: {
            if (active) {
                startAngle = angleAt(centroid.pressPosition);
                area.viewer.onTwistStart();
            }
        }
        onCentroidChanged: {
            if (!active)
                return;
            let twist = startAngle - angleAt(centroid.position);
            while (twist > Math.PI) twist -= 2 * Math.PI;
            while (twist < -Math.PI) twist += 2 * Math.PI;
            area.viewer.onTwistUpdate(twist);
        }
    }
}
