import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvane

// A drop-down whose entries are plain text (names from mail servers never
// become markup) and whose open list stands out from the window in both
// themes.
ComboBox {
    id: control

    // The box shows its entry in a text field of the style's: it reads as
    // part of the drop-down, which carries the name.
    Component.onCompleted: if (contentItem) contentItem.Accessible.ignored = true

    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: ListView.view.width
        readonly property string entry: control.textRole !== "" ? modelData[control.textRole] : modelData
        highlighted: control.highlightedIndex === index
        Accessible.name: entry
        contentItem: Label {
            textFormat: Text.PlainText
            text: parent.entry
            elide: Text.ElideRight
        }
    }

    popup.background: Rectangle {
        radius: 4
        color: Theme.surfaceContainerHigh
        border.width: 1
        border.color: Theme.outlineVariant
    }

    FocusRing {
        control: control
        gap: -4
        radius: 6
    }
}
