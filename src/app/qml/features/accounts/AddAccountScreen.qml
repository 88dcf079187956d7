import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// Sets up a new server account with a password.
PushedPage {
    id: page
    readonly property alias model: vm
    objectName: "addAccountScreen"
    title: qsTrId("accountsAddTitle")
    initialFocus: emailField.input
    onBack: vm.close()

    AddAccountViewModel { id: vm }

    FocusScroller { flickable: scroll.contentItem }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        // Nothing scrolls sideways; a hidden horizontal bar would still take the
        // clicks meant for the controls along the bottom edge.
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            width: Math.min(scroll.availableWidth - 48, 560)
            x: Math.max(24, (scroll.availableWidth - width) / 2)
            spacing: 16

            FormField {
                id: emailField
                objectName: "emailField"
                Layout.topMargin: 8
                label: qsTrId("accountsEmailAddress")
                iconName: "mail"
                text: vm.email
                error: vm.emailError
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                onEdited: (value) => vm.email = value
            }
            Rectangle {
                objectName: "presetCard"
                visible: vm.preset !== ""
                Layout.fillWidth: true
                implicitHeight: presetColumn.implicitHeight + 24
                radius: 12
                color: Theme.secondaryContainer
                ColumnLayout {
                    id: presetColumn
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8
                    RowLayout {
                        spacing: 12
                        AppIcon {
                            Layout.alignment: Qt.AlignTop
                            name: "info"
                            size: 20
                            color: Theme.secondaryContainerForeground
                        }
                        Label {
                            objectName: "presetHint"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: vm.presetHint
                            color: Theme.secondaryContainerForeground
                        }
                    }
                    BusyButton {
                        objectName: "presetButton"
                        visible: vm.presetAction !== ""
                        Layout.alignment: Qt.AlignRight
                        kind: "text"
                        iconName: "open_in_new"
                        text: vm.presetAction
                        onClicked: vm.openPresetPage()
                    }
                    Label {
                        objectName: "signInWaiting"
                        visible: vm.signingIn
                        Layout.fillWidth: true
                        // Under the hint's text, beside its icon.
                        Layout.leftMargin: 32
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: qsTrId("accountsSignInWaiting")
                        color: Theme.secondaryContainerForeground
                    }
                    RowLayout {
                        visible: vm.signInProvider !== ""
                        Layout.alignment: Qt.AlignRight
                        spacing: 8
                        BusyButton {
                            objectName: "cancelSignInButton"
                            visible: vm.signingIn
                            kind: "text"
                            text: qsTrId("commonCancel")
                            onClicked: vm.cancelSignIn()
                        }
                        BusyButton {
                            objectName: "signInButton"
                            iconName: "login"
                            busy: vm.signingIn
                            text: App.catalogue.format(qsTrId("accountsSignInWith"), [vm.signInProvider])
                            onClicked: vm.signInWithProvider()
                        }
                    }
                }
            }
            FormField {
                objectName: "displayNameField"
                label: qsTrId("accountsDisplayName")
                iconName: "badge"
                text: vm.displayName
                error: vm.nameError
                onEdited: (value) => vm.displayName = value
            }
            BusyButton {
                objectName: "autoDetectButton"
                Layout.fillWidth: true
                kind: "outlined"
                iconName: "auto_fix_high"
                busy: vm.detecting
                text: vm.detecting ? qsTrId("accountsDiscoveringSettings") : qsTrId("accountsAutoDetect")
                onClicked: vm.autoDiscover()
            }
            SegmentedButton {
                objectName: "protocolPicker"
                currentIndex: vm.protocol === "pop3" ? 1 : 0
                segments: [{ text: "IMAP", icon: "mail" }, { text: "POP3", icon: "download" }]
                onActivated: (index) => vm.protocol = index === 1 ? "pop3" : "imap"
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                FormField {
                    objectName: "serverField"
                    Layout.preferredWidth: 3
                    label: qsTrId("accountsServer")
                    iconName: "dns"
                    text: vm.server
                    error: vm.serverError
                    onEdited: (value) => vm.server = value
                }
                FormField {
                    objectName: "portField"
                    Layout.preferredWidth: 1
                    label: qsTrId("accountsPort")
                    text: vm.port
                    error: vm.portError
                    inputMethodHints: Qt.ImhDigitsOnly
                    onEdited: (value) => vm.port = value
                }
            }
            FormField {
                objectName: "userNameField"
                label: qsTrId("accountsUserName")
                helper: qsTrId("accountsUserNameHint")
                iconName: "person"
                text: vm.userName
                onEdited: (value) => vm.userName = value
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTrId("accountsUseSsl")
                    color: Theme.surfaceForeground
                }
                Switch {
                    objectName: "sslSwitch"
                    Accessible.name: qsTrId("accountsUseSsl")
                    checked: vm.useSsl
                    onToggled: vm.useSsl = checked
                }
            }
            FormField {
                objectName: "passwordField"
                // Microsoft's consumer mailboxes take no app password any more.
                readonly property bool appPassword: vm.preset !== "" && vm.preset !== "microsoft"
                label: appPassword ? qsTrId("accountsAppPassword") : qsTrId("accountsPassword")
                helper: appPassword ? qsTrId("accountsAppPasswordHint") : ""
                iconName: "lock"
                echoMode: TextInput.Password
                error: vm.passwordError
                onEdited: (value) => vm.password = value
            }
            BusyButton {
                objectName: "testButton"
                Layout.fillWidth: true
                kind: "outlined"
                iconName: "network_check"
                busy: vm.testing
                text: vm.testing ? qsTrId("accountsTestingConnection") : qsTrId("accountsTestConnection")
                onClicked: vm.testConnection()
            }
            Label {
                objectName: "testResult"
                visible: vm.testResult !== ""
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: vm.testResult
                color: vm.testResult.startsWith("✓") ? (Theme.dark ? "#7DDB8A" : "#1B6D2F") : Theme.error
            }
            // Why it failed, so the user knows what to change.
            Label {
                objectName: "testCause"
                visible: vm.testCause !== ""
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: vm.testCause
                color: Theme.surfaceForeground
            }
            BusyButton {
                objectName: "trustCertificateButton"
                visible: vm.canTrustCertificate
                Layout.alignment: Qt.AlignHCenter
                kind: "outlined"
                iconName: "verified_user"
                text: qsTrId("accountsTrustCertificate")
                onClicked: vm.trustCertificate()
            }
            BusyButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                iconName: "save"
                busy: vm.saving
                text: qsTrId("accountsSaveAndSelectFolders")
                onClicked: vm.save()
            }
        }
    }
}
