import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvane

// A date picker limited to [from, to]; days outside the bounds cannot be
// chosen. Keys: arrows move by a day or a week, Page Up/Down by a month,
// Enter takes the day.
AppDialog {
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
    function clamp(d) {
        if (dayValue(d) < dayValue(from)) return from
        if (dayValue(d) > dayValue(to)) return to
        return d
    }
    function moveSelection(days, months) {
        const y = selectedDate.getFullYear(), m = selectedDate.getMonth(), day = selectedDate.getDate()
        let d
        if (months !== 0) {
            // The same day of the month where the month has it, else its last day.
            const lastDay = new Date(y, m + months + 1, 0).getDate()
            d = new Date(y, m + months, Math.min(day, lastDay))
        } else {
            d = new Date(y, m, day + days)
        }
        selectedDate = clamp(d)
        shownMonth = selectedDate.getMonth()
        shownYear = selectedDate.getFullYear()
    }

    width: implicitWidth
    standardButtons: Dialog.Cancel | Dialog.Ok
    onOpened: {
        shownMonth = selectedDate.getMonth()
        shownYear = selectedDate.getFullYear()
        grid.forceActiveFocus()
    }
    onAccepted: picked(selectedDate)

    contentItem: ColumnLayout {
        RowLayout {
            IconButton {
                iconName: "chevron_left"
                iconColor: Theme.surfaceForeground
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
            IconButton {
                iconName: "chevron_right"
                iconColor: Theme.surfaceForeground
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
            objectName: "dayGrid"
            activeFocusOnTab: true
            Keys.onLeftPressed: dialog.moveSelection(-1, 0)
            Keys.onRightPressed: dialog.moveSelection(1, 0)
            Keys.onUpPressed: dialog.moveSelection(-7, 0)
            Keys.onDownPressed: dialog.moveSelection(7, 0)
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_PageUp) { dialog.moveSelection(0, -1); event.accepted = true }
                else if (event.key === Qt.Key_PageDown) { dialog.moveSelection(0, 1); event.accepted = true }
            }
            Keys.onReturnPressed: dialog.accept()
            Keys.onEnterPressed: dialog.accept()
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
                    border.width: parent.chosen && grid.activeFocus ? 2 : 0
                    border.color: Theme.surfaceForeground
                }
            }
            onClicked: (date) => { if (dialog.inBounds(date)) dialog.selectedDate = date }
        }
    }
}
