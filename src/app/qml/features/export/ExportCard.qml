import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// Exports one archived folder as .eml files or as one .mbox file.
SectionCard {
    id: card
    iconName: "upload"
    title: qsTrId("exportTitle")
    objectName: "exportCard"

    ExportCardModel { id: vm }

    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTrId("exportDescription")
        font.pixelSize: Theme.bodySmall
        color: Theme.surfaceVariantForeground
    }
    ColumnLayout {
        visible: vm.isExporting
        Layout.fillWidth: true
        ProgressBar {
            Layout.fillWidth: true
            indeterminate: vm.exportTotal < 1
            value: vm.exportTotal >= 1 ? vm.exportDone / vm.exportTotal : 0
        }
        Label {
            objectName: "exportProgress"
            textFormat: Text.PlainText
            text: App.catalogue.format(qsTrId("exportProgress"), [vm.exportDone, vm.exportTotal])
            color: Theme.surfaceVariantForeground
        }
    }
    RowLayout {
        visible: !vm.isExporting
        Layout.fillWidth: true
        spacing: 8
        BusyButton {
            objectName: "exportEmlButton"
            // Equal halves whatever the labels' lengths.
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: "outlined"
            iconName: "mail"
            text: qsTrId("exportAsEml")
            onClicked: vm.startExport(ExportCardModel.Eml)
        }
        BusyButton {
            objectName: "exportMboxButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: "outlined"
            iconName: "inventory_2"
            text: qsTrId("exportAsMbox")
            onClicked: vm.startExport(ExportCardModel.Mbox)
        }
    }
}
