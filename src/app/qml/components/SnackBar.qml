import QtQuick
import QtQuick.Controls
import Korvane

// The short notice at the bottom of the window, at the start of the content
// (after the navigation rail when one is shown), so it does not sit over
// the middle of a page; a new notice replaces the shown one.
Rectangle {
    id: bar

    property bool error: false
    // Where the content begins; the notice keeps clear of what lies left of it.
    property real contentLeft: 0

    function show(message, isError, durationMs) {
        label.text = message
        bar.error = isError
        timer.interval = durationMs
        timer.restart()
        bar.opacity = 1
    }

    objectName: "snackBar"
    x: contentLeft + 24
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 24
    width: Math.min(parent.width - contentLeft - 48, 560, Math.max(label.implicitWidth + 32, 344))
    height: label.implicitHeight + 28
    radius: 4
    color: error ? Theme.error : (Theme.dark ? "#E2E2E9" : "#2E3036")
    opacity: 0
    visible: opacity > 0
    z: 1000

    Behavior on opacity { NumberAnimation { duration: 150 } }

    Label {
        id: label
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.margins: 14
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        color: bar.error ? Theme.errorForeground : (Theme.dark ? "#2E3036" : "#F0F0F7")
    }

    Timer {
        id: timer
        onTriggered: bar.opacity = 0
    }

    Connections {
        target: App.notices
        function onNoticeRequested(text, kind, durationMs) {
            bar.show(text, kind === NoticeCenter.Error, durationMs)
        }
    }
}
