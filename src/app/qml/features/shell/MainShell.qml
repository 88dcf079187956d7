import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// The main window: navigation rail, divider, and the chosen destination,
// which is built afresh each time it is chosen.
Item {
    id: shell

    readonly property alias model: vm
    // Where the destination's page begins, right of the rail.
    readonly property real contentLeft: rail.width + 1
    objectName: "mainShell"

    MainShellModel { id: vm }

    // The update check starts once, after the shell's first frame.
    Connections {
        id: firstFrame
        target: shell.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            vm.startUpdateCheck()
        }
    }

    // Keyboard: Ctrl+1…4 choose the destinations, Ctrl+F the search, and
    // Ctrl+Q leaves the way closing the window does (the same exit request).
    Shortcut { sequence: "Ctrl+1"; onActivated: vm.select(0) }
    Shortcut { sequence: "Ctrl+2"; onActivated: vm.select(1) }
    Shortcut { sequence: "Ctrl+3"; onActivated: vm.select(2) }
    Shortcut { sequence: "Ctrl+4"; onActivated: vm.select(3) }
    Shortcut { sequence: StandardKey.Find; onActivated: vm.select(1) }
    Shortcut { sequence: "Ctrl+Q"; onActivated: shell.Window.window.close() }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavigationRail {
            id: rail
            Layout.fillHeight: true
            currentIndex: vm.selectedIndex
            destinations: [
                { label: qsTrId("navigationMailbox"), icon: "move_to_inbox", selectedIcon: "inbox" },
                { label: qsTrId("navigationSearch"), icon: "search", selectedIcon: "manage_search" },
                { label: qsTrId("navigationAccounts"), icon: "account_circle", selectedIcon: "account_circle" },
                { label: qsTrId("navigationSettings"), icon: "settings", selectedIcon: "settings" }
            ]
            onSelected: (index) => vm.select(index)
            onPrivacyPolicyRequested: vm.openPrivacyPolicy()
            onIntroductionRequested: App.dialogs.showOnboarding()
        }

        Rectangle { Layout.fillHeight: true; width: 1; color: Theme.outlineVariant }

        Loader {
            id: destination
            objectName: "destination"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: [mailbox, search, accounts, settings][vm.selectedIndex]
        }
    }

    Component { id: mailbox; EmptyPage { objectName: "mailboxScreen"; title: qsTrId("navigationMailbox") } }
    Component { id: search; EmptyPage { objectName: "searchScreen"; title: qsTrId("navigationSearch") } }
    Component { id: accounts; EmptyPage { objectName: "accountsScreen"; title: qsTrId("accountsTitle") } }
    Component { id: settings; SettingsScreen {} }

    UpdateDialog {
        visible: vm.updateAvailable
        version: vm.updateVersion
        notes: vm.updateNotes
        onLater: vm.dismissUpdate()
        onDownload: vm.downloadUpdate()
        onClosed: vm.dismissUpdate()
    }
}
