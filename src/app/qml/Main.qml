import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvane

ApplicationWindow {
    id: window

    width: 1200
    height: 800
    minimumWidth: 720
    minimumHeight: 520
    // Shown once its remembered place is applied.
    visible: false
    title: qsTrId("appTitle")
    color: Theme.surface

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.surfaceForeground

    // Only the main shell acts on the exit request; the exit is never refused.
    onClosing: App.root.requestExit()

    Loader {
        id: rootView
        objectName: "rootView"
        anchors.fill: parent
        sourceComponent: {
            switch (App.root.rootView) {
            case KorvaneApp.Setup: return setup
            case KorvaneApp.MainShell: return shell
            case KorvaneApp.Recovery: return recovery
            }
            return progress
        }
    }

    Component { id: setup; SetupScreen {} }
    Component { id: shell; MainShell {} }
    Component {
        id: recovery
        StorageRecoveryScreen { path: App.root.storagePath; error: App.root.recoveryError }
    }
    Component {
        id: progress
        Item {
            objectName: "progressPage"
            BusyIndicator { anchors.centerIn: parent; running: true }
        }
    }

    DialogHost {}
    SnackBar { contentLeft: rootView.item && rootView.item.contentLeft !== undefined ? rootView.item.contentLeft : 0 }
}
