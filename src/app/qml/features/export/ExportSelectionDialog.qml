import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvane

// The account and folder of an export.
AppDialog {
    id: dialog

    property int requestId: 0
    property ExportSelectionModel model: null
    property bool answered: false

    function show(id, selection) {
        requestId = id
        model = selection
        answered = false
        open()
    }

    objectName: "exportSelectionDialog"
    width: Math.min(parent.width - 48, 400)
    defaultButton: startButton
    title: qsTrId("exportSelectFolder")
    onClosed: {
        if (!answered)
            App.dialogs.answer(requestId, undefined)
        model = null
    }

    contentItem: ColumnLayout {
        spacing: 12
        Label {
            textFormat: Text.PlainText
            text: qsTrId("exportAccount")
            color: Theme.surfaceVariantForeground
            font.pixelSize: Theme.bodySmall
        }
        AppComboBox {
            objectName: "accountBox"
            Layout.fillWidth: true
            Accessible.name: qsTrId("exportAccount")
            model: dialog.model ? dialog.model.accountLabels : []
            currentIndex: dialog.model ? dialog.model.accountIndex : -1
            displayText: currentIndex < 0 ? "" : currentText
            onActivated: (index) => dialog.model.chooseAccount(index)
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.model !== null && dialog.model.loading
            running: visible
        }
        Label {
            visible: folderBox.visible
            textFormat: Text.PlainText
            text: qsTrId("exportFolder")
            color: Theme.surfaceVariantForeground
            font.pixelSize: Theme.bodySmall
        }
        AppComboBox {
            id: folderBox
            objectName: "folderBox"
            Layout.fillWidth: true
            Accessible.name: qsTrId("exportFolder")
            visible: dialog.model !== null && !dialog.model.loading && dialog.model.folderLabels.length > 0
            model: dialog.model ? dialog.model.folderLabels : []
            currentIndex: dialog.model ? dialog.model.folderIndex : -1
            displayText: currentIndex < 0 ? "" : currentText
            onActivated: (index) => dialog.model.chooseFolder(index)
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        BusyButton { kind: "text"; text: qsTrId("commonCancel"); Layout.bottomMargin: 16; onClicked: dialog.close() }
        BusyButton {
            id: startButton
            objectName: "exportStartButton"
            text: qsTrId("exportStart")
            enabled: dialog.model !== null && dialog.model.canExport
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            onClicked: {
                dialog.answered = true
                App.dialogs.answer(dialog.requestId, true)
                dialog.close()
            }
        }
    }
}
