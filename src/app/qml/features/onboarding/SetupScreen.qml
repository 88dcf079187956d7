import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// The introduction: three pages with page marks; on the first start its last
// page chooses the storage folder, as a dialog it only closes.
Item {
    id: screen

    property bool dialogForm: false
    readonly property alias model: vm
    signal closeRequested()

    objectName: "setupScreen"

    // The keyboard focus never falls into nothing when the button that had
    // it goes away with its page: it moves to the next sensible button.
    function keepFocus(from, keyboard) {
        const reason = keyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        if (vm.currentPage === vm.pageCount - 1) {
            const last = pages.itemAt(vm.pageCount - 1)
            if (last && last.firstButton)
                last.firstButton.forceActiveFocus(reason)
        } else if (from !== nextButton || vm.currentPage === 0) {
            nextButton.forceActiveFocus(reason)
        }
    }
    Component.onCompleted: nextButton.forceActiveFocus()

    SetupViewModel {
        id: vm
        dialogForm: screen.dialogForm
        onCurrentPageChanged: if (pages.currentIndex !== currentPage) pages.currentIndex = currentPage
    }

    SwipeView {
        id: pages
        objectName: "pages"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        clip: true
        Component.onCompleted: contentItem.highlightMoveDuration = 300
        // A swipe that settles on a page makes it the current one.
        onCurrentIndexChanged: vm.currentPage = currentIndex

        Page1 {}
        Page2 {}
        Page3 {}
    }

    // A page scrolls when its content does not fit, with a visible bar; only
    // the shown page takes part in the keyboard's focus chain.
    component PageFrame: Flickable {
        id: frame
        default property alias content: column.data
        property int maxWidth: 480
        enabled: SwipeView.isCurrentItem
        contentHeight: Math.max(height, column.implicitHeight + 48)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            objectName: "pageScrollBar"
            policy: frame.contentHeight > frame.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            topPadding: 16
            bottomPadding: 16
            rightPadding: 6
            background: Item {}
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: Theme.outline
                opacity: parent.pressed || parent.hovered ? 0.9 : 0.55
            }
        }
        ColumnLayout {
            id: column
            width: Math.min(frame.width - 48, frame.maxWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(24, (frame.height - implicitHeight) / 2)
            spacing: 16
        }
    }

    component Heading: Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.surfaceForeground
        font.pixelSize: Theme.headlineSmall
    }

    component Body: Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.surfaceVariantForeground
    }

    component InfoTile: RowLayout {
        id: tile
        property string iconName
        property string title
        property string text
        Layout.fillWidth: true
        spacing: 16
        Rectangle {
            Layout.alignment: Qt.AlignTop
            width: 44; height: 44; radius: 12
            color: Theme.primaryContainer
            AppIcon { anchors.centerIn: parent; name: tile.iconName; color: Theme.primaryContainerForeground }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: tile.title
                wrapMode: Text.Wrap
                font.pixelSize: Theme.titleSmall
                font.weight: Font.DemiBold
                color: Theme.surfaceForeground
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: tile.text
                wrapMode: Text.Wrap
                color: Theme.surfaceVariantForeground
            }
        }
    }

    component Page1: PageFrame {
        maxWidth: 480
        AppIcon { Layout.alignment: Qt.AlignHCenter; name: "archive"; size: 96; color: Theme.brand }
        Heading { text: qsTrId("onboardingWelcomeTitle"); font.pixelSize: Theme.headlineMedium }
        Body { text: qsTrId("onboardingWelcomeBody") }
    }

    component Page2: PageFrame {
        maxWidth: 520
        AppIcon { Layout.alignment: Qt.AlignHCenter; name: "folder"; size: 72; color: Theme.brand }
        Heading { text: qsTrId("onboardingStorageTitle") }
        InfoTile { iconName: "cloud"; title: qsTrId("onboardingAutoBackupTitle"); text: qsTrId("onboardingAutoBackupBody") }
        InfoTile {
            iconName: "storage"
            title: qsTrId("onboardingDatabaseAttachmentsTitle")
            text: qsTrId("onboardingDatabaseAttachmentsBody")
        }
        InfoTile { iconName: "link"; title: qsTrId("onboardingKeepTogetherTitle"); text: qsTrId("onboardingKeepTogetherBody") }
        HintBox {
            objectName: "onboardingTip"
            iconName: "lightbulb"
            text: qsTrId("onboardingTip")
            tint: Theme.tertiaryContainer
            textColor: Theme.tertiaryContainerForeground
            pointSize: 13
        }
    }

    component Page3: PageFrame {
        readonly property Item firstButton: vm.dialogForm ? closeButton : chooseButton
        maxWidth: 420
        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            name: vm.dialogForm ? "check_circle" : "rocket_launch"
            size: 72
            color: Theme.brand
        }
        Heading { text: vm.dialogForm ? qsTrId("onboardingDoneTitle") : qsTrId("onboardingPickStorageTitle") }
        Body { text: vm.dialogForm ? qsTrId("onboardingDoneBody") : qsTrId("onboardingPickStorageBody") }
        BusyButton {
            id: chooseButton
            objectName: "chooseStorageButton"
            visible: !vm.dialogForm
            Layout.alignment: Qt.AlignHCenter
            iconName: "folder_open"
            text: qsTrId("onboardingChooseStorageAction")
            enabled: !vm.busy
            onClicked: vm.pickStoragePath()
        }
        BusyButton {
            objectName: "defaultStorageButton"
            visible: !vm.dialogForm
            Layout.alignment: Qt.AlignHCenter
            kind: "outlined"
            iconName: "folder_special"
            busy: vm.busy
            text: qsTrId("onboardingUseDefaultStorageAction")
            onClicked: vm.useDefaultPath()
        }
        Body {
            visible: !vm.dialogForm
            text: qsTrId("onboardingDefaultStorageHint")
            font.pixelSize: Theme.bodySmall
        }
        BusyButton {
            id: closeButton
            objectName: "closeButton"
            visible: vm.dialogForm
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("commonClose")
            onClicked: screen.closeRequested()
        }
    }

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32 }
        height: 40

        Item {
            Layout.preferredWidth: 110
            Layout.preferredHeight: 40
            BusyButton {
                id: backButton
                objectName: "backButton"
                visible: vm.currentPage > 0
                kind: "text"
                iconName: "arrow_back"
                text: qsTrId("commonBack")
                onClicked: {
                    const keyboard = visualFocus
                    vm.prev()
                    screen.keepFocus(backButton, keyboard)
                }
            }
        }
        Item { Layout.fillWidth: true }
        Row {
            objectName: "pageMarks"
            spacing: 8
            Repeater {
                model: vm.pageCount
                Rectangle {
                    required property int index
                    readonly property bool current: index === vm.currentPage
                    objectName: "pageMark" + index
                    width: current ? 24 : 8
                    height: 8
                    radius: 4
                    color: current ? Theme.primary : Theme.outlineVariant
                    Behavior on width { NumberAnimation { duration: 250 } }
                    Behavior on color { ColorAnimation { duration: 250 } }
                }
            }
        }
        Item { Layout.fillWidth: true }
        Item {
            Layout.preferredWidth: 110
            Layout.preferredHeight: 40
            BusyButton {
                id: nextButton
                objectName: "nextButton"
                anchors.right: parent.right
                visible: vm.currentPage < vm.pageCount - 1
                text: qsTrId("commonNext")
                onClicked: {
                    const keyboard = visualFocus
                    vm.next()
                    screen.keepFocus(nextButton, keyboard)
                }
            }
        }
    }
}
