import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvane

// One archiving run of one account; it closes only through its own buttons.
AppDialog {
    id: dialog

    property SyncDialogModel model: null
    readonly property int step: model ? model.step : SyncDialogModel.Connecting

    function show(run) {
        model = run
        open()
    }

    objectName: "syncDialog"
    title: model ? model.title : ""
    width: Math.min(parent.width - 48, 450)
    closePolicy: Popup.NoAutoClose
    // The run starts once the dialog has been drawn.
    onOpened: Qt.callLater(function() { if (dialog.model) dialog.model.start() })
    // Each state's safe answer has the focus, so Enter never trashes mail.
    onStepChanged: Qt.callLater(function() {
        let target = null
        if (dialog.step === SyncDialogModel.Counted)
            target = downloadButton.enabled ? downloadButton : cancelButton
        else if (dialog.step === SyncDialogModel.Downloading)
            target = cancelButton
        else if (dialog.step === SyncDialogModel.BatchDone)
            target = keepButton.enabled ? keepButton : finishButton
        else if (dialog.step === SyncDialogModel.TrashDone)
            target = cancelCountdown
        else if (dialog.step === SyncDialogModel.Done)
            target = closeButton
        if (target && dialog.opened)
            target.forceActiveFocus()
    })

    Connections {
        target: dialog.model
        function onClosed() {
            dialog.close()
            dialog.model = null
        }
    }

    component Small: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: Theme.bodySmall
        color: Theme.surfaceVariantForeground
    }
    component Body: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Theme.surfaceForeground
    }
    component Bar: ProgressBar {
        property real done: 0
        property real total: 0
        Layout.fillWidth: true
        value: total >= 1 ? done / total : 0
    }

    contentItem: ColumnLayout {
        spacing: 12

        // connecting
        ColumnLayout {
            visible: dialog.step === SyncDialogModel.Connecting
            Layout.fillWidth: true
            spacing: 12
            BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible }
            Body { objectName: "syncStatus"; horizontalAlignment: Text.AlignHCenter; text: dialog.model ? dialog.model.statusText : "" }
        }

        // counted
        ColumnLayout {
            objectName: "countedView"
            visible: dialog.step === SyncDialogModel.Counted
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: dialog.model ? dialog.model.folderCounts : []
                ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        AppIcon {
                            name: modelData.skipped ? "error" : "folder"
                            size: 20
                            color: modelData.skipped ? Theme.error : Theme.primary
                        }
                        Body { text: modelData.name; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                        Label {
                            textFormat: Text.PlainText
                            text: modelData.count
                            font.weight: Font.DemiBold
                            color: modelData.skipped ? Theme.error : Theme.surfaceForeground
                        }
                    }
                    // The server's own words on why the folder could not be opened.
                    Small {
                        visible: modelData.skipped === true
                        Layout.fillWidth: true
                        Layout.leftMargin: 32
                        text: modelData.detail || ""
                    }
                }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
            HintBox {
                objectName: "cappedNotice"
                visible: dialog.model !== null && dialog.model.pagesCapped
                iconName: "info"
                text: dialog.model ? App.catalogue.format(qsTrId("syncCountCappedInfo"), [dialog.model.foundTotal]) : ""
            }
            Body {
                objectName: "foundSummary"
                text: dialog.model ? App.catalogue.format(qsTrId("syncFoundSummary"), [dialog.model.foundTotal]) : ""
            }
            Small {
                font.italic: true
                text: dialog.model ? App.catalogue.format(qsTrId("syncBatchDownloadInfo"), [dialog.model.batchSize]) : ""
            }
        }

        // downloading
        ColumnLayout {
            visible: dialog.step === SyncDialogModel.Downloading
            Layout.fillWidth: true
            spacing: 8
            Bar { done: dialog.model ? dialog.model.progressDone : 0; total: dialog.model ? dialog.model.progressTotal : 0 }
            Body {
                objectName: "downloadProgress"
                text: dialog.model ? App.catalogue.format(qsTrId("syncDownloadingProgress"),
                                                          [dialog.model.progressDone, dialog.model.progressTotal]) : ""
            }
            Small {
                visible: dialog.model !== null && dialog.model.batchCount > 1
                font.weight: Font.DemiBold
                text: dialog.model ? App.catalogue.format(qsTrId("syncBatchProgress"),
                                                          [dialog.model.batchNumber, dialog.model.batchCount]) : ""
            }
            Small { text: dialog.model ? dialog.model.statusText : "" }
            HintBox { iconName: "info"; text: qsTrId("syncResumeHint") }
        }

        // batchDone
        ColumnLayout {
            objectName: "batchDoneView"
            visible: dialog.step === SyncDialogModel.BatchDone
            Layout.fillWidth: true
            spacing: 8
            Bar { done: dialog.model ? dialog.model.archivedTotal : 0; total: dialog.model ? dialog.model.progressTotal : 0 }
            Body {
                font.weight: Font.DemiBold
                text: dialog.model ? App.catalogue.format(qsTrId("syncBatchCompleted"),
                                                          [dialog.model.batchNumber, dialog.model.batchCount]) : ""
            }
            Body {
                text: dialog.model ? App.catalogue.format(qsTrId("syncBatchLoadedSummary"),
                                                          [dialog.model.lastBatchArchived, dialog.model.batchFolder,
                                                           dialog.model.archivedTotal, dialog.model.progressTotal]) : ""
            }
            HintBox {
                iconName: "delete"
                tint: Theme.errorContainer
                textColor: Theme.errorContainerForeground
                pointSize: 14
                text: dialog.model ? App.catalogue.format(qsTrId("syncMoveBatchToTrashQuestion"), [dialog.model.lastBatchStored]) : ""
            }
            Small {
                visible: dialog.model !== null && dialog.model.trashedTotal > 0
                font.italic: true
                text: dialog.model ? App.catalogue.format(qsTrId("syncTrashMovedSoFar"), [dialog.model.trashedTotal]) : ""
            }
            Small {
                visible: dialog.model !== null && !dialog.model.lastBatch
                text: qsTrId("syncNextBatchAfterTrash")
            }
        }

        // flagging
        ColumnLayout {
            visible: dialog.step === SyncDialogModel.Flagging
            Layout.fillWidth: true
            spacing: 8
            Bar { done: dialog.model ? dialog.model.trashDone : 0; total: dialog.model ? dialog.model.trashTotal : 0 }
            Body {
                text: dialog.model ? App.catalogue.format(qsTrId("syncTrashProgressLabel"),
                                                          [dialog.model.trashDone, dialog.model.trashTotal]) : ""
            }
            Small { text: dialog.model ? dialog.model.statusText : "" }
        }

        // trashDone
        ColumnLayout {
            visible: dialog.step === SyncDialogModel.TrashDone
            Layout.fillWidth: true
            spacing: 8
            Bar { done: dialog.model ? dialog.model.archivedTotal : 0; total: dialog.model ? dialog.model.progressTotal : 0 }
            RowLayout {
                spacing: 8
                AppIcon { name: "check_circle"; color: Theme.dark ? "#7DDB8A" : "#1B6D2F" }
                Body {
                    text: dialog.model ? App.catalogue.format(qsTrId("syncTrashDoneCountdown"), [dialog.model.nextBatchSeconds]) : ""
                }
            }
            Small {
                text: dialog.model ? App.catalogue.format(qsTrId("syncOverallProgress"),
                                                          [dialog.model.archivedTotal, dialog.model.progressTotal,
                                                           dialog.model.trashedTotal]) : ""
            }
            BusyButton {
                id: cancelCountdown
                objectName: "cancelCountdownButton"
                Layout.fillWidth: true
                kind: "danger"
                iconName: "stop"
                text: dialog.model ? App.catalogue.format(qsTrId("syncCancelArchiveCountdown"), [dialog.model.nextBatchSeconds]) : ""
                onClicked: dialog.model.cancelFromCountdown()
            }
        }

        // done
        ColumnLayout {
            objectName: "doneView"
            visible: dialog.step === SyncDialogModel.Done
            Layout.fillWidth: true
            spacing: 12
            readonly property bool failed: dialog.model !== null && dialog.model.resultMessage !== ""
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                name: parent.failed ? "error" : dialog.model && dialog.model.endedEarly ? "info" : "check_circle"
                size: 56
                color: parent.failed ? Theme.error
                       : dialog.model && dialog.model.endedEarly ? Theme.primary
                       : (Theme.dark ? "#7DDB8A" : "#1B6D2F")
            }
            Body {
                objectName: "doneText"
                horizontalAlignment: Text.AlignHCenter
                text: !dialog.model ? "" : parent.failed ? dialog.model.resultMessage : dialog.model.summary
            }
            HintBox {
                visible: !parent.failed && dialog.model !== null && dialog.model.trashedTotal > 0
                iconName: "restore_from_trash"
                text: qsTrId("syncTrashRestoreHint")
            }
        }
    }

    // Laid out from the right and wrapped, so long labels (German) stay inside.
    footer: Flow {
        layoutDirection: Qt.RightToLeft
        spacing: 8
        leftPadding: 16
        rightPadding: 16
        bottomPadding: 16
        BusyButton {
            id: closeButton
            objectName: "syncClose"
            visible: dialog.step === SyncDialogModel.Done
            text: qsTrId("commonClose")
            onClicked: dialog.model.close()
        }
        BusyButton {
            objectName: "syncTrustCertificate"
            visible: dialog.step === SyncDialogModel.Done && dialog.model !== null && dialog.model.canTrustCertificate
            kind: "outlined"
            iconName: "verified_user"
            text: qsTrId("accountsTrustCertificate")
            onClicked: dialog.model.trustCertificate()
        }
        BusyButton {
            id: downloadButton
            objectName: "syncDownload"
            visible: dialog.step === SyncDialogModel.Counted
            enabled: dialog.model !== null && dialog.model.foundTotal > 0
            iconName: "download"
            text: qsTrId("syncDownloadAction")
            onClicked: dialog.model.download()
        }
        BusyButton {
            id: cancelButton
            objectName: "syncCancel"
            // Also while connecting and counting, which can take long on a slow link.
            visible: dialog.step === SyncDialogModel.Connecting || dialog.step === SyncDialogModel.Counted
                     || dialog.step === SyncDialogModel.Downloading
            kind: "text"
            enabled: dialog.model !== null && !dialog.model.cancelling
            busy: dialog.model !== null && dialog.model.cancelling
            text: qsTrId("commonCancel")
            onClicked: dialog.step === SyncDialogModel.Downloading ? dialog.model.cancelDownload() : dialog.model.close()
        }
        BusyButton {
            objectName: "syncTrash"
            visible: dialog.step === SyncDialogModel.BatchDone
            kind: "danger"
            text: !dialog.model ? ""
                  : dialog.model.lastBatch ? qsTrId("syncTrashAndDone")
                  : dialog.model.autoTrashSeconds > 0 ? App.catalogue.format(qsTrId("syncTrashAndContinueCountdown"), [dialog.model.autoTrashSeconds])
                  : qsTrId("syncTrashAndContinue")
            onClicked: dialog.model.trashAndContinue()
        }
        BusyButton {
            id: keepButton
            objectName: "syncKeep"
            visible: dialog.step === SyncDialogModel.BatchDone
            enabled: dialog.model !== null && !dialog.model.lastBatch
            kind: "outlined"
            text: dialog.model && dialog.model.lastBatch ? qsTrId("syncKeep") : qsTrId("syncKeepAndContinue")
            onClicked: dialog.model.keepAndContinue()
        }
        BusyButton {
            id: finishButton
            objectName: "syncFinish"
            visible: dialog.step === SyncDialogModel.BatchDone
            kind: "text"
            text: qsTrId("commonDone")
            onClicked: dialog.model.finishNow()
        }
        BusyButton {
            visible: dialog.step === SyncDialogModel.Flagging || dialog.step === SyncDialogModel.TrashDone
            enabled: false
            kind: "text"
            text: qsTrId("commonPleaseWait")
        }
    }
}
