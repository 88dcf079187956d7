import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// What to import: files, a folder, a ZIP archive or an mbox file.
AppDialog {
    id: dialog

    property int requestId: 0
    property var choice: undefined

    function show(id) {
        requestId = id
        choice = undefined
        open()
    }
    function choose(value) {
        choice = value
        close()
    }

    objectName: "importSourceDialog"
    title: qsTrId("importSourceTitle")
    width: Math.min(parent.width - 48, 440)
    onOpened: first.forceActiveFocus()
    onClosed: App.dialogs.answer(requestId, choice)

    contentItem: ColumnLayout {
        spacing: 4
        ChoiceRow {
            titleSize: Theme.bodyMedium
            bodySize: Theme.bodySmall
            hoverColor: Theme.surfaceContainer
            id: first
            objectName: "sourceFiles"
            iconName: "mail"
            title: qsTrId("importSourceFiles")
            body: qsTrId("importSourceFilesBody")
            onClicked: dialog.choose(ImportWorkflow.Files)
        }
        ChoiceRow {
            titleSize: Theme.bodyMedium
            bodySize: Theme.bodySmall
            hoverColor: Theme.surfaceContainer
            objectName: "sourceFolder"
            iconName: "folder"
            title: qsTrId("importSourceFolder")
            body: qsTrId("importSourceFolderBody")
            onClicked: dialog.choose(ImportWorkflow.Folder)
        }
        ChoiceRow {
            titleSize: Theme.bodyMedium
            bodySize: Theme.bodySmall
            hoverColor: Theme.surfaceContainer
            objectName: "sourceZip"
            iconName: "folder_zip"
            title: qsTrId("importSourceZip")
            body: qsTrId("importSourceZipBody")
            onClicked: dialog.choose(ImportWorkflow.Zip)
        }
        ChoiceRow {
            titleSize: Theme.bodyMedium
            bodySize: Theme.bodySmall
            hoverColor: Theme.surfaceContainer
            objectName: "sourceMbox"
            iconName: "inventory_2"
            title: qsTrId("importSourceMbox")
            body: qsTrId("importSourceMboxBody")
            onClicked: dialog.choose(ImportWorkflow.Mbox)
        }
    }
}
