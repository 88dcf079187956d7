import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// A settings card: an icon and a title, then its content.
Rectangle {
    id: card

    property string iconName
    property string title
    default property alias content: body.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.surfaceContainerLow
    border.color: Theme.outlineVariant
    border.width: 1

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            spacing: 12
            visible: card.title !== ""
            AppIcon { name: card.iconName; color: Theme.primary }
            Label {
                textFormat: Text.PlainText
                text: card.title
                font.pixelSize: Theme.titleMedium
                font.weight: Font.Medium
                color: Theme.surfaceForeground
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 8
        }
    }
}
