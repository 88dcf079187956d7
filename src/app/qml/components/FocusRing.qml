import QtQuick
import QtQuick.Controls
import Korvane

// The keyboard focus mark around a control, shown only when the focus came
// from the keyboard; placed inside the control's background.
Rectangle {
    objectName: "focusRing"
    property Item control
    property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap
    radius: parent.radius !== undefined ? parent.radius + gap : gap
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: control !== null && control.visualFocus && control.enabled
}
