import QtQuick
import QtQuick.Controls

// A label that shows some words in bold. Its marked text must come from
// SearchResultModel::styledPreview, which escapes the mail's text whole and
// adds only <b>; it is the one place where our labels take markup, and the
// plain-text check admits this file for that reason.
Label {
    property string plainText
    property string markedText

    textFormat: markedText !== "" ? Text.StyledText : Text.PlainText
    text: markedText !== "" ? markedText : plainText
    // A screen reader would spell out the markup.
    Accessible.role: Accessible.StaticText
    Accessible.name: plainText
}
