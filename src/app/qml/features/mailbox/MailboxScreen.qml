import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// The archived mail of one folder, newest first: account and folder at the
// top, the live list below. Keyboard: arrows move, Return opens, Space ticks
// in selection mode, Delete asks to delete the current line.
Item {
    id: screen
    objectName: "mailboxScreen"
    readonly property alias model: vm

    MailboxViewModel { id: vm }

    BusyIndicator {
        anchors.centerIn: parent
        visible: vm.accountsState === MailboxViewModel.Loading
        running: visible
    }
    Label {
        objectName: "accountsError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        visible: vm.accountsState === MailboxViewModel.Failed
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: vm.accountsError
        color: Theme.error
    }

    ColumnLayout {
        objectName: "noAccounts"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: vm.accountsState === MailboxViewModel.Empty
        spacing: 12
        AppIcon { Layout.alignment: Qt.AlignHCenter; name: "inbox"; size: 64; color: Theme.outline }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTrId("mailboxNoEmails")
            font.pixelSize: Theme.headlineSmall
            color: Theme.surfaceForeground
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTrId("mailboxAddAccountFirst")
            color: Theme.surfaceVariantForeground
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: vm.accountsState === MailboxViewModel.Ready
        spacing: 0

        RowLayout {
            id: toolbar
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 2
                Label {
                    textFormat: Text.PlainText
                    text: qsTrId("mailboxAccount")
                    font.pixelSize: Theme.bodySmall
                    color: Theme.surfaceVariantForeground
                }
                AppComboBox {
                    id: accountBox
                    objectName: "accountBox"
                    Layout.fillWidth: true
                    model: vm.accounts
                    textRole: "name"
                    currentIndex: vm.accountIndex
                    Accessible.name: qsTrId("mailboxAccount")
                    onActivated: (index) => vm.chooseAccount(index)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 2
                visible: vm.accountIndex >= 0
                Label {
                    textFormat: Text.PlainText
                    text: qsTrId("mailboxFolder")
                    font.pixelSize: Theme.bodySmall
                    color: Theme.surfaceVariantForeground
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: folderBox.implicitHeight
                    BusyIndicator {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        visible: vm.foldersState === MailboxViewModel.Loading
                        running: visible
                    }
                    Label {
                        objectName: "foldersMessage"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        visible: vm.foldersState === MailboxViewModel.Failed || vm.foldersState === MailboxViewModel.Empty
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: vm.foldersState === MailboxViewModel.Failed ? vm.foldersError
                                                                          : qsTrId("mailboxNoFoldersSyncFirst")
                        color: vm.foldersState === MailboxViewModel.Failed ? Theme.error : Theme.surfaceVariantForeground
                    }
                    AppComboBox {
                        id: folderBox
                        objectName: "folderBox"
                        width: parent.width
                        visible: vm.foldersState === MailboxViewModel.Ready
                        model: vm.folders
                        textRole: "name"
                        currentIndex: vm.folderIndex
                        Accessible.name: qsTrId("mailboxFolder")
                        onActivated: (index) => vm.chooseFolder(index)
                    }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "listMessage"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 560)
                visible: vm.listState === MailboxViewModel.NoFolder || vm.listState === MailboxViewModel.ListEmpty
                         || vm.listState === MailboxViewModel.ListFailed
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: vm.listState === MailboxViewModel.NoFolder ? qsTrId("mailboxChooseFolder")
                    : vm.listState === MailboxViewModel.ListEmpty ? qsTrId("mailboxNoEmailsInFolder")
                    : vm.listError
                color: vm.listState === MailboxViewModel.ListFailed ? Theme.error : Theme.surfaceVariantForeground
            }
            BusyIndicator {
                anchors.centerIn: parent
                visible: vm.listState === MailboxViewModel.ListLoading
                running: visible
            }

            ColumnLayout {
                anchors.fill: parent
                visible: vm.listState === MailboxViewModel.ListReady
                spacing: 0

                Flow {
                    id: header
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 16
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    spacing: 8

                    Row {
                        id: counter
                        spacing: 8
                        height: 40
                        width: Math.max(implicitWidth, header.width - actions.width - header.spacing)
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "mail"
                            size: 18
                            color: Theme.surfaceVariantForeground
                        }
                        Label {
                            objectName: "counter"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: vm.counterText
                            color: Theme.surfaceVariantForeground
                        }
                    }
                    Row {
                        id: actions
                        spacing: 4
                        BusyButton {
                            objectName: "selectButton"
                            visible: !vm.selectionMode
                            kind: "text"
                            iconName: "checklist"
                            text: qsTrId("mailboxSelectEmails")
                            onClicked: vm.startSelection()
                        }
                        BusyButton {
                            objectName: "selectAllButton"
                            visible: vm.selectionMode
                            kind: "text"
                            text: vm.allSelected ? qsTrId("mailboxDeselectAll") : qsTrId("mailboxSelectAll")
                            onClicked: vm.toggleSelectAll()
                        }
                        BusyButton {
                            objectName: "doneButton"
                            visible: vm.selectionMode
                            kind: "text"
                            text: qsTrId("commonDone")
                            onClicked: vm.endSelection()
                        }
                        BusyButton {
                            objectName: "deleteSelectedButton"
                            visible: vm.selectionMode
                            enabled: vm.selectedCount > 0
                            iconName: "delete"
                            kind: "danger"
                            text: qsTrId("mailboxDeleteSelected")
                            onClicked: vm.deleteSelected()
                        }
                    }
                }

                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }

                ListView {
                    id: list
                    objectName: "emailList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: vm.emails
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    highlightMoveDuration: 0
                    reuseItems: true
                    cacheBuffer: 400
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                    Accessible.role: Accessible.List
                    Accessible.name: vm.counterText

                    // The keyboard starts at the newest line.
                    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
                    Keys.onReturnPressed: if (currentIndex >= 0) vm.activate(currentIndex)
                    Keys.onEnterPressed: if (currentIndex >= 0) vm.activate(currentIndex)
                    Keys.onSpacePressed: if (vm.selectionMode) vm.toggle(currentIndex)
                    Keys.onDeletePressed: if (!vm.selectionMode && currentIndex >= 0) vm.confirmSwipeDelete(currentIndex)

                    delegate: EmailLine {}
                }
            }
        }
    }

    component EmailLine: SwipeDelegate {
        id: line
        required property int index
        required property var emailId
        required property string subject
        required property string sender
        required property string dateText
        required property bool hasAttachments
        required property bool selected
        objectName: "emailLine" + index
        width: ListView.view ? ListView.view.width : 0
        height: 64
        focusPolicy: Qt.NoFocus
        highlighted: vm.selectionMode && selected
        Accessible.name: subject + ", " + sender + ", " + dateText
        swipe.enabled: !vm.selectionMode
        ListView.onReused: swipe.close()

        onClicked: {
            ListView.view.currentIndex = index
            vm.activate(index)
        }
        swipe.onCompleted: vm.confirmSwipeDelete(index)
        Connections {
            target: vm
            function onSwipeAnswered(emailId, deleted) {
                if (emailId === line.emailId && !deleted)
                    line.swipe.close()
            }
        }

        swipe.right: Rectangle {
            width: line.width
            height: line.height
            anchors.right: parent.right
            color: Theme.error
            AppIcon {
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                name: "delete"
                color: Theme.errorForeground
            }
        }

        background: Rectangle {
            color: line.highlighted ? Theme.secondaryContainer
                 : line.ListView.isCurrentItem && line.ListView.view.activeFocus ? Theme.surfaceContainerHigh
                 : line.hovered ? Theme.surfaceContainerLow : Theme.surface
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 72 }
                height: 1
                color: Theme.outlineVariant
                opacity: 0.5
            }
        }

        contentItem: RowLayout {
            spacing: 16
            Item {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.leftMargin: 8
                AppIcon {
                    anchors.centerIn: parent
                    visible: !vm.selectionMode && line.hasAttachments
                    name: "attach_file"
                    size: 20
                    color: Theme.surfaceVariantForeground
                }
                CheckBox {
                    objectName: "lineCheck"
                    anchors.centerIn: parent
                    visible: vm.selectionMode
                    focusPolicy: Qt.NoFocus
                    checked: line.selected
                    onClicked: vm.toggle(line.index)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    AppIcon {
                        visible: vm.selectionMode && line.hasAttachments
                        name: "attach_file"
                        size: 14
                        color: Theme.surfaceVariantForeground
                    }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: line.subject
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: Theme.bodyLarge
                        color: Theme.surfaceForeground
                    }
                }
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: line.sender
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.surfaceVariantForeground
                }
            }
            Label {
                Layout.rightMargin: 8
                textFormat: Text.PlainText
                text: line.dateText
                font.pixelSize: Theme.bodySmall
                color: Theme.surfaceVariantForeground
            }
        }
    }
}
