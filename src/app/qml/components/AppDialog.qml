import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvane

// The dialog frame every dialog of the application shares: centred, modal,
// within the window, holding the keyboard focus while open (Tab stays inside,
// Escape closes it unless its close policy says otherwise), the default
// button focused when it opens.
Dialog {
    id: dialog

    // The button that has the focus when the dialog opens, so Enter presses it.
    property Item defaultButton: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 480, 480)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    modal: true
    focus: true
    Material.background: Theme.surfaceContainerHigh
    Overlay.modal: Scrim {}

    onOpened: {
        if (defaultButton && defaultButton.enabled && defaultButton.visible) {
            defaultButton.forceActiveFocus()
        } else if (contentItem) {
            const first = contentItem.nextItemInFocusChain(true)
            if (first)
                first.forceActiveFocus()
        }
    }
}
