import QtQuick
import QtQuick.Controls.Material
import Corvella

// The home screen's drawer: the navigation menu and nothing else. It floats above every page,
// so it steps aside while another page is shown and comes back open with the home screen,
// unless one of the menu's entries put it away.
Drawer {
    id: drawer

    property string langCode
    // Whether the home screen is the page shown; false while another page lies on top.
    property bool homeActive: true
    // Whether the home screen shows its content. The menu is not part of that picture: it is
    // built in the background once the home screen is there, and at once should the drawer
    // start to open before that; once built it stays.
    property bool warm: false

    property bool _menuWanted: false
    property bool _keepClosed: false
    property bool _reopen: false

    objectName: "appDrawer"
    width: Math.min(304, parent ? parent.width * 0.85 : 304)
    height: parent ? parent.height : 0

    onClosed: _keepClosed = false
    onWarmChanged: if (warm) _menuWanted = true
    onVisibleChanged: if (visible) _menuWanted = true
    onHomeActiveChanged: {
        if (homeActive && _reopen) {
            _reopen = false;
            open();
        }
    }

    background: Rectangle {
        color: CurrentTheme.theme.surface
    }

    // Named by its file, not as a type, so that the engine does not load the menu's QML, and
    // what that QML uses, with the home screen's before the first picture.
    Loader {
        id: menu

        objectName: "menuLoader"
        anchors.fill: parent
        active: drawer._menuWanted || drawer.visible
        asynchronous: !drawer.visible
        source: "widget/NavigationMenu.qml"
    }

    Binding {
        target: menu.item
        property: "langCode"
        value: drawer.langCode
        when: menu.status === Loader.Ready
    }

    Connections {
        target: menu.item

        // The language and settings entries put the drawer away for good.
        function onCloseRequested() {
            drawer._keepClosed = true;
            drawer.close();
        }
    }

    Connections {
        target: Router

        function onOpenRequested() {
            if (!drawer.visible)
                return;
            drawer._reopen = !drawer._keepClosed;
            drawer.close();
        }
    }
}
