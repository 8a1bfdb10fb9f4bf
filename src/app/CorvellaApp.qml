pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Corvella

// The app root: nothing until the first settings load is done, the error view if it failed,
// then the app built from the current settings map: its themes, the home screen and the
// named routes, built again after every notification of the settings service.
ApplicationWindow {
    id: window

    // Pages waiting to hand a result to whoever opened them: [{ page, onClosed }].
    property var _waiting: []

    width: 412
    height: 915
    minimumWidth: 320
    minimumHeight: 320
    visible: true
    title: appState.title
    color: CurrentTheme.theme.background
    font: appState.font

    Material.theme: CurrentTheme.dark ? Material.Dark : Material.Light
    Material.primary: CurrentTheme.theme.materialPrimary
    Material.accent: CurrentTheme.theme.materialAccent
    Material.background: CurrentTheme.theme.materialBackground
    Material.foreground: CurrentTheme.theme.materialForeground

    /// Opens the named route; `onClosed`, when given, receives the page's result when it closes.
    function openRoute(name, args, onClosed) {
        const route = appState.route(name, args ?? {});
        const page = stack.push(route.page, route.properties);
        if (page && typeof onClosed === "function")
            _waiting.push({ "page": page, "onClosed": onClosed });
        return page;
    }

    /// Closes the current page; what it hands back goes to whoever waits for it: the value of
    /// its `takeResult()` when it has one (it may have work to do on the way out), else its
    /// `result` property.
    function back() {
        if (stack.depth <= 1)
            return;
        const page = stack.currentItem;
        const result = typeof page.takeResult === "function" ? page.takeResult() : page.result;
        stack.pop();
        _settle(page, result);
    }

    /// Closes the current page without a result and opens the named route in its place.
    function replaceRoute(name, args) {
        const page = stack.currentItem;
        const route = appState.route(name, args ?? {});
        stack.replace(route.page, route.properties);
        _settle(page, undefined);
    }

    function _settle(page, result) {
        const at = _waiting.findIndex(entry => entry.page === page);
        if (at < 0)
            return;
        const entry = _waiting.splice(at, 1)[0];
        entry.onClosed(result);
    }

    CorvellaAppState {
        id: appState

        onBuilt: {
            CurrentTheme.displayMode = displayMode;
            if (stack.depth === 0)
                stack.push(homePage);
        }
    }

    Component {
        id: homePage

        HomePage {
            langCode: appState.langCode
            tabCounts: appState.tabCounts
            build: appState.build
        }
    }

    StackView {
        id: stack

        objectName: "stack"
        anchors.fill: parent
    }

    Connections {
        target: Router

        function onOpenRequested(route, args, onClosed) {
            window.openRoute(route, args, onClosed);
        }
        function onPageRequested(page, properties) {
            stack.push(page, properties);
        }
        function onReplaceRequested(route, args) {
            window.replaceRoute(route, args);
        }
        function onBackRequested() {
            window.back();
        }
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left"]
        enabled: stack.depth > 1
        onActivated: window.back()
    }

    RepairNoticeDialog {
        keys: stack.depth > 0 ? appState.repairNotice : []
        langCode: appState.langCode
        onClosed: appState.dismissRepairNotice()
    }

    ErrorView {
        objectName: "errorView"
        anchors.fill: parent
        visible: appState.firstLoad.status === AsyncValue.Failed
                 || appState.settings.status === AsyncValue.Failed
        text: appState.firstLoad.status === AsyncValue.Failed ? appState.firstLoad.errorText
                                                              : appState.settings.errorText
    }
}
