import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvane

// A button whose icon gives way to a small progress indicator while its
// operation runs; it is disabled meanwhile.
Button {
    id: control

    property string iconName
    property bool busy: false
    // "filled", "outlined", "text" or "danger"
    property string kind: "filled"

    enabled: !busy
    flat: kind === "text" || kind === "outlined"
    highlighted: kind === "filled" || kind === "danger"
    Material.accent: kind === "danger" ? Theme.error : Theme.primary
    Material.foreground: kind === "danger" ? Theme.errorForeground : (highlighted ? Theme.primaryForeground : Theme.primary)
    // Room on both sides as the design system draws it: 24 around text, 16
    // on the side of the icon.
    leftPadding: iconName !== "" || busy ? 16 : 24
    rightPadding: 24

    background: Rectangle {
        implicitHeight: 40
        implicitWidth: 64
        radius: height / 2
        color: control.kind === "danger" ? Theme.error
             : control.kind === "filled" ? Theme.primary
             : control.hovered ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08) : "transparent"
        opacity: control.enabled ? 1 : 0.6
        border.width: control.kind === "outlined" ? 1 : 0
        border.color: Theme.outline
        FocusRing { control: control }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            // Unavailable (not merely busy) reads as such, as the design system's disabled state.
            opacity: control.enabled || control.busy ? 1 : 0.38
            Item {
                visible: control.iconName !== "" || control.busy
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                AppIcon {
                    anchors.centerIn: parent
                    visible: !control.busy
                    name: control.iconName
                    size: 18
                    color: label.color
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: control.busy
                    running: control.busy
                    width: 18
                    height: 18
                    padding: 0
                    Material.accent: label.color
                }
            }
            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: control.text
                font.weight: Font.Medium
                elide: Text.ElideRight
                color: control.kind === "danger" ? Theme.errorForeground
                     : control.kind === "filled" ? Theme.primaryForeground : Theme.primary
            }
        }
    }
}
