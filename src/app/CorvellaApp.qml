import QtQuick
import QtQuick.Controls.Material
import Corvella

// The app root: nothing until the first settings load is done, the error view if it
// failed, then the app built from the current settings map.
ApplicationWindow {
    id: window

    width: 412
    height: 915
    visible: true
    title: appState.title

    CorvellaAppState {
        id: appState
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
