import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Korvane

// Shows the dialogs that view models ask for and hands back the answers.
Item {
    id: host
    anchors.fill: parent

    Connections {
        target: App.dialogs
        function onFolderPickRequested(requestId, title) {
            folderDialog.show(requestId, title, App.dialogs.startFolder())
        }
        function onFilePickRequested(requestId, title, nameFilters, multiple) {
            fileDialog.requestId = requestId
            fileDialog.title = title
            fileDialog.nameFilters = nameFilters
            fileDialog.fileMode = multiple ? FileDialog.OpenFiles : FileDialog.OpenFile
            fileDialog.currentFolder = App.dialogs.startFolder()
            fileDialog.open()
            Qt.callLater(function() {
                if (!fileDialog.visible && fileDialog.requestId === requestId)
                    App.dialogs.fail(requestId, "The file picker cannot be opened")
            })
        }
        function onQuestionRequested(requestId, title, body, buttons, modal, note) {
            question.ask(requestId, title, body, buttons, modal, note)
        }
        function onDialogRequested(requestId, kind, model) {
            if (kind === "exportSelection")
                exportSelection.show(requestId, model)
            else if (kind === "onboarding")
                onboarding.show(requestId)
            else if (kind === "addAccountChooser")
                addChooser.show(requestId)
            else if (kind === "localImportAccount")
                localImport.show(requestId, model)
            else if (kind === "date")
                datePicker.show(requestId, model)
            else if (kind === "importSource")
                importSource.show(requestId)
            else if (kind === "importProgress")
                importProgress.show(model)
            else if (kind === "sync")
                syncDialog.show(model)
        }
    }

    // Our own: Qt's folder dialog cannot choose an empty folder nor make one.
    FolderPickerDialog { id: folderDialog }

    FileDialog {
        id: fileDialog
        objectName: "fileDialog"
        property int requestId: 0
        onAccepted: {
            const chosen = []
            if (fileMode === FileDialog.OpenFiles) {
                for (let i = 0; i < selectedFiles.length; ++i)
                    chosen.push(selectedFiles[i])
            } else {
                chosen.push(selectedFile)
            }
            App.dialogs.answer(requestId, chosen)
        }
        onRejected: App.dialogs.answer(requestId, undefined)
    }

    QuestionDialog { id: question }

    ExportSelectionDialog { id: exportSelection }

    AddAccountChooser { id: addChooser }

    LocalImportAccountDialog { id: localImport }

    ImportSourceDialog { id: importSource }

    ImportProgressDialog { id: importProgress }

    SyncDialog { id: syncDialog }

    // A day within the choice's bounds; cancelling answers nothing.
    DatePickerDialog {
        id: datePicker
        property int requestId: 0
        property bool answered: false
        function show(id, choice) {
            requestId = id
            answered = false
            from = choice.from
            to = choice.to
            selectedDate = choice.selected
            title = choice.help
            open()
        }
        objectName: "datePicker"
        onPicked: (day) => {
            answered = true
            App.dialogs.answer(requestId, day)
        }
        onClosed: if (!answered) App.dialogs.answer(requestId, undefined)
    }

    // The introduction in its dialog form; a tap outside closes it.
    Popup {
        id: onboarding
        property int requestId: 0
        function show(id) { requestId = id; open() }
        objectName: "onboardingDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(560, parent.width - 48)
        height: Math.min(620, parent.height - 48)
        modal: true
        focus: true
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Overlay.modal: Scrim {}
        onClosed: App.dialogs.answer(requestId, undefined)
        background: Rectangle { radius: 28; color: Theme.surfaceContainerHigh }
        contentItem: Item {
            clip: true
            Loader {
                anchors.fill: parent
                active: onboarding.visible
                sourceComponent: SetupScreen {
                    dialogForm: true
                    onCloseRequested: onboarding.close()
                }
            }
        }
    }
}
