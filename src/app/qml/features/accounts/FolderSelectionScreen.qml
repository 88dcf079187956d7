import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// Which server folders an archiving run searches, and the archive date.
PushedPage {
    id: page
    property alias accountId: vm.accountId
    readonly property alias model: vm
    objectName: "folderSelectionScreen"
    title: qsTrId("folderSelectionTitle")
    onBack: vm.close()

    FolderSelectionModel { id: vm }

    actions: [
        Item {
            width: 48
            height: 48
            IconButton {
                objectName: "refreshButton"
                anchors.fill: parent
                visible: !vm.refreshing
                iconName: "cloud_download"
                toolTip: qsTrId("folderSelectionRefresh")
                onClicked: vm.refresh()
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                padding: 0
                visible: vm.refreshing
                running: visible
            }
        }
    ]

    BusyIndicator { anchors.centerIn: parent; visible: !vm.loaded; running: visible }

    ListView {
        id: list
        objectName: "folderList"
        anchors.fill: parent
        visible: vm.loaded
        model: vm
        clip: true
        ScrollBar.vertical: ScrollBar {}

        header: Column {
            x: Math.max(24, (list.width - width) / 2)
            width: Math.min(list.width - 48, 640)
            topPadding: 8
            bottomPadding: 8
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: vm.count > 0 ? qsTrId("folderSelectionBody") : qsTrId("folderSelectionEmpty")
                color: Theme.surfaceForeground
            }
        }

        delegate: CheckDelegate {
            id: row
            required property var folderId
            required property string name
            required property string detail
            required property bool chosen
            required property int depth
            required property bool selectable
            objectName: "folder" + folderId
            x: Math.max(24, (list.width - width) / 2)
            width: Math.min(list.width - 48, 640)
            // Children stand indented under their parent; a parent that only
            // holds other folders has no box to tick.
            leftPadding: 16 + depth * 24
            enabled: selectable
            checked: chosen
            onToggled: {
                vm.setChecked(folderId, checked)
                checked = Qt.binding(() => row.chosen)
            }
            Accessible.name: name
            Accessible.role: Accessible.CheckBox
            Accessible.description: detail
            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    Layout.rightMargin: row.indicator.width + 8
                    textFormat: Text.PlainText
                    text: row.name
                    elide: Text.ElideRight
                    color: Theme.surfaceForeground
                }
                Label {
                    Layout.fillWidth: true
                    Layout.rightMargin: row.indicator.width + 8
                    textFormat: Text.PlainText
                    text: row.detail
                    elide: Text.ElideMiddle
                    font.pixelSize: Theme.bodySmall
                    color: Theme.surfaceVariantForeground
                }
            }
        }

        footer: ColumnLayout {
            x: Math.max(24, (list.width - width) / 2)
            width: Math.min(list.width - 48, 640)
            spacing: 12
            RowLayout {
                visible: vm.count > 0
                spacing: 8
                BusyButton {
                    objectName: "selectAllButton"
                    kind: "text"
                    iconName: "select_all"
                    text: qsTrId("folderSelectionSelectAll")
                    onClicked: vm.selectAll()
                }
                BusyButton {
                    objectName: "selectNoneButton"
                    kind: "text"
                    iconName: "deselect"
                    text: qsTrId("folderSelectionSelectNone")
                    onClicked: vm.selectNone()
                }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
            Label {
                textFormat: Text.PlainText
                text: qsTrId("folderSelectionArchiveBeforeTitle")
                font.pixelSize: Theme.titleSmall
                font.weight: Font.Medium
                color: Theme.surfaceForeground
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("folderSelectionArchiveBeforeBody")
                font.pixelSize: Theme.bodySmall
                color: Theme.surfaceVariantForeground
            }
            DateTile {
                objectName: "dateTile"
                dateText: vm.dateText
                textItem.objectName: "dateText"
                onClicked: vm.pickDate()
            }
            BusyButton {
                objectName: "saveSelectionButton"
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                iconName: "check"
                busy: vm.saving
                text: qsTrId("folderSelectionSave")
                onClicked: vm.save()
            }
        }
    }
}
