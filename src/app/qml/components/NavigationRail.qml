import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// The extended navigation rail: the product mark, the destinations, and at
// the bottom the privacy-policy link and the introduction.
Rectangle {
    id: rail

    property var destinations: []
    property int currentIndex: 0
    signal selected(int index)
    signal privacyPolicyRequested()
    signal introductionRequested()

    implicitWidth: 240
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        RowLayout {
            Layout.margins: 12
            Layout.bottomMargin: 20
            spacing: 10
            AppIcon { name: "archive"; size: 28; color: Theme.brand }
            Label {
                textFormat: Text.PlainText
                text: qsTrId("appTitle")
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: Theme.surfaceForeground
            }
        }

        Repeater {
            model: rail.destinations
            ItemDelegate {
                id: entry
                required property var modelData
                required property int index
                readonly property bool current: index === rail.currentIndex
                objectName: "destination" + index
                Layout.fillWidth: true
                implicitHeight: 56
                onClicked: rail.selected(index)
                background: Rectangle {
                    radius: height / 2
                    color: entry.current ? Theme.secondaryContainer
                         : entry.hovered ? Theme.surfaceContainerHigh : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 12
                    AppIcon {
                        Layout.leftMargin: 8
                        name: entry.current ? entry.modelData.selectedIcon : entry.modelData.icon
                        color: entry.current ? Theme.secondaryContainerForeground : Theme.surfaceVariantForeground
                    }
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: entry.modelData.label
                        elide: Text.ElideRight
                        font.weight: entry.current ? Font.DemiBold : Font.Medium
                        color: entry.current ? Theme.secondaryContainerForeground : Theme.surfaceVariantForeground
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        BusyButton {
            objectName: "privacyPolicyButton"
            kind: "text"
            iconName: "shield"
            text: qsTrId("settingsPrivacyPolicy")
            font.pixelSize: 12
            onClicked: rail.privacyPolicyRequested()
        }
        ToolButton {
            objectName: "introductionButton"
            Layout.leftMargin: 4
            contentItem: AppIcon { name: "help_outline"; color: Theme.surfaceVariantForeground }
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("navigationShowOnboarding")
            onClicked: rail.introductionRequested()
        }
    }
}
