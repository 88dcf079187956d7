import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvane

// The running import with Pause/Resume and Cancel; it closes when the import
// has stopped, never by a click beside it.
AppDialog {
    id: dialog

    property ImportProgressModel model: null

    function show(progress) {
        model = progress
        open()
    }

    objectName: "importProgressDialog"
    title: qsTrId("accountsImportInProgressTitle")
    width: Math.min(parent.width - 48, 420)
    closePolicy: Popup.NoAutoClose
    defaultButton: pauseButton

    Connections {
        target: dialog.model
        function onFinished() {
            dialog.close()
            dialog.model = null
        }
    }

    contentItem: ColumnLayout {
        spacing: 12
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: App.catalogue.format(qsTrId("accountsImportInProgressBody"), [dialog.model ? dialog.model.folderName : ""])
            color: Theme.surfaceVariantForeground
        }
        ProgressBar {
            objectName: "importProgressBar"
            Layout.fillWidth: true
            indeterminate: !dialog.model || dialog.model.total < 1
            value: dialog.model && dialog.model.total >= 1 ? dialog.model.done / dialog.model.total : 0
            Material.accent: dialog.model && dialog.model.paused ? Theme.outline : Theme.primary
        }
        Label {
            objectName: "importCounter"
            textFormat: Text.PlainText
            text: App.catalogue.format(qsTrId("accountsImportProgress"),
                                       [dialog.model ? dialog.model.done : 0, dialog.model ? dialog.model.total : 0])
            color: Theme.surfaceForeground
        }
        Label {
            visible: dialog.model !== null && dialog.model.currentFile !== ""
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: App.catalogue.format(qsTrId("accountsImportCurrentFile"), [dialog.model ? dialog.model.currentFile : ""])
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.bodySmall
            color: Theme.surfaceVariantForeground
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        BusyButton {
            objectName: "importCancel"
            kind: "text"
            text: qsTrId("commonCancel")
            Layout.bottomMargin: 16
            onClicked: if (dialog.model) dialog.model.cancel()
        }
        BusyButton {
            id: pauseButton
            objectName: "importPause"
            iconName: dialog.model && dialog.model.paused ? "play_arrow" : "pause"
            text: dialog.model && dialog.model.paused ? qsTrId("importResume") : qsTrId("importPause")
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            onClicked: {
                if (!dialog.model)
                    return
                if (dialog.model.paused)
                    dialog.model.resume()
                else
                    dialog.model.pause()
            }
        }
    }
}
