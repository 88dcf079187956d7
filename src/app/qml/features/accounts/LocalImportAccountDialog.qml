import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// Creates an account without a server, used only for imports.
AppDialog {
    id: dialog

    property int requestId: 0
    property LocalImportAccountModel model: null
    property bool answered: false

    function show(id, form) {
        requestId = id
        model = form
        answered = false
        nameField.text = ""
        open()
    }

    objectName: "localImportAccountDialog"
    title: qsTrId("accountsAddLocalImportTitle")
    closePolicy: dialog.model && dialog.model.saving ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    onOpened: nameField.input.forceActiveFocus()
    onClosed: {
        if (!answered)
            App.dialogs.answer(requestId, undefined)
        model = null
    }

    Connections {
        target: dialog.model
        function onSaved() {
            dialog.answered = true
            dialog.close()
            App.dialogs.answer(dialog.requestId, true)
        }
    }

    contentItem: ColumnLayout {
        spacing: 12
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTrId("accountsAddLocalImportDialogBody")
            color: Theme.surfaceVariantForeground
        }
        FormField {
            id: nameField
            objectName: "localImportName"
            label: qsTrId("accountsDisplayName")
            iconName: "folder"
            error: dialog.model ? dialog.model.nameError : ""
            onEdited: (value) => { if (dialog.model) dialog.model.name = value }
            onAccepted: saveButton.clicked()
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        BusyButton {
            kind: "text"
            text: qsTrId("commonCancel")
            enabled: !(dialog.model && dialog.model.saving)
            Layout.bottomMargin: 16
            onClicked: dialog.close()
        }
        BusyButton {
            id: saveButton
            objectName: "localImportSave"
            iconName: "check"
            text: qsTrId("commonSave")
            busy: dialog.model !== null && dialog.model.saving
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            onClicked: if (dialog.model) dialog.model.save()
        }
    }
}
