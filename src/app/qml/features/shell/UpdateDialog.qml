import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvane

// The notice of a newer build.
AppDialog {
    id: dialog

    property string version
    property string notes
    signal later()
    signal download()

    objectName: "updateDialog"
    width: Math.min(parent.width - 48, 460)
    closePolicy: Popup.CloseOnEscape
    defaultButton: downloadButton

    header: ColumnLayout {
        spacing: 12
        AppIcon { Layout.topMargin: 24; Layout.alignment: Qt.AlignHCenter; name: "system_update"; size: 40; color: Theme.primary }
        Label {
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            text: qsTrId("updateAvailableTitle")
            font.pixelSize: Theme.headlineSmall
            color: Theme.surfaceForeground
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: App.catalogue.format(qsTrId("updateAvailableBody"), [dialog.version])
            font.pixelSize: Theme.bodyLarge
            color: Theme.surfaceForeground
        }
        Label {
            objectName: "updateNotes"
            visible: dialog.notes !== ""
            Layout.topMargin: 12
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: dialog.notes
            color: Theme.surfaceForeground
        }
        Label {
            Layout.topMargin: 8
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTrId("updateInstallHint")
            font.pixelSize: Theme.bodySmall
            color: Theme.surfaceVariantForeground
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        BusyButton { kind: "text"; text: qsTrId("updateLater"); Layout.bottomMargin: 16; onClicked: dialog.later() }
        BusyButton {
            id: downloadButton
            objectName: "downloadButton"
            iconName: "download"
            text: qsTrId("updateDownloadNow")
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            onClicked: dialog.download()
        }
    }
}
