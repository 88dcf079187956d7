import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// A choice chip: selected ones are filled and show a check mark.
AbstractButton {
    id: chip

    property bool selected: false

    // A screen reader tells which choice is the current one.
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected

    implicitHeight: 32
    implicitWidth: row.implicitWidth + 24
    background: Rectangle {
        radius: 8
        color: chip.selected ? Theme.secondaryContainer : "transparent"
        border.width: chip.selected ? 0 : 1
        border.color: Theme.outline
        FocusRing { control: chip }
    }
    contentItem: Item {
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 6
            AppIcon { visible: chip.selected; name: "check"; size: 16; color: Theme.secondaryContainerForeground }
            Label {
                textFormat: Text.PlainText
                text: chip.text
                font.weight: Font.Medium
                color: chip.selected ? Theme.secondaryContainerForeground : Theme.surfaceVariantForeground
            }
        }
    }
}
