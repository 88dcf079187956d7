import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// A labelled text field with a leading icon and, after a check, its message.
ColumnLayout {
    id: field

    property string label
    property string iconName
    property string error
    property string helper
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias readOnly: input.readOnly
    property alias input: input
    signal edited(string text)
    // Enter in the field.
    signal accepted()

    Layout.fillWidth: true
    spacing: 4
    // A labelled group: Qt 6.4's AT-SPI bridge drops the name of a password
    // field, so a screen reader learns the field from its group.
    Accessible.role: Accessible.Grouping
    Accessible.name: field.label

    Label {
        textFormat: Text.PlainText
        text: field.label
        font.pixelSize: Theme.bodySmall
        color: field.error !== "" ? Theme.error : Theme.surfaceVariantForeground
    }
    TextField {
        id: input
        objectName: field.objectName !== "" ? field.objectName + "Input" : ""
        Layout.fillWidth: true
        leftPadding: field.iconName !== "" ? 40 : 12
        selectByMouse: true
        Accessible.name: field.label
        onTextEdited: field.edited(text)
        onAccepted: field.accepted()
        AppIcon {
            visible: field.iconName !== ""
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            name: field.iconName
            size: 20
            color: Theme.surfaceVariantForeground
        }
    }
    Label {
        visible: text !== ""
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: field.error !== "" ? field.error : field.helper
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: Theme.bodySmall
        color: field.error !== "" ? Theme.error : Theme.surfaceVariantForeground
    }
}
