import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvane

// A date picker limited to [from, to]; days outside the bounds cannot be chosen.
Dialog {
    id: dialog

    property date from: new Date(1970, 0, 1)
    property date to: new Date(2100, 11, 31)
    property date selectedDate: new Date()
    property int shownMonth: selectedDate.getMonth()
    property int shownYear: selectedDate.getFullYear()

    signal picked(date date)

    function dayValue(d) { return new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime() }
    function inBounds(d) { return dayValue(d) >= dayValue(from) && dayValue(d) <= dayValue(to) }
    function moveMonth(step) {
        let m = shownMonth + step
        let y = shownYear
        if (m < 0) { m = 11; y-- }
        if (m > 11) { m = 0; y++ }
        shownMonth = m
        shownYear = y
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Material.background: Theme.surfaceContainerHigh
    standardButtons: Dialog.Cancel | Dialog.Ok
    onOpened: { shownMonth = selectedDate.getMonth(); shownYear = selectedDate.getFullYear() }
    onAccepted: picked(selectedDate)

    contentItem: ColumnLayout {
        RowLayout {
            ToolButton {
                contentItem: AppIcon { name: "chevron_left"; color: Theme.surfaceForeground }
                enabled: new Date(dialog.shownYear, dialog.shownMonth, 1) > dialog.from
                onClicked: dialog.moveMonth(-1)
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Qt.locale().standaloneMonthName(dialog.shownMonth) + " " + dialog.shownYear
                font.pixelSize: Theme.titleMedium
            }
            ToolButton {
                contentItem: AppIcon { name: "chevron_right"; color: Theme.surfaceForeground }
                enabled: new Date(dialog.shownYear, dialog.shownMonth + 1, 1) <= dialog.to
                onClicked: dialog.moveMonth(1)
            }
        }
        DayOfWeekRow {
            locale: grid.locale
            Layout.fillWidth: true
        }
        MonthGrid {
            id: grid
            month: dialog.shownMonth
            year: dialog.shownYear
            locale: Qt.locale()
            Layout.fillWidth: true
            delegate: Label {
                required property var model
                readonly property bool allowed: dialog.inBounds(model.date)
                readonly property bool chosen: dialog.dayValue(model.date) === dialog.dayValue(dialog.selectedDate)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: model.day
                opacity: model.month === grid.month ? (allowed ? 1 : 0.3) : 0
                color: chosen ? Theme.primaryForeground : Theme.surfaceForeground
                background: Rectangle {
                    radius: width / 2
                    color: parent.chosen ? Theme.primary : "transparent"
                }
            }
            onClicked: (date) => { if (dialog.inBounds(date)) dialog.selectedDate = date }
        }
    }
}
