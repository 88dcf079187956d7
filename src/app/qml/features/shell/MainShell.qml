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
    // A destination chosen while views are open on top of the shell closes them.
    function go(index) {
        App.navigation.popAll()
        vm.select(index)
    }
    Shortcut { sequence: "Ctrl+1"; onActivated: shell.go(0) }
    Shortcut { sequence: "Ctrl+2"; onActivated: shell.go(1) }
    Shortcut { sequence: "Ctrl+3"; onActivated: shell.go(2) }
    Shortcut { sequence: "Ctrl+4"; onActivated: shell.go(3) }
    Shortcut { sequence: StandardKey.Find; onActivated: shell.go(1) }
    Shortcut { sequence: "Ctrl+Q"; onActivated: shell.Window.window.close() }

    // Views that view models open by name on top of the shell.
    readonly property var pushedViews: ({
        "addAccount": addAccountView,
        "editAccount": editAccountView,
        "folderSelection": folderSelectionView,
        "emailDetail": emailDetailView
    })
    // What had the keyboard focus below each pushed view gets it back when
    // the view goes (the line of the list a message was opened from).
    property var focusBelow: []
    Connections {
        target: App.navigation
        function onPushRequested(view, args, replace) {
            const component = shell.pushedViews[view]
            if (!component)
                return
            if (replace) {
                stack.replace(component, args)
            } else {
                shell.focusBelow.push(shell.Window.activeFocusItem)
                stack.push(component, args)
            }
        }
        function onPopRequested(count) {
            let restore = null
            for (let i = 0; i < count && stack.depth > 1; ++i) {
                stack.pop()
                restore = shell.focusBelow.pop()
            }
            if (restore)
                Qt.callLater(() => { if (restore && restore.visible) restore.forceActiveFocus() })
        }
    }
    Component { id: addAccountView; AddAccountScreen {} }
    Component { id: editAccountView; EditAccountScreen {} }
    Component { id: folderSelectionView; FolderSelectionScreen {} }
    Component { id: emailDetailView; EmailDetailScreen {} }

    StackView {
        id: stack
        objectName: "shellStack"
        anchors.fill: parent
        initialItem: home
    }

    RowLayout {
        id: home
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

    Component { id: mailbox; MailboxScreen {} }
    Component { id: search; SearchScreen {} }
    Component { id: accounts; AccountsScreen {} }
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
