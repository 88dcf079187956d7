import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// The sheet from the bottom of the window that asks which kind of account to add.
Drawer {
    id: sheet

    property int requestId: 0
    property var choice: undefined

    function show(id) {
        requestId = id
        choice = undefined
        open()
    }
    // Answered once the sheet is gone, so that the view it leads to gets
    // the keyboard focus and not the control the sheet hands it back to.
    function choose(value) {
        choice = value
        close()
    }

    objectName: "addAccountChooser"
    // A popup takes no attached Accessible; its item, which screen readers see as the dialog, does.
    Component.onCompleted: contentItem.parent.Accessible.name = Qt.binding(() => qsTrId("accountsAddAction"))
    edge: Qt.BottomEdge
    width: parent.width
    height: column.implicitHeight + 32
    modal: true
    focus: true
    Overlay.modal: Scrim {}
    onOpened: remote.forceActiveFocus()
    onClosed: App.dialogs.answer(requestId, choice)

    background: Rectangle {
        color: Theme.surfaceContainerLow
        radius: 28
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 28; color: parent.color }
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 4
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            width: 32; height: 4; radius: 2
            color: Theme.outline
        }
        ChoiceRow {
            id: remote
            Layout.maximumWidth: 720
            Layout.alignment: Qt.AlignHCenter
            objectName: "chooseRemote"
            iconName: "mail"
            title: qsTrId("accountsAddRemoteTitle")
            body: qsTrId("accountsAddRemoteBody")
            onClicked: sheet.choose(AccountsViewModel.Remote)
        }
        ChoiceRow {
            objectName: "chooseLocalImport"
            Layout.maximumWidth: 720
            Layout.alignment: Qt.AlignHCenter
            iconName: "file_download"
            title: qsTrId("accountsAddLocalImportTitle")
            body: qsTrId("accountsAddLocalImportBody")
            onClicked: sheet.choose(AccountsViewModel.LocalImport)
        }
    }
}
