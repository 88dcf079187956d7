import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Korvane

// Picks a folder: the shown folder is the choice, so an empty folder can be
// chosen, and a new one made in place. A line enters its folder; the path
// can also be typed. Cancelling answers nothing.
AppDialog {
    id: dialog

    property int requestId: 0
    property bool answered: false
    property url folder
    property string problem

    function show(id, titleText, start) {
        requestId = id
        title = titleText
        answered = false
        problem = ""
        naming.visible = false
        go(start)
        open()
    }
    function go(url) {
        folder = url
        problem = ""
        pathField.text = App.dialogs.displayPath(url)
        list.currentIndex = -1
    }
    function goTyped() {
        const url = App.dialogs.folderAt(pathField.text)
        if (url.toString() === "")
            problem = App.catalogue.format(qsTrId("folderPickerNotFound"), [pathField.text])
        else
            go(url)
    }
    function createFolder() {
        const made = App.dialogs.createFolder(folder, nameField.text)
        if (made.error) {
            problem = made.error
            return
        }
        naming.visible = false
        go(made.url)
        chooseButton.forceActiveFocus()
    }
    function choose() {
        answered = true
        close()
        App.dialogs.answer(requestId, folder)
    }

    objectName: "folderDialog"
    width: Math.min(parent ? parent.width - 48 : 560, 560)
    height: Math.min(parent ? parent.height - 48 : 560, 560)
    defaultButton: chooseButton
    onClosed: if (!answered) App.dialogs.answer(requestId, undefined)

    FolderListModel {
        id: folders
        folder: dialog.folder
        showFiles: false
        showDirsFirst: true
        showHidden: false
        sortCaseSensitive: false
    }

    contentItem: ColumnLayout {
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            IconButton {
                objectName: "folderPickerUp"
                iconName: "arrow_upward"
                toolTip: qsTrId("folderPickerParent")
                enabled: folders.parentFolder.toString() !== ""
                onClicked: dialog.go(folders.parentFolder)
            }
            IconButton {
                objectName: "folderPickerHome"
                iconName: "home"
                toolTip: qsTrId("folderPickerHome")
                onClicked: dialog.go(App.dialogs.folderAt("~"))
            }
            TextField {
                id: pathField
                objectName: "folderPickerPath"
                Layout.fillWidth: true
                selectByMouse: true
                Accessible.name: qsTrId("folderPickerLocation")
                onAccepted: dialog.goTyped()
            }
        }
        ListView {
            id: list
            objectName: "folderPickerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120
            clip: true
            model: folders
            keyNavigationEnabled: true
            activeFocusOnTab: true
            currentIndex: -1
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("folderPickerSubfolders")
            ScrollBar.vertical: ScrollBar {}
            delegate: ItemDelegate {
                required property string fileName
                required property url fileUrl
                required property int index
                width: ListView.view.width
                highlighted: ListView.isCurrentItem
                text: fileName
                icon.name: ""
                Accessible.name: fileName
                Accessible.role: Accessible.ListItem
                contentItem: RowLayout {
                    spacing: 12
                    AppIcon { name: "folder"; size: 20; color: Theme.surfaceVariantForeground }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: fileName
                        elide: Text.ElideMiddle
                        color: Theme.surfaceForeground
                    }
                }
                onClicked: dialog.go(fileUrl)
                Keys.onReturnPressed: dialog.go(fileUrl)
                Keys.onEnterPressed: dialog.go(fileUrl)
            }
            Keys.onReturnPressed: if (currentItem) dialog.go(folders.get(currentIndex, "fileUrl"))
            Keys.onEnterPressed: if (currentItem) dialog.go(folders.get(currentIndex, "fileUrl"))
            Label {
                anchors.centerIn: parent
                width: parent.width - 32
                visible: folders.status === FolderListModel.Ready && folders.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("folderPickerEmpty")
                color: Theme.surfaceVariantForeground
            }
        }
        RowLayout {
            id: naming
            visible: false
            Layout.fillWidth: true
            spacing: 8
            TextField {
                id: nameField
                objectName: "folderPickerNewName"
                Layout.fillWidth: true
                selectByMouse: true
                placeholderText: qsTrId("folderPickerNewFolderName")
                Accessible.name: qsTrId("folderPickerNewFolderName")
                onAccepted: dialog.createFolder()
                Keys.onEscapePressed: (event) => { naming.visible = false; event.accepted = true }
            }
            BusyButton {
                objectName: "folderPickerCreate"
                kind: "outlined"
                text: qsTrId("folderPickerCreate")
                onClicked: dialog.createFolder()
            }
        }
        Label {
            objectName: "folderPickerProblem"
            visible: dialog.problem !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: dialog.problem
            color: Theme.error
        }
    }

    footer: Flow {
        layoutDirection: Qt.RightToLeft
        spacing: 8
        leftPadding: 16
        rightPadding: 16
        bottomPadding: 16
        BusyButton {
            id: chooseButton
            objectName: "folderPickerChoose"
            iconName: "check"
            text: qsTrId("folderPickerChoose")
            onClicked: dialog.choose()
        }
        BusyButton {
            objectName: "folderPickerCancel"
            kind: "text"
            text: qsTrId("commonCancel")
            onClicked: dialog.close()
        }
        BusyButton {
            objectName: "folderPickerNew"
            kind: "text"
            iconName: "create_new_folder"
            text: qsTrId("folderPickerNewFolder")
            onClicked: {
                nameField.text = ""
                naming.visible = true
                nameField.forceActiveFocus()
            }
        }
    }
}
