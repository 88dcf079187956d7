import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// A shaded box with an icon and a short hint.
Rectangle {
    id: box

    property string iconName
    property string text
    property color tint: Theme.surfaceContainerHigh
    property color textColor: Theme.surfaceVariantForeground
    property int pointSize: 12

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 24
    radius: 8
    color: tint

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        AppIcon { name: box.iconName; size: 20; color: box.textColor; Layout.alignment: Qt.AlignTop }
        Label {
            textFormat: Text.PlainText
            text: box.text
            wrapMode: Text.Wrap
            font.pixelSize: box.pointSize
            color: box.textColor
            Layout.fillWidth: true
        }
    }
}
