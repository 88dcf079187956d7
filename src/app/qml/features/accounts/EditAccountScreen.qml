import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane

// Changes one account: name, server settings, archive date, password.
PushedPage {
    id: page
    property alias accountId: vm.accountId
    readonly property alias model: vm
    objectName: "editAccountScreen"
    title: qsTrId("accountsEditTitle")
    initialFocus: nameField.input
    onBack: vm.close()

    EditAccountViewModel { id: vm }

    BusyIndicator { anchors.centerIn: parent; visible: vm.loading; running: visible }
    Label {
        objectName: "accountNotFound"
        anchors.centerIn: parent
        visible: !vm.loading && !vm.found
        textFormat: Text.PlainText
        text: qsTrId("accountsNotFound")
        color: Theme.surfaceVariantForeground
    }

    FocusScroller { flickable: scroll.contentItem }

    ScrollView {
        id: scroll
        anchors.fill: parent
        visible: !vm.loading && vm.found
        contentWidth: availableWidth
        // Nothing scrolls sideways; a hidden horizontal bar would still take the
        // clicks meant for the controls along the bottom edge.
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            width: Math.min(scroll.availableWidth - 48, 560)
            x: Math.max(24, (scroll.availableWidth - width) / 2)
            spacing: 16

            FormField {
                Layout.topMargin: 8
                label: vm.isLocal ? qsTrId("accountsAccountType") : qsTrId("accountsEmailAddress")
                iconName: vm.isLocal ? "file_download" : "mail"
                text: vm.isLocal ? qsTrId("accountsLocalImportSubtitle") : vm.email
                readOnly: true
                enabled: false
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: vm.isLocal ? qsTrId("accountsLocalImportDescription") : vm.authText
                font.pixelSize: Theme.bodySmall
                color: Theme.surfaceVariantForeground
            }
            FormField {
                id: nameField
                objectName: "displayNameField"
                label: qsTrId("accountsDisplayName")
                iconName: "badge"
                text: vm.displayName
                error: vm.nameError
                onEdited: (value) => vm.displayName = value
            }
            RowLayout {
                visible: !vm.isLocal
                Layout.fillWidth: true
                spacing: 12
                FormField {
                    objectName: "serverField"
                    Layout.preferredWidth: 3
                    label: qsTrId("accountsImapServer")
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
                visible: !vm.isLocal
                label: qsTrId("accountsUserName")
                helper: qsTrId("accountsUserNameHint")
                iconName: "person"
                text: vm.userName
                onEdited: (value) => vm.userName = value
            }
            RowLayout {
                visible: !vm.isLocal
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
            Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
            Label {
                textFormat: Text.PlainText
                text: qsTrId("accountsArchiving")
                font.pixelSize: Theme.titleSmall
                font.weight: Font.Medium
                color: Theme.surfaceForeground
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("accountsArchivingDescription")
                font.pixelSize: Theme.bodySmall
                color: Theme.surfaceVariantForeground
            }
            DateTile {
                objectName: "archiveDateTile"
                label: qsTrId("accountsArchiveBefore")
                dateText: vm.archiveDateText
                textItem.objectName: "archiveDateText"
                onClicked: vm.pickArchiveDate()
            }
            ColumnLayout {
                visible: !vm.isLocal && vm.isOAuth
                Layout.fillWidth: true
                spacing: 8
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                Label {
                    textFormat: Text.PlainText
                    text: qsTrId("accountsLogin")
                    font.pixelSize: Theme.titleSmall
                    font.weight: Font.Medium
                    color: Theme.surfaceForeground
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTrId("accountsOAuthRenewHint")
                    font.pixelSize: Theme.bodySmall
                    color: Theme.surfaceVariantForeground
                }
                Label {
                    objectName: "signInWaiting"
                    visible: vm.signingIn
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTrId("accountsSignInWaiting")
                    color: Theme.surfaceVariantForeground
                }
                RowLayout {
                    spacing: 8
                    BusyButton {
                        objectName: "reauthenticateButton"
                        iconName: "login"
                        busy: vm.signingIn
                        text: App.catalogue.format(qsTrId("accountsReauthenticateWith"), ["OAuth2"])
                        onClicked: vm.reauthenticate()
                    }
                    BusyButton {
                        objectName: "cancelSignInButton"
                        visible: vm.signingIn
                        kind: "text"
                        text: qsTrId("commonCancel")
                        onClicked: vm.cancelSignIn()
                    }
                }
            }
            ColumnLayout {
                visible: !vm.isLocal && !vm.isOAuth
                Layout.fillWidth: true
                spacing: 8
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                Label {
                    textFormat: Text.PlainText
                    text: qsTrId("accountsChangePassword")
                    font.pixelSize: Theme.titleSmall
                    font.weight: Font.Medium
                    color: Theme.surfaceForeground
                }
                FormField {
                    objectName: "newPasswordField"
                    label: qsTrId("accountsNewPassword")
                    iconName: "lock"
                    echoMode: TextInput.Password
                    onEdited: (value) => vm.newPassword = value
                }
            }
            BusyButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                iconName: "save"
                text: qsTrId("commonSave")
                busy: vm.saving
                onClicked: vm.save()
            }
        }
    }
}
