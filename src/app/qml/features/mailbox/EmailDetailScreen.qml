import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import Korvane

// One archived message: subject, headers, attachments, and the body as
// guarded HTML or as selectable plain text, in one scrolling page.
PushedPage {
    id: page
    property alias emailId: vm.emailId
    property alias searchMatch: vm.searchMatch
    readonly property alias model: vm
    objectName: "emailDetailScreen"
    title: qsTrId("emailDetailTitle")
    initialFocus: scroll
    onBack: App.navigation.pop()

    EmailDetailModel { id: vm }

    BusyIndicator {
        anchors.centerIn: parent
        visible: vm.state === EmailDetailModel.Loading
        running: visible
    }
    Label {
        objectName: "readError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        visible: vm.state === EmailDetailModel.Failed
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: vm.errorText
        color: Theme.error
    }

    // One scrolling page: the headers on top, the body below; a huge plain
    // body comes in pieces that are laid out only when shown.
    ListView {
        id: scroll
        objectName: "messageScroll"
        anchors.fill: parent
        visible: vm.state === EmailDetailModel.Ready
        boundsBehavior: Flickable.StopAtBounds
        model: vm.bodyReady && !vm.showHtml ? vm.plainChunks : []
        bottomMargin: 24
        clip: true
        activeFocusOnTab: true
        ScrollBar.vertical: ScrollBar { id: bar }
        Keys.onUpPressed: bar.decrease()
        Keys.onDownPressed: bar.increase()
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_PageDown || event.key === Qt.Key_Space) {
                scroll.contentY = Math.min(scroll.contentHeight - scroll.height, scroll.contentY + scroll.height * 0.9)
                event.accepted = true
            } else if (event.key === Qt.Key_PageUp) {
                scroll.contentY = Math.max(0, scroll.contentY - scroll.height * 0.9)
                event.accepted = true
            } else if (event.key === Qt.Key_Home) {
                scroll.contentY = 0
                event.accepted = true
            } else if (event.key === Qt.Key_End) {
                scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
                event.accepted = true
            }
        }

        delegate: TextEdit {
            required property string modelData
            required property int index
            objectName: "plainBody" + index
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            x: 24
            width: scroll.width - 48
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            text: modelData
            font.pixelSize: Theme.bodyMedium
            color: Theme.surfaceForeground
            selectionColor: Theme.primaryContainer
            selectedTextColor: Theme.primaryContainerForeground
        }

        footer: ColumnLayout {
            x: 24
            width: scroll.width - 48
            Label {
                objectName: "noContent"
                visible: vm.bodyReady && !vm.showHtml && vm.plainText === ""
                textFormat: Text.PlainText
                text: qsTrId("emailNoContent")
                font.pixelSize: Theme.bodyMedium
                color: Theme.surfaceForeground
            }
        }

        header: ColumnLayout {
            id: column
            x: 24
            width: scroll.width - 48
            spacing: 12
            Item { Layout.preferredHeight: 4 }

            TextEdit {
                objectName: "subject"
                Layout.fillWidth: true
                // A bare text item is invisible to screen readers until it says what it is.
                Accessible.role: Accessible.Heading
                Accessible.name: text
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: vm.subject
                font.pixelSize: Theme.headlineSmall
                color: Theme.surfaceForeground
                selectionColor: Theme.primaryContainer
                selectedTextColor: Theme.primaryContainerForeground
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 8
                rowSpacing: 4
                HeaderLabel { label: qsTrId("emailFrom") }
                HeaderValue { objectName: "fromValue"; text: vm.from }
                HeaderLabel { label: qsTrId("emailTo") }
                HeaderValue { objectName: "toValue"; text: vm.to }
                HeaderLabel { label: qsTrId("emailCc"); visible: vm.cc !== "" }
                HeaderValue { objectName: "ccValue"; text: vm.cc; visible: vm.cc !== "" }
                HeaderLabel { label: qsTrId("emailDate") }
                HeaderValue { objectName: "dateValue"; text: vm.dateText }
            }

            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }

            ColumnLayout {
                objectName: "attachmentBlock"
                Layout.fillWidth: true
                visible: vm.attachments.length > 0
                spacing: 8
                Label {
                    textFormat: Text.PlainText
                    text: App.catalogue.format(qsTrId("emailAttachments"), [vm.attachments.length])
                    font.pixelSize: Theme.titleSmall
                    font.bold: true
                    color: Theme.surfaceForeground
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: vm.attachments
                        // Each attachment opens on a click; "Save as…" beside it keeps a copy.
                        delegate: Row {
                            id: chipRow
                            required property var modelData
                            required property int index
                            Button {
                                id: chip
                                objectName: "attachment" + chipRow.index
                                flat: true
                                width: Math.min(implicitWidth, column.width - saveButton.width)
                                Accessible.name: chipRow.modelData.label
                                Accessible.description: chipRow.modelData.matched ? qsTrId("emailAttachmentMatches") : ""
                                onClicked: vm.openAttachment(chipRow.index)
                                contentItem: RowLayout {
                                    spacing: 8
                                    AppIcon { name: chipRow.modelData.icon; size: 18; color: Theme.primary }
                                    AppIcon {
                                        objectName: "matchMark"
                                        visible: chipRow.modelData.matched
                                        name: "search"
                                        size: 16
                                        color: Theme.primary
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        textFormat: Text.PlainText
                                        text: chipRow.modelData.label
                                        elide: Text.ElideMiddle
                                        color: Theme.surfaceForeground
                                    }
                                }
                                background: Rectangle {
                                    implicitHeight: 36
                                    radius: 8
                                    // The attachment the search found the mail by stands out.
                                    color: chipRow.modelData.matched ? Theme.primaryContainer
                                           : chip.hovered ? Theme.surfaceContainerHigh : Theme.surfaceContainerLow
                                    border.width: chipRow.modelData.matched ? 2 : 1
                                    border.color: chipRow.modelData.matched ? Theme.primary : Theme.outlineVariant
                                    FocusRing { control: chip }
                                }
                            }
                            IconButton {
                                id: saveButton
                                objectName: "saveAttachment" + chipRow.index
                                anchors.verticalCenter: chip.verticalCenter
                                iconName: "save_alt"
                                toolTip: App.catalogue.format(qsTrId("emailSaveAttachmentAs"), [chipRow.modelData.label])
                                onClicked: vm.saveAttachmentAs(chipRow.index)
                            }
                        }
                    }
                }
                Rectangle { Layout.fillWidth: true; Layout.topMargin: 4; height: 1; color: Theme.outlineVariant }
            }

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: !vm.bodyReady
                running: visible
            }

            Loader {
                id: htmlLoader
                objectName: "htmlBody"
                Layout.fillWidth: true
                Layout.preferredHeight: item ? item.implicitHeight : 0
                active: vm.bodyReady && vm.showHtml
                sourceComponent: MailHtmlView {
                    objectName: "mailHtmlView"
                    width: htmlLoader.width
                    document: vm.htmlDocument
                    inlineFiles: vm.inlineFiles
                    // Taller content scrolls inside the view: one surface of
                    // that size is what the renderer can hold.
                    maximumHeight: Math.max(scroll.height, 8192)
                    onLinkActivated: (url) => vm.openLink(url)
                }
            }

            Item { Layout.preferredHeight: 4 }
        }
    }

    component HeaderLabel: Label {
        property string label
        Layout.preferredWidth: 60
        Layout.alignment: Qt.AlignTop
        textFormat: Text.PlainText
        text: label + ":"
        font.bold: true
        color: Theme.surfaceForeground
    }
    component HeaderValue: TextEdit {
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        color: Theme.surfaceForeground
        selectionColor: Theme.primaryContainer
        selectedTextColor: Theme.primaryContainerForeground
    }
}
