import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// The main window: navigation rail, divider, and the chosen destination,
// which is built afresh each time it is chosen.
Item {
    id: shell

    readonly property alias model: vm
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

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavigationRail {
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
