import QtQuick

// A Material icon by its name, drawn from the bundled icon font. The item is
// square, so the ligature's letters never decide its size.
Item {
    property string name
    property real size: 24
    property alias color: glyph.color

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: parent.name
        font.family: "Material Icons"
        font.pixelSize: parent.size
        renderType: Text.QtRendering
    }
}
