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

    // As wide as the longest destination label needs when it is selected.
    implicitWidth: Math.max(240, column.implicitWidth + 24)
    color: Theme.surface

    ColumnLayout {
        id: column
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
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                onClicked: rail.selected(index)
                background: Rectangle {
                    radius: height / 2
                    color: entry.current ? Theme.secondaryContainer
                         : entry.hovered ? Theme.surfaceContainerHigh : "transparent"
                    FocusRing { control: entry; gap: -1 }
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
                        Layout.minimumWidth: widest.implicitWidth
                        textFormat: Text.PlainText
                        text: entry.modelData.label
                        elide: Text.ElideRight
                        font.weight: entry.current ? Font.DemiBold : Font.Medium
                        color: entry.current ? Theme.secondaryContainerForeground : Theme.surfaceVariantForeground
                    }
                    // The label's width in the selected weight, so selecting
                    // it never cuts it.
                    Label {
                        id: widest
                        visible: false
                        textFormat: Text.PlainText
                        text: entry.modelData.label
                        font.weight: Font.DemiBold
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
        IconButton {
            objectName: "introductionButton"
            Layout.leftMargin: 4
            iconName: "help_outline"
            toolTip: qsTrId("navigationShowOnboarding")
            onClicked: rail.introductionRequested()
        }
    }
}
