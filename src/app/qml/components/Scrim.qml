import QtQuick

// The dimming behind a modal dialog: dark in both themes, so it never
// brightens a dark window.
Rectangle {
    color: Qt.rgba(0, 0, 0, 0.32)
}
