import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// One answer of a choosing sheet or dialog: an icon, a title and a line of explanation.
ItemDelegate {
    id: row

    property string iconName
    property string title
    property string body
    property int titleSize: Theme.titleMedium
    property int bodySize: Theme.bodyMedium
    property color hoverColor: Theme.surfaceContainerHigh

    Layout.fillWidth: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: title
    background: Rectangle {
        radius: 12
        color: row.hovered ? row.hoverColor : "transparent"
        FocusRing { control: row; gap: -1 }
    }
    contentItem: RowLayout {
        spacing: 16
        AppIcon { name: row.iconName; color: Theme.primary }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: row.title
                font.pixelSize: row.titleSize
                color: Theme.surfaceForeground
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: row.body
                font.pixelSize: row.bodySize
                color: Theme.surfaceVariantForeground
            }
        }
    }
}
