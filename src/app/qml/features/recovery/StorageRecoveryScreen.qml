import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// Shown when the stored storage folder cannot be used: either it cannot be
// reached, or it holds a file that cannot be opened as an archive (then the
// error is set and shown in small print).
Item {
    id: screen

    property string path
    property string error
    readonly property bool openFailed: error !== ""

    objectName: "recoveryScreen"

    StorageRecoveryModel { id: vm }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 64)
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 48, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32, (parent.height - implicitHeight) / 2)
            spacing: 16

            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                name: screen.openFailed ? "report" : "folder_off"
                size: 80
                color: Theme.error
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                objectName: "recoveryTitle"
                text: screen.openFailed ? qsTrId("recoveryOpenFailedTitle") : qsTrId("recoveryTitle")
                font.pixelSize: Theme.headlineSmall
                color: Theme.surfaceForeground
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: screen.openFailed ? qsTrId("recoveryOpenFailedBody") : qsTrId("recoverySavedPathUnavailable")
                color: Theme.surfaceVariantForeground
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: pathText.implicitHeight + 24
                radius: 8
                color: Theme.surfaceContainerHigh
                TextEdit {
                    id: pathText
                    objectName: "recoveryPath"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.fill: parent
                    anchors.margins: 12
                    textFormat: TextEdit.PlainText
                    text: screen.path
                    readOnly: true
                    selectByMouse: true
                    wrapMode: Text.WrapAnywhere
                    horizontalAlignment: Text.AlignHCenter
                    font.family: "monospace"
                    color: Theme.surfaceForeground
                    selectionColor: Theme.primaryContainer
                    selectedTextColor: Theme.primaryContainerForeground
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                objectName: "recoveryHint"
                text: screen.openFailed ? qsTrId("recoveryOpenFailedHint") : qsTrId("recoveryExternalDriveHint")
                color: Theme.surfaceVariantForeground
            }
            Rectangle {
                objectName: "recoveryErrorBox"
                visible: screen.error !== ""
                Layout.fillWidth: true
                implicitHeight: details.implicitHeight + 24
                radius: 8
                color: Theme.surfaceContainerHigh
                ColumnLayout {
                    id: details
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 4
                    Label {
                        textFormat: Text.PlainText
                        text: qsTrId("recoveryTechnicalDetails")
                        font.pixelSize: Theme.bodySmall
                        font.weight: Font.Medium
                        color: Theme.surfaceVariantForeground
                    }
                    TextEdit {
                        objectName: "recoveryErrorText"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Layout.fillWidth: true
                        textFormat: TextEdit.PlainText
                        text: screen.error
                        readOnly: true
                        selectByMouse: true
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.bodySmall
                        font.family: "monospace"
                        color: Theme.surfaceVariantForeground
                        selectionColor: Theme.primaryContainer
                        selectedTextColor: Theme.primaryContainerForeground
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                BusyButton {
                    Layout.fillWidth: true
                    iconName: "folder_open"
                    text: qsTrId("recoverySelectExistingDatabase")
                    enabled: !vm.busy
                    onClicked: vm.pickExistingDatabase()
                }
                BusyButton {
                    Layout.fillWidth: true
                    kind: "outlined"
                    iconName: "create_new_folder"
                    busy: vm.busy
                    text: qsTrId("recoveryCreateNewArchive")
                    onClicked: vm.createNewArchive()
                }
                BusyButton {
                    Layout.fillWidth: true
                    kind: "text"
                    iconName: "refresh"
                    text: qsTrId("recoveryRetry")
                    onClicked: vm.retry()
                }
            }
        }
    }
}
