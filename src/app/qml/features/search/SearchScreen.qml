import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// The whole archive searched as the user types. Keyboard: the field has the
// focus, Down (or Tab) moves into the hits, Return opens one, Delete asks to
// delete it, Ctrl+E exports it, Escape in the field clears it.
Item {
    id: screen
    objectName: "searchScreen"
    readonly property alias model: vm

    SearchViewModel { id: vm }

    Component.onCompleted: field.forceActiveFocus()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.leftMargin: 24
            Label {
                objectName: "searchTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTrId("navigationSearch")
                font.pixelSize: 22
                color: Theme.surfaceForeground
            }
            IconButton {
                iconName: "info"
                toolTip: qsTrId("navigationShowOnboarding")
                onClicked: App.dialogs.showOnboarding()
            }
        }

        TextField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            leftPadding: 44
            rightPadding: clearButton.visible ? 48 : 12
            placeholderText: qsTrId("searchHint")
            selectByMouse: true
            Accessible.name: qsTrId("searchHint")
            text: vm.queryText
            onTextChanged: vm.queryText = text
            Keys.onEscapePressed: event => {
                event.accepted = text !== ""
                vm.clear()
            }
            Keys.onDownPressed: if (results.count > 0) results.forceActiveFocus()
            AppIcon {
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                name: "search"
                size: 22
                color: Theme.surfaceVariantForeground
            }
            IconButton {
                id: clearButton
                objectName: "clearSearchButton"
                anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                visible: field.text !== ""
                focusPolicy: Qt.NoFocus
                iconName: "close"
                toolTip: qsTrId("commonClear")
                onClicked: {
                    vm.clear()
                    field.forceActiveFocus()
                }
            }
        }

        // The filters: set ones are filled, each with a cross that removes it.
        Flow {
            id: chips
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            spacing: 8
            ChoiceChip {
                objectName: "hasAttachmentChip"
                text: qsTrId("searchFilterHasAttachment")
                selected: vm.hasAttachmentFilter
                Accessible.role: Accessible.CheckBox
                onClicked: vm.toggleHasAttachment()
            }
            ChoiceChip {
                id: fromChip
                objectName: "fromDateChip"
                text: vm.fromDateText !== "" ? App.catalogue.format(qsTrId("searchFilterFromDay"), [vm.fromDateText])
                                             : qsTrId("searchFilterFrom")
                selected: vm.fromDateText !== ""
                Accessible.role: Accessible.ButtonDropDown
                onClicked: vm.pickFromDate()
            }
            RemoveFilterButton {
                objectName: "clearFromDate"
                visible: vm.fromDateText !== ""
                filterName: fromChip.text
                onClicked: vm.clearFromDate()
            }
            ChoiceChip {
                id: toChip
                objectName: "toDateChip"
                text: vm.toDateText !== "" ? App.catalogue.format(qsTrId("searchFilterToDay"), [vm.toDateText])
                                           : qsTrId("searchFilterTo")
                selected: vm.toDateText !== ""
                Accessible.role: Accessible.ButtonDropDown
                onClicked: vm.pickToDate()
            }
            RemoveFilterButton {
                objectName: "clearToDate"
                visible: vm.toDateText !== ""
                filterName: toChip.text
                onClicked: vm.clearToDate()
            }
            ChoiceChip {
                id: placeChip
                objectName: "allAccountsChip"
                text: vm.placeText
                selected: true
                Accessible.role: Accessible.ButtonMenu
                Accessible.description: qsTrId("searchFilterPlace")
                onClicked: {
                    vm.loadPlaces()
                    placeMenu.popup(placeChip, 0, placeChip.height)
                }
            }
            ChoiceChip {
                id: senderChip
                objectName: "senderChip"
                text: vm.senderFilter !== "" ? vm.senderFilter : qsTrId("searchFilterSender")
                selected: vm.senderFilter !== ""
                Accessible.role: Accessible.ButtonDropDown
                Accessible.description: qsTrId("searchFilterSender")
                onClicked: senderPopup.open()
            }
            RemoveFilterButton {
                objectName: "clearSender"
                visible: vm.senderFilter !== ""
                filterName: senderChip.text
                onClicked: vm.setSenderFilter("")
            }
            Button {
                objectName: "clearFilters"
                visible: vm.filterActive
                flat: true
                height: 32
                topInset: 0
                bottomInset: 0
                text: qsTrId("searchFilterClearAll")
                Accessible.name: text
                onClicked: vm.clearFilters()
            }
        }

        // The accounts, each with its folders below it.
        Menu {
            id: placeMenu
            objectName: "placeMenu"
            Instantiator {
                model: vm.placeChoices
                delegate: MenuItem {
                    required property var modelData
                    required property int index
                    objectName: "place" + index
                    text: modelData.label
                    leftPadding: 16 + modelData.indent * 20
                    Accessible.name: text
                    onTriggered: vm.choosePlace(index)
                }
                onObjectAdded: (index, object) => placeMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => placeMenu.removeItem(object)
            }
        }

        // The sender, typed and completed from the archive's senders.
        Popup {
            id: senderPopup
            objectName: "senderPopup"
            parent: Overlay.overlay
            x: Math.round((parent.width - width) / 2)
            y: Math.round(parent.height * 0.2)
            width: Math.min(parent.width - 48, 440)
            modal: true
            focus: true
            padding: 16
            onOpened: {
                senderField.text = vm.senderFilter
                vm.suggestSenders(senderField.text)
                senderField.forceActiveFocus()
                senderField.selectAll()
            }
            function take(address) {
                vm.setSenderFilter(address)
                close()
            }
            background: Rectangle { radius: 16; color: Theme.surfaceContainerHigh }
            contentItem: ColumnLayout {
                spacing: 8
                Label {
                    textFormat: Text.PlainText
                    text: qsTrId("searchFilterSender")
                    font.pixelSize: Theme.titleSmall
                    font.bold: true
                    color: Theme.surfaceForeground
                }
                TextField {
                    id: senderField
                    objectName: "senderField"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("searchFilterSenderHint")
                    Accessible.name: qsTrId("searchFilterSenderHint")
                    selectByMouse: true
                    onTextEdited: vm.suggestSenders(text)
                    Keys.onDownPressed: if (suggestionList.count > 0) { suggestionList.currentIndex = 0; suggestionList.forceActiveFocus() }
                    onAccepted: senderPopup.take(text)
                }
                ListView {
                    id: suggestionList
                    objectName: "senderSuggestions"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(contentHeight, 280)
                    clip: true
                    model: vm.senderSuggestions
                    keyNavigationEnabled: true
                    highlightMoveDuration: 0
                    Accessible.role: Accessible.List
                    Accessible.name: qsTrId("searchFilterSender")
                    Keys.onReturnPressed: if (currentIndex >= 0) senderPopup.take(model[currentIndex].address)
                    Keys.onEnterPressed: if (currentIndex >= 0) senderPopup.take(model[currentIndex].address)
                    Keys.onUpPressed: event => {
                        if (currentIndex <= 0) senderField.forceActiveFocus()
                        else event.accepted = false
                    }
                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index
                        objectName: "senderSuggestion" + index
                        width: ListView.view.width
                        text: modelData.label
                        highlighted: ListView.isCurrentItem && ListView.view.activeFocus
                        Accessible.name: modelData.label
                        contentItem: Label {
                            textFormat: Text.PlainText
                            text: modelData.label
                            elide: Text.ElideRight
                            color: Theme.surfaceForeground
                        }
                        onClicked: senderPopup.take(modelData.address)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Item { Layout.fillWidth: true }
                    Button {
                        objectName: "senderCancel"
                        flat: true
                        text: qsTrId("commonCancel")
                        Accessible.name: text
                        onClicked: senderPopup.close()
                    }
                    Button {
                        objectName: "senderApply"
                        text: qsTrId("searchFilterApply")
                        Accessible.name: text
                        onClicked: senderPopup.take(senderField.text)
                    }
                }
            }
        }

        RowLayout {
            objectName: "sortRow"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 8
            visible: results.count > 0
            spacing: 8
            AppIcon { name: "sort"; size: 20; color: Theme.surfaceVariantForeground }
            AppComboBox {
                id: sortBox
                objectName: "sortBox"
                Layout.preferredWidth: 240
                model: vm.sortLabels
                currentIndex: vm.sortIndex
                // The chosen order is the box's value; its name says what it chooses.
                Accessible.name: qsTrId("searchSortBy")
                Accessible.description: displayText
                onActivated: index => vm.chooseSort(index)
            }
            Item { Layout.fillWidth: true }
        }

        Label {
            objectName: "countLine"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 8
            visible: vm.resultCount > 0
            textFormat: Text.PlainText
            text: vm.countText
            font.pixelSize: Theme.bodySmall
            color: Theme.surfaceVariantForeground
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8

            BusyIndicator {
                objectName: "searchBusy"
                anchors.centerIn: parent
                visible: vm.viewState === SearchViewModel.Loading
                running: visible
            }
            Label {
                objectName: "noResults"
                anchors.centerIn: parent
                visible: vm.viewState === SearchViewModel.NoResults
                textFormat: Text.PlainText
                text: qsTrId("searchNoResults")
                color: Theme.surfaceVariantForeground
            }
            ColumnLayout {
                objectName: "searchHintBlock"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                visible: vm.viewState === SearchViewModel.Hint
                spacing: 12
                AppIcon { Layout.alignment: Qt.AlignHCenter; name: "search"; size: 64; color: Theme.outline }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: qsTrId("searchArchiveTitle")
                    font.pixelSize: Theme.headlineSmall
                    color: Theme.surfaceForeground
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTrId("searchArchiveBody")
                    color: Theme.surfaceVariantForeground
                }
            }

            ListView {
                id: results
                objectName: "resultList"
                anchors.fill: parent
                visible: vm.viewState === SearchViewModel.Results
                clip: true
                model: vm.results
                activeFocusOnTab: true
                keyNavigationEnabled: true
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                Accessible.role: Accessible.List
                Accessible.name: vm.countText

                onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
                Keys.onReturnPressed: if (currentIndex >= 0) vm.open(currentIndex)
                Keys.onEnterPressed: if (currentIndex >= 0) vm.open(currentIndex)
                Keys.onDeletePressed: if (currentIndex >= 0) vm.confirmSwipeDelete(currentIndex)
                Keys.onUpPressed: event => {
                    if (currentIndex <= 0)
                        field.forceActiveFocus()
                    else
                        event.accepted = false
                }
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_E && (event.modifiers & Qt.ControlModifier) && currentIndex >= 0) {
                        vm.exportHit(currentIndex)
                        event.accepted = true
                    }
                }

                delegate: ResultLine {}
            }
        }
    }

    component ResultLine: SwipeDelegate {
        id: line
        required property int index
        required property var emailId
        required property string subject
        required property string sender
        required property string dateText
        required property bool hasAttachments
        required property string preview
        required property string previewStyled
        required property string foundIn
        objectName: "resultLine" + index
        width: ListView.view ? ListView.view.width : 0
        height: 88
        focusPolicy: Qt.NoFocus
        Accessible.name: subject + ", " + sender + ", " + dateText + (foundIn !== "" ? ", " + foundIn : "")

        onClicked: {
            ListView.view.currentIndex = index
            vm.open(index)
        }
        swipe.onCompleted: vm.confirmSwipeDelete(index)
        Connections {
            target: vm
            function onSwipeAnswered(emailId, deleted) {
                if (emailId === line.emailId && !deleted)
                    line.swipe.close()
            }
        }

        swipe.right: Rectangle {
            width: line.width
            height: line.height
            anchors.right: parent.right
            color: Theme.error
            AppIcon {
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                name: "delete"
                color: Theme.errorForeground
            }
        }

        background: Rectangle {
            color: line.ListView.isCurrentItem && line.ListView.view.activeFocus ? Theme.surfaceContainerHigh
                 : line.hovered ? Theme.surfaceContainerLow : Theme.surface
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 72 }
                height: 1
                color: Theme.outlineVariant
                opacity: 0.5
            }
        }

        contentItem: RowLayout {
            spacing: 16
            Item {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignTop
                AppIcon {
                    anchors.centerIn: parent
                    visible: line.hasAttachments
                    name: "attach_file"
                    size: 20
                    color: Theme.surfaceVariantForeground
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "resultSubject"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: line.subject
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.bodyLarge
                    color: Theme.surfaceForeground
                }
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: line.sender
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.surfaceVariantForeground
                }
                // The attachment the words were found in.
                RowLayout {
                    visible: line.foundIn !== ""
                    spacing: 4
                    AppIcon { name: "attach_file"; size: 14; color: Theme.primary }
                    Label {
                        objectName: "resultFoundIn"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: line.foundIn
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.pixelSize: Theme.bodySmall
                        font.weight: Font.Medium
                        color: Theme.primary
                    }
                }
                MarkedLabel {
                    objectName: "resultPreview"
                    Layout.fillWidth: true
                    plainText: line.preview
                    markedText: line.previewStyled
                    wrapMode: Text.Wrap
                    maximumLineCount: line.foundIn !== "" ? 1 : 2
                    elide: Text.ElideRight
                    font.pixelSize: Theme.bodySmall
                    color: Theme.surfaceVariantForeground
                }
            }
            ColumnLayout {
                Layout.rightMargin: 4
                Layout.alignment: Qt.AlignTop
                spacing: 0
                Label {
                    Layout.alignment: Qt.AlignRight
                    textFormat: Text.PlainText
                    text: line.dateText
                    font.pixelSize: Theme.bodySmall
                    color: Theme.surfaceVariantForeground
                }
                IconButton {
                    objectName: "exportButton"
                    Layout.alignment: Qt.AlignRight
                    focusPolicy: Qt.NoFocus
                    padding: 4
                    implicitWidth: 32
                    implicitHeight: 32
                    iconName: "upload_file"
                    toolTip: qsTrId("exportSingleTooltip")
                    onClicked: vm.exportHit(line.index)
                }
            }
        }
    }

    // The small cross beside a set filter chip.
    component RemoveFilterButton: IconButton {
        property string filterName
        width: 32
        height: 32
        iconName: "close"
        toolTip: App.catalogue.format(qsTrId("searchFilterRemove"), [filterName])
    }
}
