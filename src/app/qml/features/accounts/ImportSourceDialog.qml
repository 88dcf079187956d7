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
        Entry {
            id: first
            objectName: "sourceFiles"
            iconName: "mail"
            title: "Einzelne EML-Dateien"
            body: "Eine oder mehrere .eml-Dateien auswählen"
            onClicked: dialog.choose(ImportWorkflow.Files)
        }
        Entry {
            objectName: "sourceFolder"
            iconName: "folder"
            title: "Ordner"
            body: "Alle .eml-Dateien aus einem Ordner (rekursiv)"
            onClicked: dialog.choose(ImportWorkflow.Folder)
        }
        Entry {
            objectName: "sourceZip"
            iconName: "folder_zip"
            title: "ZIP-Archiv"
            body: "Alle .eml-Dateien aus einem ZIP extrahieren"
            onClicked: dialog.choose(ImportWorkflow.Zip)
        }
        Entry {
            objectName: "sourceMbox"
            iconName: "inventory_2"
            title: "MBOX-Datei"
            body: "Alle Nachrichten aus einer .mbox-Datei"
            onClicked: dialog.choose(ImportWorkflow.Mbox)
        }
    }

    component Entry: ItemDelegate {
        id: entry
        property string iconName
        property string title
        property string body
        Layout.fillWidth: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: title
        background: Rectangle {
            radius: 12
            color: entry.hovered ? Theme.surfaceContainer : "transparent"
            FocusRing { control: entry; gap: -1 }
        }
        contentItem: RowLayout {
            spacing: 16
            AppIcon { name: entry.iconName; color: Theme.primary }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: entry.title
                    color: Theme.surfaceForeground
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: entry.body
                    font.pixelSize: Theme.bodySmall
                    color: Theme.surfaceVariantForeground
                }
            }
        }
    }
}
