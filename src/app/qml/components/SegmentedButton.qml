import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// A single-choice segmented button; segments: [{text, icon}].
Row {
    id: root

    property var segments: []
    property int currentIndex: 0
    signal activated(int index)

    Repeater {
        model: root.segments
        AbstractButton {
            id: segment
            required property var modelData
            required property int index
            readonly property bool selected: index === root.currentIndex
            objectName: "segment" + index
            implicitHeight: 40
            implicitWidth: Math.max(96, row.implicitWidth + 32)
            onClicked: root.activated(index)
            background: Rectangle {
                color: segment.selected ? Theme.secondaryContainer : "transparent"
                border.color: Theme.outline
                border.width: 1
                radius: segment.index === 0 || segment.index === root.segments.length - 1 ? 20 : 0
            }
            contentItem: Item {
                RowLayout {
                    id: row
                    anchors.centerIn: parent
                    spacing: 8
                    AppIcon {
                        name: segment.selected ? "check" : segment.modelData.icon
                        size: 18
                        color: segment.selected ? Theme.secondaryContainerForeground : Theme.surfaceForeground
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: segment.modelData.text
                        font.weight: Font.Medium
                        color: segment.selected ? Theme.secondaryContainerForeground : Theme.surfaceForeground
                    }
                }
            }
        }
    }
}
