import QtQuick
import QtQuick.Controls
import Korvane

// A destination whose view is not there yet: its title only.
Item {
    property string title
    Label {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: parent.title
        font.pixelSize: Theme.headlineSmall
        color: Theme.surfaceVariantForeground
    }
}
