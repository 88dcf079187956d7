import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// What to import: files, a folder, a ZIP archive or an mbox file. Its texts
// are fixed German texts in every interface language.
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
    title: "EML-Import"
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
            title: "Einzelne EML-Dateien"
            body: "Eine oder mehrere .eml-Dateien auswählen"
            onClicked: dialog.choose(ImportWorkflow.Files)
        }
        ChoiceRow {
            titleSize: Theme.bodyMedium
            bodySize: Theme.bodySmall
            hoverColor: Theme.surfaceContainer
            objectName: "sourceFolder"
            iconName: "folder"
            title: "Ordner"
            body: "Alle .eml-Dateien aus einem Ordner (rekursiv)"
            onClicked: dialog.choose(ImportWorkflow.Folder)
        }
        ChoiceRow {
            titleSize: Theme.bodyMedium
            bodySize: Theme.bodySmall
            hoverColor: Theme.surfaceContainer
            objectName: "sourceZip"
            iconName: "folder_zip"
            title: "ZIP-Archiv"
            body: "Alle .eml-Dateien aus einem ZIP extrahieren"
            onClicked: dialog.choose(ImportWorkflow.Zip)
        }
        ChoiceRow {
            titleSize: Theme.bodyMedium
            bodySize: Theme.bodySmall
            hoverColor: Theme.surfaceContainer
            objectName: "sourceMbox"
            iconName: "inventory_2"
            title: "MBOX-Datei"
            body: "Alle Nachrichten aus einer .mbox-Datei"
            onClicked: dialog.choose(ImportWorkflow.Mbox)
        }
    }
}
