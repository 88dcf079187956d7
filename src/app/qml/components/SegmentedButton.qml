import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// A single-choice segmented button, drawn as one outlined pill with dividers
// between the segments; segments: [{text, icon}].
Item {
    id: root

    property var segments: []
    property int currentIndex: 0
    signal activated(int index)

    implicitWidth: row.implicitWidth
    implicitHeight: 40

    Row {
        id: row
        height: parent.height

        Repeater {
            model: root.segments
            AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: index === root.currentIndex
                readonly property bool first: index === 0
                readonly property bool last: index === root.segments.length - 1
                readonly property color fill: selected ? Theme.secondaryContainer
                                            : Qt.rgba(Theme.surfaceForeground.r, Theme.surfaceForeground.g,
                                                      Theme.surfaceForeground.b, 0.08)
                objectName: "segment" + index
                height: root.height
                implicitWidth: Math.max(96, content.implicitWidth + 32)
                focusPolicy: Qt.StrongFocus
                onClicked: root.activated(index)
                // A choice among the segments: named by its text, checked when chosen.
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.text
                Accessible.checkable: true
                Accessible.checked: selected

                background: Item {
                    // The outer ends are round, the inner sides square.
                    Item {
                        anchors.fill: parent
                        visible: segment.selected || segment.hovered
                        Rectangle {
                            anchors.fill: parent
                            radius: segment.first || segment.last ? height / 2 : 0
                            color: segment.fill
                        }
                        Rectangle {
                            visible: segment.first && !segment.last
                            anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
                            width: parent.width / 2
                            color: segment.fill
                        }
                        Rectangle {
                            visible: segment.last && !segment.first
                            anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
                            width: parent.width / 2
                            color: segment.fill
                        }
                    }
                    Rectangle {
                        visible: !segment.first
                        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
                        width: 1
                        color: Theme.outline
                    }
                    FocusRing {
                        control: segment
                        gap: -3
                        radius: segment.first || segment.last ? height / 2 : 4
                    }
                }
                contentItem: Item {
                    RowLayout {
                        id: content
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

    Rectangle {
        anchors.fill: row
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Theme.outline
    }
}
