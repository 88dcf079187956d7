import QtQuick
import QtQuick.Controls
import Korvane

// A round icon-only button with its tooltip, which also names it for screen
// readers.
ToolButton {
    id: control

    property string iconName
    property color iconColor: Theme.surfaceVariantForeground
    property string toolTip

    contentItem: AppIcon { name: control.iconName; color: control.iconColor }
    Accessible.name: toolTip
    ToolTip.visible: hovered && toolTip !== ""
    ToolTip.text: toolTip
    ToolTip.delay: 500

    FocusRing {
        control: control
        gap: -4
        radius: width / 2
    }
}
