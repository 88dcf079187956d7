import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// Every account of the archive as a card, and where accounts are added.
Item {
    id: screen
    objectName: "accountsScreen"
    readonly property alias model: vm

    AccountsViewModel { id: vm }

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors.margins: 16
        anchors.leftMargin: 24
        Label {
            objectName: "accountsTitle"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTrId("accountsTitle")
            font.pixelSize: 22
            color: Theme.surfaceForeground
        }
        IconButton {
            iconName: "info"
            toolTip: qsTrId("navigationShowOnboarding")
            onClicked: App.dialogs.showOnboarding()
        }
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        BusyIndicator {
            anchors.centerIn: parent
            visible: vm.state === AccountsViewModel.Loading
            running: visible
        }

        Label {
            objectName: "accountsError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 560)
            visible: vm.state === AccountsViewModel.Failed
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: vm.errorText
            color: Theme.error
        }

        ColumnLayout {
            objectName: "accountsEmpty"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: vm.state === AccountsViewModel.Ready && vm.count === 0
            spacing: 12
            AppIcon { Layout.alignment: Qt.AlignHCenter; name: "account_circle"; size: 64; color: Theme.outline }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: qsTrId("accountsEmptyTitle")
                font.pixelSize: Theme.headlineSmall
                color: Theme.surfaceForeground
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("accountsEmptyBody")
                color: Theme.surfaceVariantForeground
            }
            BusyButton {
                objectName: "emptyAddButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                iconName: "add"
                text: qsTrId("accountsAddAction")
                onClicked: vm.addAccount()
            }
        }

        ListView {
            id: list
            objectName: "accountList"
            anchors.fill: parent
            visible: vm.state === AccountsViewModel.Ready && vm.count > 0
            model: vm
            clip: true
            spacing: 8
            bottomMargin: 96
            ScrollBar.vertical: ScrollBar {}
            header: Item {
                width: list.width
                height: hint.visible ? hint.implicitHeight + 16 : 0
                HintBox {
                    id: hint
                    visible: vm.anyArchived
                    objectName: "syncHint"
                    x: Math.max(24, (list.width - width) / 2)
                    width: Math.min(list.width - 48, 760)
                    iconName: "info"
                    text: qsTrId("accountsSyncHint")
                    tint: Theme.secondaryContainer
                    textColor: Theme.secondaryContainerForeground
                    pointSize: 14
                }
            }
            delegate: AccountCard {
                x: Math.max(24, (list.width - width) / 2)
                width: Math.min(list.width - 48, 760)
            }
        }

        RoundButton {
            id: fab
            objectName: "addAccountButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
            width: 56
            height: 56
            highlighted: true
            Accessible.name: qsTrId("accountsAddAction")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("accountsAddAction")
            contentItem: AppIcon { name: "add"; color: Theme.primaryForeground }
            background: Rectangle {
                radius: 16
                color: Theme.primary
                FocusRing { control: fab }
            }
            onClicked: vm.addAccount()
        }
    }

    component AccountCard: ItemDelegate {
        id: card
        required property var accountId
        required property string displayName
        required property string subtitle
        required property string lastSync
        required property string protocol
        required property bool importRunning
        objectName: "accountCard" + accountId
        focusPolicy: Qt.StrongFocus
        Accessible.name: displayName
        implicitHeight: Math.max(88, row.implicitHeight + 24)
        onClicked: vm.edit(accountId)
        background: Rectangle {
            radius: 12
            color: card.hovered ? Theme.surfaceContainer : Theme.surfaceContainerLow
            border.width: 1
            border.color: Theme.outlineVariant
            FocusRing { control: card; gap: -1 }
        }
        contentItem: RowLayout {
            id: row
            spacing: 16
            Rectangle {
                Layout.alignment: Qt.AlignVCenter
                width: 40; height: 40; radius: 20
                color: Theme.primaryContainer
                AppIcon {
                    anchors.centerIn: parent
                    name: card.protocol === "imap" ? "mail" : card.protocol === "pop3" ? "download" : "file_download"
                    color: Theme.primaryContainerForeground
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: card.displayName
                    elide: Text.ElideRight
                    font.pixelSize: Theme.titleMedium
                    color: Theme.surfaceForeground
                }
                Label {
                    objectName: "cardSubtitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: card.subtitle
                    elide: Text.ElideRight
                    color: Theme.surfaceVariantForeground
                }
                Label {
                    objectName: "cardLastSync"
                    visible: card.lastSync !== ""
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: card.lastSync
                    elide: Text.ElideRight
                    font.pixelSize: Theme.bodySmall
                    color: Theme.surfaceVariantForeground
                }
            }
            IconButton {
                objectName: "editButton"
                iconName: "edit"
                toolTip: qsTrId("commonEdit")
                onClicked: vm.edit(card.accountId)
            }
            IconButton {
                objectName: "foldersButton"
                visible: card.protocol !== "local"
                iconName: "folder_open"
                toolTip: qsTrId("accountsManageFolders")
                onClicked: vm.manageFolders(card.accountId)
            }
            IconButton {
                objectName: "syncButton"
                visible: card.protocol !== "local"
                iconName: "sync"
                toolTip: qsTrId("accountsSync")
                onClicked: vm.synchronize(card.accountId)
            }
            Item {
                width: 48
                height: 48
                IconButton {
                    objectName: "importButton"
                    anchors.fill: parent
                    enabled: !card.importRunning
                    iconName: card.importRunning ? "" : "file_download"
                    toolTip: qsTrId("accountsImportEml")
                    onClicked: vm.importEml(card.accountId)
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    padding: 0
                    visible: card.importRunning
                    running: visible
                }
            }
            IconButton {
                objectName: "deleteButton"
                iconName: "delete"
                toolTip: qsTrId("commonDelete")
                onClicked: vm.confirmDelete(card.accountId)
            }
        }
    }
}
