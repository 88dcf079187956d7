import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// A date shown as a tile that opens the date picker; label is optional.
ItemDelegate {
    id: tile

    property string label
    property string dateText
    property alias textItem: shown

    Layout.fillWidth: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: label !== "" ? label : dateText
    background: Rectangle {
        radius: 8
        color: tile.hovered ? Theme.surfaceContainerHigh : Theme.surfaceContainer
        FocusRing { control: tile; gap: -1 }
    }
    contentItem: RowLayout {
        spacing: 16
        AppIcon { name: "calendar_today"; size: 20; color: Theme.primary }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                visible: tile.label !== ""
                textFormat: Text.PlainText
                text: tile.label
                font.pixelSize: Theme.bodySmall
                color: Theme.surfaceVariantForeground
            }
            Label {
                id: shown
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: tile.dateText
                color: Theme.surfaceForeground
            }
        }
        AppIcon { name: "edit"; size: 20; color: Theme.surfaceVariantForeground }
    }
}
