import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvane

// Everything the user sets for the whole archive, as a list of cards.
Item {
    id: screen
    objectName: "settingsScreen"

    SettingsViewModel { id: vm }

    component LinkTile: ItemDelegate {
        id: tile
        property string iconName
        property string label
        Layout.fillWidth: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: label
        background: Rectangle {
            radius: 8
            color: tile.hovered ? Theme.surfaceContainerHigh : "transparent"
            FocusRing { control: tile; gap: -1 }
        }
        contentItem: RowLayout {
            spacing: 16
            AppIcon { name: tile.iconName; size: 20; color: Theme.primary }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: tile.label
                color: Theme.surfaceForeground
                elide: Text.ElideRight
            }
            AppIcon { name: "chevron_right"; size: 20; color: Theme.surfaceVariantForeground }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.leftMargin: 24
            Label {
                objectName: "settingsTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTrId("settingsTitle")
                font.pixelSize: 22
                color: Theme.surfaceForeground
            }
            IconButton {
                objectName: "settingsIntroductionButton"
                iconName: "info"
                toolTip: qsTrId("navigationShowOnboarding")
                onClicked: App.dialogs.showOnboarding()
            }
        }

        FocusScroller { flickable: scroll.contentItem }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            // Nothing scrolls sideways; a hidden horizontal bar would still take the
            // clicks meant for the controls along the bottom edge.
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            ColumnLayout {
                width: Math.min(scroll.availableWidth - 48, 760)
                x: Math.max(24, (scroll.availableWidth - width) / 2)
                spacing: 16

                SectionCard {
                    iconName: "palette"
                    title: qsTrId("settingsAppearance")
                    SegmentedButton {
                        objectName: "themePicker"
                        currentIndex: vm.themeSegment
                        segments: [
                            { text: qsTrId("themeSystem"), icon: "brightness_auto" },
                            { text: qsTrId("themeLight"), icon: "light_mode" },
                            { text: qsTrId("themeDark"), icon: "dark_mode" }
                        ]
                        onActivated: (index) => vm.setThemeSegment(index)
                    }
                }

                SectionCard {
                    iconName: "language"
                    title: qsTrId("settingsLanguage")
                    AppComboBox {
                        id: languageBox
                        objectName: "languagePicker"
                        Accessible.name: qsTrId("settingsLanguage")
                        Layout.fillWidth: true
                        Layout.maximumWidth: 360
                        model: vm.languages
                        textRole: "code"
                        valueRole: "code"
                        currentIndex: vm.languages.findIndex(entry => entry.code === vm.languageCode)
                        function labelOf(entry) { return entry.label !== "" ? entry.label : qsTrId("settingsLanguageSystem") }
                        displayText: currentIndex >= 0
                                     ? vm.languages[currentIndex].flag + "  " + labelOf(vm.languages[currentIndex]) : ""
                        onActivated: (index) => vm.setLanguage(vm.languages[index].code)
                        delegate: ItemDelegate {
                            required property var modelData
                            required property int index
                            width: ListView.view.width
                            highlighted: languageBox.highlightedIndex === index
                            Accessible.name: languageBox.labelOf(modelData)
                            contentItem: RowLayout {
                                spacing: 12
                                Label { textFormat: Text.PlainText; text: modelData.flag; font.pixelSize: 20 }
                                Label {
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: languageBox.labelOf(modelData)
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }

                SectionCard {
                    iconName: "archive"
                    title: qsTrId("settingsArchiving")
                    Label {
                        textFormat: Text.PlainText
                        text: qsTrId("settingsBatchSize")
                        font.pixelSize: Theme.titleSmall
                        font.weight: Font.Medium
                        color: Theme.surfaceForeground
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: vm.batchSizes
                            ChoiceChip {
                                required property var modelData
                                objectName: "batchChip" + modelData.value
                                text: modelData.label
                                selected: modelData.value === vm.batchSize
                                onClicked: vm.setBatchSize(modelData.value)
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                textFormat: Text.PlainText
                                text: qsTrId("settingsAutoTrashTimer")
                                color: Theme.surfaceForeground
                            }
                            Label {
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: qsTrId("settingsAutoTrashTimerDescription")
                                font.pixelSize: 12
                                color: Theme.surfaceVariantForeground
                            }
                        }
                        Switch {
                            objectName: "autoTrashSwitch"
                            Accessible.name: qsTrId("settingsAutoTrashTimer")
                            Accessible.description: qsTrId("settingsAutoTrashTimerDescription")
                            checked: vm.autoTrash
                            onToggled: { vm.toggleAutoTrash(); checked = Qt.binding(() => vm.autoTrash) }
                        }
                    }
                    HintBox { iconName: "wifi"; text: qsTrId("settingsConnectionHint") }
                }

                SectionCard {
                    iconName: "auto_delete"
                    title: qsTrId("settingsRetention")
                    HintBox { iconName: "gavel"; text: qsTrId("settingsRetentionLegalHint") }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: vm.cleanupAges
                            BusyButton {
                                required property int modelData
                                objectName: "cleanupButton" + modelData
                                kind: "outlined"
                                iconName: "delete_outline"
                                busy: vm.cleanupRunningAge === modelData
                                enabled: vm.cleanupRunningAge === 0
                                text: App.catalogue.format(qsTrId("settingsOlderThanYears"), [modelData])
                                onClicked: vm.confirmDelete(modelData)
                            }
                        }
                    }
                }

                ExportCard {}

                SectionCard {
                    iconName: "folder"
                    title: qsTrId("settingsStorage")
                    Label {
                        objectName: "storagePathLabel"
                        Layout.fillWidth: true
                        wrapMode: Text.WrapAnywhere
                        textFormat: Text.PlainText
                        text: vm.storagePathSet ? vm.storagePath : qsTrId("settingsStorageNotSet")
                        color: Theme.surfaceVariantForeground
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: qsTrId("settingsStorageDescription")
                        font.pixelSize: Theme.bodySmall
                        color: Theme.surfaceVariantForeground
                    }
                    BusyButton {
                        objectName: "changeStorageButton"
                        kind: "outlined"
                        iconName: "folder_open"
                        busy: vm.changingStorage
                        text: qsTrId("settingsChangeStorage")
                        onClicked: vm.changeStoragePath()
                    }
                }

                SectionCard {
                    iconName: "info"
                    title: qsTrId("settingsAbout")
                    Label {
                        textFormat: Text.PlainText
                        text: App.catalogue.format(qsTrId("settingsVersion"), [vm.version])
                        color: Theme.surfaceForeground
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: qsTrId("settingsAboutDescription")
                        color: Theme.surfaceVariantForeground
                    }
                    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                    LinkTile { objectName: "privacyTile"; iconName: "shield"; label: qsTrId("settingsPrivacyPolicy"); onClicked: vm.openPrivacyPolicy() }
                    LinkTile { objectName: "termsTile"; iconName: "description"; label: qsTrId("settingsTerms"); onClicked: vm.openTerms() }
                    LinkTile { objectName: "contactTile"; iconName: "mail"; label: qsTrId("settingsContactSupport"); onClicked: vm.openContact() }
                }

                SectionCard {
                    iconName: "storage"
                    title: qsTrId("settingsStorageStats")
                    // Room below the last card, so a notice never hides it.
                    Layout.bottomMargin: 96
                    StorageStatsModel { id: stats }
                    Label {
                        visible: stats.state !== StorageStatsModel.Ready
                        textFormat: Text.PlainText
                        text: stats.state === StorageStatsModel.Unavailable ? qsTrId("settingsDatabaseUnavailable")
                                                                            : qsTrId("commonLoading")
                        color: Theme.surfaceVariantForeground
                    }
                    Label {
                        objectName: "statsAccounts"
                        visible: stats.state === StorageStatsModel.Ready
                        textFormat: Text.PlainText
                        text: App.catalogue.format(qsTrId("settingsAccountsCount"), [stats.accountCount])
                        color: Theme.surfaceForeground
                    }
                    Repeater {
                        model: stats
                        Label {
                            required property string name
                            required property var count
                            Layout.leftMargin: 16
                            textFormat: Text.PlainText
                            text: App.catalogue.format(qsTrId("settingsAccountEmails"), [name, count])
                            color: Theme.surfaceVariantForeground
                        }
                    }
                    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant; visible: stats.state === StorageStatsModel.Ready }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: stats.state === StorageStatsModel.Ready
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                textFormat: Text.PlainText
                                text: qsTrId("settingsAttachmentIndexing")
                                color: Theme.surfaceForeground
                            }
                            Label {
                                objectName: "statsAttachmentsIndexed"
                                textFormat: Text.PlainText
                                text: App.catalogue.format(qsTrId("settingsAttachmentsIndexed"),
                                                           [stats.attachmentsIndexed, stats.attachmentsTotal])
                                color: Theme.surfaceVariantForeground
                            }
                            Label {
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: qsTrId("settingsAttachmentIndexingDescription")
                                font.pixelSize: 12
                                color: Theme.surfaceVariantForeground
                            }
                        }
                        Switch {
                            objectName: "attachmentIndexingSwitch"
                            Accessible.name: qsTrId("settingsAttachmentIndexing")
                            Accessible.description: qsTrId("settingsAttachmentIndexingDescription")
                            checked: !stats.indexingPaused
                            onToggled: { stats.setIndexingPaused(!checked); checked = Qt.binding(() => !stats.indexingPaused) }
                        }
                    }
                }
            }
        }
    }

    // The move of the archive blocks the window until the copy has ended.
    AppDialog {
        objectName: "migrationDialog"
        width: implicitWidth
        visible: vm.migrating
        closePolicy: Popup.NoAutoClose
        contentItem: ColumnLayout {
            spacing: 16
            BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: vm.migrating }
            Label {
                objectName: "migrationText"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 360
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: vm.migrationText
                color: Theme.surfaceForeground
            }
        }
    }
}
