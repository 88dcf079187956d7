import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvane

// A question with its buttons; a destructive answer is drawn in the error colour.
// Closing the dialog without a button answers nothing. The last button is
// the default one unless it destroys something; then the first is.
AppDialog {
    id: dialog

    property int requestId: 0
    property var buttons: []
    property string body
    property string note
    property bool answered: false

    function ask(id, titleText, bodyText, buttonList, isModal, noteText) {
        requestId = id
        title = titleText
        body = bodyText
        note = noteText || ""
        buttons = buttonList
        answered = false
        closePolicy = isModal ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
        const last = buttonList.length - 1
        const safe = last >= 0 && buttonList[last].style === "danger" ? 0 : last
        defaultButton = safe >= 0 ? buttonRepeater.itemAt(safe) : null
        open()
    }

    objectName: "questionDialog"

    onClosed: if (!answered) App.dialogs.answer(requestId, undefined)

    contentItem: ScrollView {
        id: scroll
        implicitHeight: texts.implicitHeight
        contentWidth: availableWidth
        // Nothing scrolls sideways; a hidden horizontal bar would still take the
        // clicks meant for the controls along the bottom edge.
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        Column {
            id: texts
            width: scroll.availableWidth
            spacing: 12
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: dialog.body
                wrapMode: Text.Wrap
                color: Theme.surfaceVariantForeground
            }
            Label {
                objectName: "questionNote"
                visible: dialog.note !== ""
                width: parent.width
                textFormat: Text.PlainText
                text: dialog.note
                wrapMode: Text.Wrap
                font.pixelSize: Theme.bodySmall
                color: Theme.surfaceVariantForeground
            }
        }
    }

    // A Row, not a RowLayout: Qt 6.4's layouts can keep a pointer to a
    // button the Repeater has just replaced (the next question's buttons) and
    // crash on the next relayout.
    footer: Item {
        implicitWidth: buttonRow.implicitWidth + 32
        implicitHeight: buttonRow.implicitHeight + 16
        Row {
            id: buttonRow
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            spacing: 8
            Repeater {
                id: buttonRepeater
                model: dialog.buttons
                BusyButton {
                    required property var modelData
                    required property int index
                    objectName: "questionButton" + index
                    text: modelData.text
                    kind: modelData.style
                    onClicked: {
                        dialog.answered = true
                        dialog.close()
                        App.dialogs.answer(dialog.requestId, index)
                    }
                }
            }
        }
    }
}
