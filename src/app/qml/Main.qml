import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvane

ApplicationWindow {
    id: window

    required property KorvaneApp root

    width: 1200
    height: 800
    visible: true
    title: "Korvane"

    onClosing: root.closeDatabaseForExit()

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (window.root.rootView) {
            case KorvaneApp.Progress: return progressPage
            default: return placeholderPage
            }
        }
    }

    Component {
        id: progressPage
        Item {
            BusyIndicator { anchors.centerIn: parent; running: true }
        }
    }

    Component {
        id: placeholderPage
        Item {
            Label {
                anchors.centerIn: parent
                text: {
                    switch (window.root.rootView) {
                    case KorvaneApp.Setup: return "Setup"
                    case KorvaneApp.MainShell: return "Korvane"
                    case KorvaneApp.Recovery: return "Storage not reachable: " + window.root.storagePath
                                              + (window.root.recoveryError ? "\n" + window.root.recoveryError : "")
                    }
                    return ""
                }
            }
        }
    }
}
