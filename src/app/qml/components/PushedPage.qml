import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// A view shown on top of the main shell: a title bar with the back action
// (also Escape and Alt+Left), the title and actions at its end, then the
// content.
Item {
    id: page

    property string title
    default property alias content: body.data
    property alias actions: actionRow.data
    // What has the keyboard focus once the page is shown.
    property Item initialFocus: null
    signal back()

    // Taken already as the page comes in: keys pressed during the transition
    // belong to it, not to the view below (whose Escape would act there).
    StackView.onActivating: if (initialFocus) initialFocus.forceActiveFocus()
    StackView.onActivated: if (initialFocus) initialFocus.forceActiveFocus()

    Shortcut {
        sequences: [StandardKey.Back, "Escape"]
        enabled: page.StackView.status === StackView.Active || page.StackView.status === StackView.Activating
        onActivated: page.back()
    }

    Rectangle { anchors.fill: parent; color: Theme.surface }

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors.margins: 8
        height: 56
        spacing: 8
        IconButton {
            objectName: "backButton"
            iconName: "arrow_back"
            iconColor: Theme.surfaceForeground
            toolTip: qsTrId("commonBack")
            onClicked: page.back()
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: page.title
            elide: Text.ElideRight
            font.pixelSize: 22
            color: Theme.surfaceForeground
        }
        Row { id: actionRow; spacing: 4 }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
    }
}
