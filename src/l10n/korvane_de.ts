<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="accountsAccountType">
        <source>Account type</source>
        <translation>Kontotyp</translation>
    </message>
    <message id="accountsAddLocalImportBody">
        <source>Create a local account only for EML imports without server access.</source>
        <translation>Lokales Konto nur für EML-Importe ohne Serverzugriff anlegen.</translation>
    </message>
    <message id="accountsAddLocalImportDialogBody">
        <source>This account is only used for local file imports. No server access or synchronization is required.</source>
        <translation>Dieses Konto wird nur für den Import lokaler Dateien verwendet. Serverzugriff oder Synchronisierung ist nicht erforderlich.</translation>
    </message>
    <message id="accountsAddLocalImportTitle">
        <source>Add import account</source>
        <translation>Importkonto hinzufügen</translation>
    </message>
    <message id="accountsAddRemoteBody">
        <source>Set up an IMAP, POP3, or OAuth account for server synchronization.</source>
        <translation>Richte ein IMAP-, POP3- oder OAuth-Konto für die Synchronisierung mit dem Server ein.</translation>
    </message>
    <message id="accountsAddRemoteTitle">
        <source>Add email account</source>
        <translation>E-Mail-Konto hinzufügen</translation>
    </message>
    <message id="accountsAddTitle">
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message id="accountsAppPassword">
        <source>App password</source>
        <translation>App-Passwort</translation>
    </message>
    <message id="accountsAppPasswordHint">
        <source>Use the app password from your provider</source>
        <translation>Verwende das App-Passwort deines Anbieters</translation>
    </message>
    <message id="accountsAppleIdHint">
        <source>iCloud Mail requires an app-specific password. Create one on the Apple Account page under Sign-In and Security → App-Specific Passwords.</source>
        <translation>iCloud Mail erfordert ein app-spezifisches Passwort. Erstelle es auf der Seite „Apple Account“ unter „Anmeldung und Sicherheit“ → „App-spezifische Passwörter“.</translation>
    </message>
    <message id="accountsArchiveBefore">
        <source>Archive before</source>
        <translation>Archivieren vor</translation>
    </message>
    <message id="accountsArchiveBeforeHelp">
        <source>Archive before this date</source>
        <translation>Vor diesem Datum archivieren</translation>
    </message>
    <message id="accountsArchiving">
        <source>Archiving</source>
        <translation>Archivierung</translation>
    </message>
    <message id="accountsArchivingDescription">
        <source>Emails BEFORE this date are downloaded during synchronization.</source>
        <translation>E-Mails VOR diesem Datum werden bei der Synchronisierung heruntergeladen.</translation>
    </message>
    <message id="accountsAuthLabel">
        <source>Auth: %1</source>
        <extracomment>%1 = method</extracomment>
        <translation>Authentifizierung: %1</translation>
    </message>
    <message id="accountsAutoDetect">
        <source>Auto-detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message id="accountsChangePassword">
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="accountsConnectionFailed">
        <source>✗ Connection failed</source>
        <translation>✗ Verbindung fehlgeschlagen</translation>
    </message>
    <message id="accountsConnectionSuccess">
        <source>✓ Connection successful!</source>
        <translation>✓ Verbindung erfolgreich!</translation>
    </message>
    <message id="accountsDeleteBody">
        <source>Do you really want to delete the account "%1" (%2) and all archived emails?</source>
        <extracomment>%1 = name, %2 = email</extracomment>
        <translation>Möchtest du das Konto „%1“ (%2) und alle archivierten E-Mails wirklich löschen?</translation>
    </message>
    <message id="accountsDeleteChoiceHint">
        <source>Choose whether to keep or delete the archived emails in the database.</source>
        <translation>Wähle, ob die archivierten E-Mails in der Datenbank behalten oder gelöscht werden sollen.</translation>
    </message>
    <message id="accountsDeleteError">
        <source>Error while deleting: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fehler beim Löschen: %1</translation>
    </message>
    <message id="accountsDeleteKeepEmails">
        <source>Keep emails</source>
        <translation>E-Mails behalten</translation>
    </message>
    <message id="accountsDeleteTitle">
        <source>Delete account?</source>
        <translation>Konto löschen?</translation>
    </message>
    <message id="accountsDeleteWithEmails">
        <source>Delete with emails</source>
        <translation>Mit E-Mails löschen</translation>
    </message>
    <message id="accountsDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = name</extracomment>
        <translation>„%1“ gelöscht</translation>
    </message>
    <message id="accountsDiscoveringSettings">
        <source>Detecting settings...</source>
        <translation>Einstellungen werden erkannt...</translation>
    </message>
    <message id="accountsDisplayName">
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message id="accountsDuplicateEmail">
        <source>An account with the address %1 already exists.</source>
        <extracomment>%1 = email</extracomment>
        <translation>Ein Konto mit der Adresse %1 ist bereits vorhanden.</translation>
    </message>
    <message id="accountsEditTitle">
        <source>Edit account</source>
        <translation>Konto bearbeiten</translation>
    </message>
    <message id="accountsEmailAddress">
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message id="accountsEmptyBody">
        <source>Add an email account to get started.</source>
        <translation>Füge ein E-Mail-Konto hinzu, um loszulegen.</translation>
    </message>
    <message id="accountsEmptyTitle">
        <source>No accounts yet</source>
        <translation>Noch keine Konten</translation>
    </message>
    <message id="accountsEnterName">
        <source>Enter a name</source>
        <translation>Name eingeben</translation>
    </message>
    <message id="accountsEnterPassword">
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message id="accountsEnterPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="accountsEnterServer">
        <source>Enter server</source>
        <translation>Server eingeben</translation>
    </message>
    <message id="accountsFolderFetchFailed">
        <source>Account saved, but folder retrieval failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Konto gespeichert, aber die Ordner konnten nicht abgerufen werden: %1</translation>
    </message>
    <message id="accountsGmailAppPasswordHint">
        <source>Gmail requires an App Password. First enable 2-factor authentication in your Google account, then create an App Password and use it here as the password.</source>
        <translation>Gmail erfordert ein App-Passwort. Aktiviere zuerst die Zwei-Faktor-Authentifizierung in deinem Google-Konto, erstelle dann ein App-Passwort und verwende es hier als Passwort.</translation>
    </message>
    <message id="accountsImapServer">
        <source>IMAP server</source>
        <translation>IMAP-Server</translation>
    </message>
    <message id="accountsImportCurrentFile">
        <source>Current: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Aktuell: %1</translation>
    </message>
    <message id="accountsImportEml">
        <source>Import EML</source>
        <translation>EML importieren</translation>
    </message>
    <message id="accountsImportError">
        <source>EML import failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>EML-Import fehlgeschlagen: %1</translation>
    </message>
    <message id="accountsImportInProgressBody">
        <source>The selected files are being imported into the "%1" folder.</source>
        <extracomment>%1 = folder called with "EML-Import"</extracomment>
        <translation>Die ausgewählten Dateien werden in den Ordner „%1“ importiert.</translation>
    </message>
    <message id="accountsImportInProgressTitle">
        <source>EML import in progress</source>
        <translation>EML-Import läuft</translation>
    </message>
    <message id="accountsImportPickFiles">
        <source>Select EML files</source>
        <translation>EML-Dateien auswählen</translation>
    </message>
    <message id="accountsImportProgress">
        <source>Processed %1 of %2 files</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 von %2 Dateien verarbeitet</translation>
    </message>
    <message id="accountsImportSuccess">
        <source>Import finished: %1 imported, %2 skipped, %3 failed. Folder: %4.</source>
        <extracomment>%1 = imported, %2 = skipped, %3 = failed, %4 = folder called with "EML-Import"</extracomment>
        <translation>Import abgeschlossen: %1 importiert, %2 übersprungen, %3 fehlgeschlagen. Ordner: %4.</translation>
    </message>
    <message id="accountsLastSync">
        <source>Last sync: %1</source>
        <extracomment>%1 = date</extracomment>
        <translation>Letzte Synchronisierung: %1</translation>
    </message>
    <message id="accountsLoadError">
        <source>Error while loading: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fehler beim Laden: %1</translation>
    </message>
    <message id="accountsLocalImportCreated">
        <source>Import account created</source>
        <translation>Importkonto erstellt</translation>
    </message>
    <message id="accountsLocalImportDescription">
        <source>This account is used exclusively for the local import of EML files.</source>
        <translation>Dieses Konto wird ausschließlich für den lokalen Import von EML-Dateien verwendet.</translation>
    </message>
    <message id="accountsLocalImportSubtitle">
        <source>Local email import only</source>
        <translation>Nur lokaler E-Mail-Import</translation>
    </message>
    <message id="accountsLogin">
        <source>Sign-in</source>
        <translation>Anmeldung</translation>
    </message>
    <message id="accountsManageFolders">
        <source>Manage folders</source>
        <translation>Ordner verwalten</translation>
    </message>
    <message id="accountsMicrosoftAppPasswordHint">
        <source>Outlook.com, Hotmail, Live and MSN mailboxes no longer accept passwords for IMAP: they need a sign-in with Microsoft in the browser. Work or school mailboxes may still accept your organisation's password.</source>
        <translation>Postfächer bei Outlook.com, Hotmail, Live und MSN nehmen für IMAP keine Passwörter mehr an: Sie brauchen eine Anmeldung bei Microsoft im Browser. Geschäfts- oder Schulpostfächer nehmen eventuell noch das Passwort deiner Organisation an.</translation>
    </message>
    <message id="accountsMicrosoftOpenSecurity">
        <source>Open Microsoft Security page</source>
        <translation>Microsoft-Sicherheitsseite öffnen</translation>
    </message>
    <message id="accountsNewPassword">
        <source>New password (leave empty to keep unchanged)</source>
        <translation>Neues Passwort (leer lassen, um es beizubehalten)</translation>
    </message>
    <message id="accountsNoArchiveDate">
        <source>No date set (all emails)</source>
        <translation>Kein Datum festgelegt (alle E-Mails)</translation>
    </message>
    <message id="accountsNotFound">
        <source>Account not found</source>
        <translation>Konto nicht gefunden</translation>
    </message>
    <message id="accountsOAuthProviderUnknown">
        <source>OAuth provider could not be detected.</source>
        <translation>OAuth-Anbieter konnte nicht erkannt werden.</translation>
    </message>
    <message id="accountsOAuthRenewHint">
        <source>After a fresh install or after a longer time, OAuth2 tokens may need to be renewed.</source>
        <translation>Nach einer Neuinstallation oder nach längerer Zeit müssen OAuth2-Tokens eventuell erneuert werden.</translation>
    </message>
    <message id="accountsPassword">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="accountsReauthenticateWith">
        <source>Sign in again with %1</source>
        <extracomment>%1 = provider called with "OAuth2"</extracomment>
        <translation>Erneut mit %1 anmelden</translation>
    </message>
    <message id="accountsSaveAndSelectFolders">
        <source>Save &amp; select folders</source>
        <translation>Speichern &amp; Ordner auswählen</translation>
    </message>
    <message id="accountsSaveError">
        <source>Error while saving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fehler beim Speichern: %1</translation>
    </message>
    <message id="accountsServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="accountsSync">
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message id="accountsSyncHint">
        <source>You can start archiving again at any time using the sync icon (🔄).</source>
        <translation>Über das Sync-Symbol (🔄) kannst du die Archivierung jederzeit erneut starten.</translation>
    </message>
    <message id="accountsTestConnection">
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message id="accountsTestingConnection">
        <source>Testing connection...</source>
        <translation>Verbindung wird getestet...</translation>
    </message>
    <message id="accountsTitle">
        <source>Email accounts</source>
        <translation>E-Mail-Konten</translation>
    </message>
    <message id="accountsUpdated">
        <source>Account updated</source>
        <translation>Konto aktualisiert</translation>
    </message>
    <message id="accountsUseSsl">
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS verwenden</translation>
    </message>
    <message id="accountsValidEmail">
        <source>Enter a valid email address</source>
        <translation>Gib eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message id="accountsWaitingForBrowserLogin">
        <source>Waiting for sign-in in browser...</source>
        <translation>Warte auf Anmeldung im Browser...</translation>
    </message>
    <message id="accountsYahooHint">
        <source>Yahoo Mail requires an app password for third-party apps.</source>
        <translation>Yahoo Mail erfordert für Apps von Drittanbietern ein App-Passwort.</translation>
    </message>
    <message id="accountsYahooOpenSecurity">
        <source>Create App Password</source>
        <translation>App-Passwort erstellen</translation>
    </message>
    <message id="accountsAddAction">
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message id="accountsPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="accountsGmailOpenAppPasswords">
        <source>Create App Password</source>
        <translation>App-Passwort erstellen</translation>
    </message>
    <message id="appTitle">
        <source>Korvane</source>
        <translation>Korvane</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="commonErrorWithDetails">
        <source>Error: %1</source>
        <extracomment>%1 = details</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message id="commonLoading">
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message id="commonNext">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="commonNoSubject">
        <source>(No subject)</source>
        <translation>(Kein Betreff)</translation>
    </message>
    <message id="commonPleaseWait">
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message id="commonSave">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="commonClear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="emailAttachmentMatches">
        <source>Matches the search</source>
        <translation>Passt zur Suche</translation>
    </message>
    <message id="emailAttachments">
        <source>Attachments (%1)</source>
        <extracomment>%1 = count</extracomment>
        <translation>Anhänge (%1)</translation>
    </message>
    <message id="emailCc">
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message id="emailDate">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="emailDeleteBody">
        <source>Should "%1" be permanently deleted from the archive?</source>
        <extracomment>%1 = subject</extracomment>
        <translation>Soll „%1“ endgültig aus dem Archiv gelöscht werden?</translation>
    </message>
    <message id="emailDeleteTitle">
        <source>Delete email?</source>
        <translation>E-Mail löschen?</translation>
    </message>
    <message id="emailDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = subject</extracomment>
        <translation>„%1“ gelöscht</translation>
    </message>
    <message id="emailDetailTitle">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="emailFileNotFound">
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message id="emailFrom">
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message id="emailNoContent">
        <source>(No content)</source>
        <translation>(Kein Inhalt)</translation>
    </message>
    <message id="emailTo">
        <source>To</source>
        <translation>An</translation>
    </message>
    <message id="exportAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="exportAsEml">
        <source>As .eml</source>
        <translation>Als .eml</translation>
    </message>
    <message id="exportAsMbox">
        <source>As .mbox</source>
        <translation>Als .mbox</translation>
    </message>
    <message id="exportDescription">
        <source>Export archived emails as .eml or .mbox files.</source>
        <translation>Archivierte E-Mails als .eml- oder .mbox-Dateien exportieren.</translation>
    </message>
    <message id="exportError">
        <source>Export failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message id="exportFolder">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="exportNoAccounts">
        <source>No accounts available.</source>
        <translation>Keine Konten vorhanden.</translation>
    </message>
    <message id="exportPickFolder">
        <source>Choose destination folder for export</source>
        <translation>Zielordner für den Export auswählen</translation>
    </message>
    <message id="exportProgress">
        <source>%1 / %2 emails exported</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 E-Mails exportiert</translation>
    </message>
    <message id="exportSelectFolder">
        <source>Select folder to export</source>
        <translation>Zu exportierenden Ordner auswählen</translation>
    </message>
    <message id="exportSingleTooltip">
        <source>Export as .eml</source>
        <translation>Als .eml exportieren</translation>
    </message>
    <message id="exportStart">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="exportSuccess">
        <source>%1 email(s) exported to:
%2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 E-Mail(s) exportiert nach:
%2</translation>
    </message>
    <message id="exportSkipped">
        <source>%1 email(s) could not be written and were skipped.</source>
        <extracomment>%1 = count of emails whose files could not be created; shown below the export success text</extracomment>
        <translation>%1 E-Mail(s) konnten nicht geschrieben werden und wurden übersprungen.</translation>
    </message>
    <message id="exportTitle">
        <source>Email export</source>
        <translation>E-Mail-Export</translation>
    </message>
    <message id="folderSelectionArchiveBeforeBody">
        <source>All emails BEFORE this date will be downloaded and archived. Newer emails remain in the mailbox.</source>
        <translation>Alle E-Mails VOR diesem Datum werden heruntergeladen und archiviert. Neuere E-Mails bleiben im Postfach.</translation>
    </message>
    <message id="folderSelectionArchiveBeforeTitle">
        <source>Archive emails before:</source>
        <translation>E-Mails archivieren vor:</translation>
    </message>
    <message id="folderSelectionBody">
        <source>Select the IMAP folders that should be archived:</source>
        <translation>Wähle die IMAP-Ordner aus, die archiviert werden sollen:</translation>
    </message>
    <message id="folderSelectionEmpty">
        <source>No folders found.</source>
        <translation>Keine Ordner gefunden.</translation>
    </message>
    <message id="folderSelectionFolderStats">
        <source>%1 messages • %2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 Nachrichten • %2</translation>
    </message>
    <message id="folderSelectionRefresh">
        <source>Refresh folders from server</source>
        <translation>Ordner vom Server aktualisieren</translation>
    </message>
    <message id="folderSelectionRefreshError">
        <source>Could not load folders: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Ordner konnten nicht geladen werden: %1</translation>
    </message>
    <message id="folderSelectionRefreshSuccess">
        <source>%1 folders loaded from server</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 Ordner vom Server geladen</translation>
    </message>
    <message id="folderSelectionSave">
        <source>Save selection</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message id="folderSelectionSaved">
        <source>Settings saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message id="folderSelectionSelectAll">
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="folderSelectionSelectNone">
        <source>Select none</source>
        <translation>Keine auswählen</translation>
    </message>
    <message id="folderSelectionTitle">
        <source>Select folders</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message id="importPause">
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message id="importResume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="mailboxAddAccountFirst">
        <source>Add an account and synchronize first.</source>
        <translation>Füge zuerst ein Konto hinzu und synchronisiere es.</translation>
    </message>
    <message id="mailboxChooseFolder">
        <source>Choose a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message id="mailboxDeleteSelectedBody">
        <source>%1 selected email(s) will be permanently deleted from this folder.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 ausgewählte E-Mail(s) werden endgültig aus diesem Ordner gelöscht.</translation>
    </message>
    <message id="mailboxDeleteSelectedTitle">
        <source>Delete selected emails?</source>
        <translation>Ausgewählte E-Mails löschen?</translation>
    </message>
    <message id="mailboxDeletedSelected">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 E-Mail(s) gelöscht.</translation>
    </message>
    <message id="mailboxDeselectAll">
        <source>Clear selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message id="mailboxEmailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 E-Mails</translation>
    </message>
    <message id="mailboxNoEmails">
        <source>No emails</source>
        <translation>Keine E-Mails</translation>
    </message>
    <message id="mailboxNoEmailsInFolder">
        <source>No emails in this folder</source>
        <translation>Keine E-Mails in diesem Ordner</translation>
    </message>
    <message id="mailboxNoFoldersSyncFirst">
        <source>No folders, please synchronize first</source>
        <translation>Keine Ordner, bitte zuerst synchronisieren</translation>
    </message>
    <message id="mailboxSelectAll">
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="mailboxSelectEmails">
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message id="mailboxSelectedCount">
        <source>%1 of %2 emails selected</source>
        <extracomment>%1 = selected, %2 = total</extracomment>
        <translation>%1 von %2 E-Mails ausgewählt</translation>
    </message>
    <message id="mailboxDeleteSelected">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="mailboxAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="mailboxFolder">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="navigationAccounts">
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message id="navigationMailbox">
        <source>Mailbox</source>
        <translation>Postfach</translation>
    </message>
    <message id="navigationSearch">
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message id="navigationShowOnboarding">
        <source>Show introduction</source>
        <translation>Einführung anzeigen</translation>
    </message>
    <message id="navigationSettings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="onboardingAutoBackupBody">
        <source>Choose a location that is automatically backed up, for example a cloud folder (iCloud, Dropbox, OneDrive) or a NAS drive.</source>
        <translation>Wähle einen Speicherort, der automatisch gesichert wird, zum Beispiel einen Cloud-Ordner (iCloud, Dropbox, OneDrive) oder ein NAS-Laufwerk.</translation>
    </message>
    <message id="onboardingAutoBackupTitle">
        <source>Automatically backed up</source>
        <translation>Automatisch gesichert</translation>
    </message>
    <message id="onboardingChooseStorageAction">
        <source>Choose storage location</source>
        <translation>Speicherort auswählen</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsBody">
        <source>Two things are stored at the selected location:
• An SQLite database with all email contents
• An "attachments" folder with file attachments</source>
        <translation>Am ausgewählten Speicherort werden zwei Dinge abgelegt:
• Eine SQLite-Datenbank mit allen E-Mail-Inhalten
• Ein Ordner „attachments“ mit den Dateianhängen</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsTitle">
        <source>Database &amp; attachments</source>
        <translation>Datenbank &amp; Anhänge</translation>
    </message>
    <message id="onboardingDefaultStorageHint">
        <source>The default storage location is in the Documents folder.</source>
        <translation>Der Standard-Speicherort befindet sich im Ordner „Dokumente“.</translation>
    </message>
    <message id="onboardingDoneBody">
        <source>You can change the storage location at any time in Settings.</source>
        <translation>Den Speicherort kannst du jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message id="onboardingDoneTitle">
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message id="onboardingKeepTogetherBody">
        <source>The database and attachments folder can be moved, but they must always remain in the same folder so everything continues to work correctly.</source>
        <translation>Die Datenbank und der Ordner mit den Anhängen können verschoben werden, müssen aber immer zusammen im selben Ordner liegen, damit weiterhin alles richtig funktioniert.</translation>
    </message>
    <message id="onboardingKeepTogetherTitle">
        <source>Always together</source>
        <translation>Immer zusammen</translation>
    </message>
    <message id="onboardingPickStorageBody">
        <source>Now choose the folder in which your email archive will be stored.</source>
        <translation>Wähle jetzt den Ordner, in dem dein E-Mail-Archiv gespeichert werden soll.</translation>
    </message>
    <message id="onboardingPickStorageTitle">
        <source>Choose storage location</source>
        <translation>Speicherort auswählen</translation>
    </message>
    <message id="onboardingStorageTitle">
        <source>The right storage location</source>
        <translation>Der richtige Speicherort</translation>
    </message>
    <message id="onboardingTip">
        <source>Tip: Do not choose an internal app folder, because you will not have easy access to backups there.</source>
        <translation>Tipp: Wähle keinen internen App-Ordner, da du dort nicht einfach auf Sicherungen zugreifen kannst.</translation>
    </message>
    <message id="onboardingUseDefaultStorageAction">
        <source>Use default storage location</source>
        <translation>Standard-Speicherort verwenden</translation>
    </message>
    <message id="onboardingWelcomeBody">
        <source>Korvane stores your emails permanently and searchable on your own storage, independent of your email provider.

In the next step, you will choose the storage location. Please read the following notes carefully.</source>
        <translation>Korvane speichert deine E-Mails dauerhaft und durchsuchbar auf deinem eigenen Speicher, unabhängig von deinem E-Mail-Anbieter.

Im nächsten Schritt wählst du den Speicherort aus. Bitte lies die folgenden Hinweise sorgfältig durch.</translation>
    </message>
    <message id="onboardingWelcomeTitle">
        <source>Welcome to Korvane</source>
        <translation>Willkommen bei Korvane</translation>
    </message>
    <message id="recoveryChooseNewStorageDialog">
        <source>Choose new storage location</source>
        <translation>Neuen Speicherort auswählen</translation>
    </message>
    <message id="recoveryCreateNewArchive">
        <source>Create new archive</source>
        <translation>Neues Archiv anlegen</translation>
    </message>
    <message id="recoveryExternalDriveHint">
        <source>Is the database on an external drive?
Make sure it is connected and select the folder again.</source>
        <translation>Liegt die Datenbank auf einem externen Laufwerk?
Stelle sicher, dass es angeschlossen ist, und wähle den Ordner erneut aus.</translation>
    </message>
    <message id="recoveryOpenFailedBody">
        <source>The folder exists, but the archive in it cannot be opened:</source>
        <translation>Der Ordner ist vorhanden, aber das Archiv darin lässt sich nicht öffnen:</translation>
    </message>
    <message id="recoveryOpenFailedHint">
        <source>The database file may be damaged or may not be a Korvane archive. Select another folder or create a new archive; the file is left as it is.</source>
        <translation>Die Datenbankdatei ist möglicherweise beschädigt oder kein Korvane-Archiv. Wähle einen anderen Ordner oder lege ein neues Archiv an; die Datei bleibt unverändert.</translation>
    </message>
    <message id="recoveryOpenFailedTitle">
        <source>Archive cannot be opened</source>
        <translation>Archiv lässt sich nicht öffnen</translation>
    </message>
    <message id="recoveryRetry">
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message id="recoverySavedPathUnavailable">
        <source>The saved path is no longer accessible:</source>
        <translation>Der gespeicherte Pfad ist nicht mehr erreichbar:</translation>
    </message>
    <message id="recoverySelectExistingDatabase">
        <source>Select existing database</source>
        <translation>Vorhandene Datenbank auswählen</translation>
    </message>
    <message id="recoverySelectExistingDatabaseDialog">
        <source>Select folder with existing database</source>
        <translation>Ordner mit vorhandener Datenbank auswählen</translation>
    </message>
    <message id="recoveryTechnicalDetails">
        <source>Technical details</source>
        <translation>Technische Details</translation>
    </message>
    <message id="recoveryTitle">
        <source>Database not found</source>
        <translation>Datenbank nicht gefunden</translation>
    </message>
    <message id="searchAllAccounts">
        <source>All accounts</source>
        <translation>Alle Konten</translation>
    </message>
    <message id="searchArchiveBody">
        <source>Search by subject, sender, or content</source>
        <translation>Suche nach Betreff, Absender oder Inhalt</translation>
    </message>
    <message id="searchArchiveTitle">
        <source>Search your archive</source>
        <translation>Durchsuche dein Archiv</translation>
    </message>
    <message id="searchFilterApply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="searchFilterClearAll">
        <source>Clear filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message id="searchFilterFrom">
        <source>From date</source>
        <translation>Ab Datum</translation>
    </message>
    <message id="searchFilterFromDay">
        <source>From %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Ab %1</translation>
    </message>
    <message id="searchFilterHasAttachment">
        <source>Has attachment</source>
        <translation>Mit Anhang</translation>
    </message>
    <message id="searchFilterPlace">
        <source>Account or folder</source>
        <translation>Konto oder Ordner</translation>
    </message>
    <message id="searchFilterRemove">
        <source>Remove filter: %1</source>
        <extracomment>%1 = the filter, e.g. "From 1.1.2023"</extracomment>
        <translation>Filter entfernen: %1</translation>
    </message>
    <message id="searchFilterSender">
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message id="searchFilterSenderHint">
        <source>Address or name of the sender</source>
        <translation>Adresse oder Name des Absenders</translation>
    </message>
    <message id="searchFilterTo">
        <source>To date</source>
        <translation>Bis Datum</translation>
    </message>
    <message id="searchFilterToDay">
        <source>To %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Bis %1</translation>
    </message>
    <message id="searchFoundIn">
        <source>in %1</source>
        <extracomment>%1 = the attachment's file name</extracomment>
        <translation>in %1</translation>
    </message>
    <message id="searchHint">
        <source>Search emails...</source>
        <translation>E-Mails durchsuchen...</translation>
    </message>
    <message id="searchNoResults">
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message id="searchResultsCount">
        <source>%1 result%2</source>
        <extracomment>%1 = count, %2 = suffix</extracomment>
        <translation>%1 Ergebnis%2</translation>
    </message>
    <message id="searchSortDateAsc">
        <source>Date (oldest first)</source>
        <translation>Datum (älteste zuerst)</translation>
    </message>
    <message id="searchSortDateDesc">
        <source>Date (newest first)</source>
        <translation>Datum (neueste zuerst)</translation>
    </message>
    <message id="searchSortRelevance">
        <source>Relevance</source>
        <translation>Relevanz</translation>
    </message>
    <message id="searchSortSender">
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message id="searchSortSubject">
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message id="settingsAbout">
        <source>About Korvane</source>
        <translation>Über Korvane</translation>
    </message>
    <message id="settingsAboutDescription">
        <source>Archives emails locally in an SQLite database with full-text search. Supports retention obligations and reduces mailbox load.</source>
        <translation>Archiviert E-Mails lokal in einer SQLite-Datenbank mit Volltextsuche. Unterstützt bei Aufbewahrungspflichten und entlastet das Postfach.</translation>
    </message>
    <message id="settingsAccountEmails">
        <source>%1: %2 emails</source>
        <extracomment>%1 = name, %2 = count</extracomment>
        <translation>%1: %2 E-Mails</translation>
    </message>
    <message id="settingsAccountsCount">
        <source>Accounts: %1</source>
        <extracomment>%1 = count</extracomment>
        <translation>Konten: %1</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message id="settingsAttachmentIndexing">
        <source>Search inside attachments</source>
        <translation>In Anhängen suchen</translation>
    </message>
    <message id="settingsAttachmentIndexingDescription">
        <source>Reads the text of PDF, Word, Excel, PowerPoint, OpenDocument, RTF and text files and of attached emails in the background. Turn off to pause; it continues where it stopped.</source>
        <translation>Liest im Hintergrund den Text von PDF-, Word-, Excel-, PowerPoint-, OpenDocument-, RTF- und Textdateien sowie angehängter E-Mails. Ausschalten pausiert; es geht später dort weiter.</translation>
    </message>
    <message id="settingsAttachmentsIndexed">
        <source>Attachments indexed: %1 of %2</source>
        <extracomment>%1 = attachments read, %2 = all attachments</extracomment>
        <translation>Anhänge indiziert: %1 von %2</translation>
    </message>
    <message id="settingsAutoTrashTimer">
        <source>Auto trash timer</source>
        <translation>Automatischer Papierkorb-Timer</translation>
    </message>
    <message id="settingsAutoTrashTimerDescription">
        <source>Automatically move to trash after each batch after 10 seconds and continue.</source>
        <translation>Nach jedem Paket automatisch nach 10 Sekunden in den Papierkorb verschieben und fortfahren.</translation>
    </message>
    <message id="settingsBatchSize">
        <source>Fetch size per batch</source>
        <translation>Abrufgröße pro Paket</translation>
    </message>
    <message id="settingsChangeStorage">
        <source>Change storage location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message id="settingsConnectionHint">
        <source>A stable internet connection is recommended for retrieval. Retrieving and deleting in smaller batches (1,000) is safer and uses less memory.</source>
        <translation>Für den Abruf wird eine stabile Internetverbindung empfohlen. Abrufen und Löschen in kleineren Paketen (1.000) ist sicherer und benötigt weniger Arbeitsspeicher.</translation>
    </message>
    <message id="settingsContactSupport">
        <source>Contact support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message id="settingsDatabaseUnavailable">
        <source>Database not available</source>
        <translation>Datenbank nicht verfügbar</translation>
    </message>
    <message id="settingsDeletePermanentlyAction">
        <source>Delete permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message id="settingsDeletePermanentlyBody">
        <source>%1 email(s) older than %2 years will be deleted permanently.

Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <extracomment>%1 = count, %2 = years</extracomment>
        <translation>%1 E-Mail(s), die älter als %2 Jahre sind, werden endgültig gelöscht.

Bitte beachte die geltenden Aufbewahrungspflichten. Frag im Zweifel deinen Steuerberater oder Anwalt.</translation>
    </message>
    <message id="settingsDeletePermanentlyTitle">
        <source>Delete emails permanently?</source>
        <translation>E-Mails endgültig löschen?</translation>
    </message>
    <message id="settingsDeletedEmails">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 E-Mail(s) gelöscht.</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settingsNoEmailsInRange">
        <source>No emails found in this period.</source>
        <translation>In diesem Zeitraum wurden keine E-Mails gefunden.</translation>
    </message>
    <message id="settingsOlderThanYears">
        <source>Older than %1 years</source>
        <extracomment>%1 = years</extracomment>
        <translation>Älter als %1 Jahre</translation>
    </message>
    <message id="settingsPickStorageDialog">
        <source>Choose the storage location for your email archive</source>
        <translation>Speicherort für dein E-Mail-Archiv auswählen</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="settingsRetention">
        <source>Data cleanup</source>
        <translation>Datenbereinigung</translation>
    </message>
    <message id="settingsRetentionLegalHint">
        <source>Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <translation>Bitte beachte die geltenden Aufbewahrungspflichten. Frag im Zweifel deinen Steuerberater oder Anwalt.</translation>
    </message>
    <message id="settingsStorage">
        <source>Storage location</source>
        <translation>Speicherort</translation>
    </message>
    <message id="settingsStorageDescription">
        <source>The database and attachments are stored here. Choose a network or cloud folder for access across locations.</source>
        <translation>Hier werden die Datenbank und die Anhänge gespeichert. Wähle einen Netzwerk- oder Cloud-Ordner, um standortübergreifend darauf zuzugreifen.</translation>
    </message>
    <message id="settingsStorageNotSet">
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message id="settingsStorageStats">
        <source>Storage statistics</source>
        <translation>Speicherstatistik</translation>
    </message>
    <message id="settingsTerms">
        <source>Terms of use (EULA)</source>
        <translation>Nutzungsbedingungen (EULA)</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="settingsVersion">
        <source>Version %1</source>
        <extracomment>%1 = version called with "1.0.7"</extracomment>
        <translation>Version %1</translation>
    </message>
    <message id="settingsArchiving">
        <source>Archiving</source>
        <translation>Archivierung</translation>
    </message>
    <message id="settingsLanguageSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="storageMigrationBody">
        <source>Would you like to copy the database and attachments folder to the new location?</source>
        <translation>Möchtest du die Datenbank und den Ordner mit den Anhängen an den neuen Speicherort kopieren?</translation>
    </message>
    <message id="storageMigrationCopy">
        <source>Copy &amp; Move</source>
        <translation>Kopieren &amp; verschieben</translation>
    </message>
    <message id="storageMigrationError">
        <source>Error copying files: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fehler beim Kopieren der Dateien: %1</translation>
    </message>
    <message id="storageMigrationPathOnly">
        <source>Change path only</source>
        <translation>Nur Pfad ändern</translation>
    </message>
    <message id="storageMigrationProgress">
        <source>Copying data…</source>
        <translation>Daten werden kopiert…</translation>
    </message>
    <message id="storageMigrationProgressDetail">
        <source>Copying: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Wird kopiert: %1</translation>
    </message>
    <message id="storageMigrationSuccess">
        <source>%1 files copied successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 Dateien erfolgreich kopiert.</translation>
    </message>
    <message id="storageMigrationTitle">
        <source>Move data?</source>
        <translation>Daten verschieben?</translation>
    </message>
    <message id="syncArchivedDone">
        <source>%1 emails archived successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 E-Mails erfolgreich archiviert.</translation>
    </message>
    <message id="syncBatchCompleted">
        <source>Batch %1 / %2 completed</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Paket %1 / %2 abgeschlossen</translation>
    </message>
    <message id="syncBatchDownloadInfo">
        <source>Emails will be downloaded in batches of %1.
No progress is lost if the process is interrupted.</source>
        <extracomment>%1 = batchSize</extracomment>
        <translation>E-Mails werden in Paketen zu je %1 heruntergeladen.
Bei einer Unterbrechung geht kein Fortschritt verloren.</translation>
    </message>
    <message id="syncBatchLoadedSummary">
        <source>%1 emails from "%2" loaded.
Total: %3 / %4 archived.</source>
        <extracomment>%1 = count, %2 = folder, %3 = archived, %4 = total</extracomment>
        <translation>%1 E-Mails aus „%2“ geladen.
Gesamt: %3 / %4 archiviert.</translation>
    </message>
    <message id="syncBatchProgress">
        <source>Batch %1 / %2</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Paket %1 / %2</translation>
    </message>
    <message id="syncCancelArchiveCountdown">
        <source>Cancel archiving (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Archivierung abbrechen (%1)</translation>
    </message>
    <message id="syncConnectionError">
        <source>Connection error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Verbindungsfehler: %1</translation>
    </message>
    <message id="syncCountCappedInfo">
        <source>More than 10,000 emails found. All %1 emails will be downloaded and archived automatically in batches.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Mehr als 10.000 E-Mails gefunden. Alle %1 E-Mails werden automatisch in Paketen heruntergeladen und archiviert.</translation>
    </message>
    <message id="syncCountingMessages">
        <source>Counting messages in %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Zähle Nachrichten in %1...</translation>
    </message>
    <message id="syncDialogTitle">
        <source>Archiving - %1</source>
        <extracomment>%1 = account</extracomment>
        <translation>Archivierung - %1</translation>
    </message>
    <message id="syncDownloadAction">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="syncDownloadError">
        <source>Download error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fehler beim Herunterladen: %1</translation>
    </message>
    <message id="syncDownloadingProgress">
        <source>%1 / %2 messages...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 Nachrichten...</translation>
    </message>
    <message id="syncFoundSummary">
        <source>A total of %1 emails were found.
Should they be downloaded and archived now?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Insgesamt wurden %1 E-Mails gefunden.
Sollen sie jetzt heruntergeladen und archiviert werden?</translation>
    </message>
    <message id="syncKeep">
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message id="syncKeepAndContinue">
        <source>Keep &amp; continue</source>
        <translation>Behalten &amp; weiter</translation>
    </message>
    <message id="syncLoadingFolder">
        <source>Loading %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Lade %1...</translation>
    </message>
    <message id="syncLoadingMoreFromFolder">
        <source>Loading more emails from %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Lade weitere E-Mails aus %1...</translation>
    </message>
    <message id="syncMailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 E-Mails</translation>
    </message>
    <message id="syncMoveBatchToTrashQuestion">
        <source>Should the %1 emails just downloaded now be moved to the trash on the server?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Sollen die soeben heruntergeladenen %1 E-Mails jetzt auf dem Server in den Papierkorb verschoben werden?</translation>
    </message>
    <message id="syncMoveError">
        <source>Error while moving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fehler beim Verschieben: %1</translation>
    </message>
    <message id="syncMovingFolderToTrash">
        <source>Moving %1 to trash...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Verschiebe %1 in den Papierkorb...</translation>
    </message>
    <message id="syncNextBatchAfterTrash">
        <source>After that, the next batch will be downloaded.</source>
        <translation>Danach wird das nächste Paket heruntergeladen.</translation>
    </message>
    <message id="syncNoCredentials">
        <source>No password/token stored. Please edit the account and save the credentials.</source>
        <translation>Kein Passwort/Token gespeichert. Bitte bearbeite das Konto und speichere die Zugangsdaten.</translation>
    </message>
    <message id="syncNoFoldersSelected">
        <source>No folders selected for synchronization.
Please select folders to archive first.</source>
        <translation>Keine Ordner für die Synchronisierung ausgewählt.
Bitte wähle zuerst die zu archivierenden Ordner aus.</translation>
    </message>
    <message id="syncOverallProgress">
        <source>Total: %1 / %2 archived, %3 moved to trash.</source>
        <extracomment>%1 = archived, %2 = total, %3 = trashed</extracomment>
        <translation>Gesamt: %1 / %2 archiviert, %3 in den Papierkorb verschoben.</translation>
    </message>
    <message id="syncResumeHint">
        <source>Progress is saved after each batch. Archiving can continue after an interruption.</source>
        <translation>Der Fortschritt wird nach jedem Paket gespeichert. Nach einer Unterbrechung kann die Archivierung fortgesetzt werden.</translation>
    </message>
    <message id="syncTrashAndContinue">
        <source>Trash &amp; continue</source>
        <translation>In Papierkorb &amp; weiter</translation>
    </message>
    <message id="syncTrashAndContinueCountdown">
        <source>Trash &amp; continue (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>In Papierkorb &amp; weiter (%1)</translation>
    </message>
    <message id="syncTrashAndDone">
        <source>Trash &amp; finish</source>
        <translation>In Papierkorb &amp; beenden</translation>
    </message>
    <message id="syncTrashDoneCountdown">
        <source>Moved to trash. Next batch starts in %1 s ...</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>In den Papierkorb verschoben. Nächstes Paket startet in %1 s ...</translation>
    </message>
    <message id="syncTrashMovedDone">
        <source>%1 emails moved to the trash!</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 E-Mails in den Papierkorb verschoben!</translation>
    </message>
    <message id="syncTrashMovedSoFar">
        <source>So far, %1 emails have been moved to the trash.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Bisher wurden %1 E-Mails in den Papierkorb verschoben.</translation>
    </message>
    <message id="syncTrashProgress">
        <source>%1 / %2 to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 in den Papierkorb...</translation>
    </message>
    <message id="syncTrashProgressLabel">
        <source>%1 / %2 moving to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 werden in den Papierkorb verschoben...</translation>
    </message>
    <message id="syncTrashRestoreHint">
        <source>The emails are now in the trash and can be restored there if needed.</source>
        <translation>Die E-Mails befinden sich jetzt im Papierkorb und können dort bei Bedarf wiederhergestellt werden.</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="accountsSignInWith">
        <source>Sign in with %1</source>
        <extracomment>%1 = provider</extracomment>
        <translation>Mit %1 anmelden</translation>
    </message>
    <message id="accountsSignInWaiting">
        <source>Waiting for the sign-in in your browser…</source>
        <translation>Warte auf die Anmeldung in deinem Browser …</translation>
    </message>
    <message id="accountsReauthenticated">
        <source>Signed in again. The new sign-in is stored.</source>
        <translation>Erneut angemeldet. Die neue Anmeldung ist gespeichert.</translation>
    </message>
    <message id="oauthBrowserDone">
        <source>Korvane has received your sign-in. You can close this tab and return to Korvane.</source>
        <translation>Korvane hat deine Anmeldung erhalten. Du kannst diesen Tab schließen und zu Korvane zurückkehren.</translation>
    </message>
    <message id="oauthCancelled">
        <source>The sign-in was cancelled. Nothing was stored.</source>
        <translation>Die Anmeldung wurde abgebrochen. Es wurde nichts gespeichert.</translation>
    </message>
    <message id="oauthTimedOut">
        <source>The browser did not return from the sign-in within 5 minutes. Nothing was stored; please try again.</source>
        <translation>Der Browser ist nicht innerhalb von 5 Minuten von der Anmeldung zurückgekehrt. Es wurde nichts gespeichert; bitte versuche es erneut.</translation>
    </message>
    <message id="oauthDenied">
        <source>The sign-in was declined: %1. Nothing was stored.</source>
        <extracomment>%1 = reason given by the provider</extracomment>
        <translation>Die Anmeldung wurde abgelehnt: %1. Es wurde nichts gespeichert.</translation>
    </message>
    <message id="oauthFailed">
        <source>The sign-in failed: %1. Nothing was stored.</source>
        <extracomment>%1 = error</extracomment>
        <translation>Die Anmeldung ist fehlgeschlagen: %1. Es wurde nichts gespeichert.</translation>
    </message>
    <message id="oauthWrongAccount">
        <source>In the browser you signed in as %1, not with this address. Nothing was stored; please sign in with the account of this address.</source>
        <extracomment>%1 = the account the browser signed in</extracomment>
        <translation>Im Browser hast du dich als %1 angemeldet, nicht mit dieser Adresse. Es wurde nichts gespeichert; bitte melde dich mit dem Konto dieser Adresse an.</translation>
    </message>
    <message id="oauthSignInAgain">
        <source>The sign-in of %1 is no longer valid. Open the account and choose “Sign in again with OAuth2”.</source>
        <extracomment>%1 = email</extracomment>
        <translation>Die Anmeldung von %1 ist nicht mehr gültig. Öffne das Konto und wähle „Erneut mit OAuth2 anmelden“.</translation>
    </message>
    <message id="oauthProviderUnreachable">
        <source>The sign-in server for %1 cannot be reached right now (%2). You stay signed in; please try again later.</source>
        <extracomment>%1 = email, %2 = error</extracomment>
        <translation>Der Anmeldeserver für %1 ist gerade nicht erreichbar (%2). Du bleibst angemeldet; bitte versuche es später erneut.</translation>
    </message>
    <message id="syncFolderSkipped">
        <source>could not be opened, skipped</source>
        <translation>konnte nicht geöffnet werden, übersprungen</translation>
    </message>
    <message id="storageFilesNotRemoved">
        <source>%1 attachment files of deleted emails could not be removed, e.g. %2</source>
        <extracomment>%1 = count, %2 = path of the first</extracomment>
        <translation>%1 Anhangdateien gelöschter E-Mails konnten nicht entfernt werden, z. B. %2</translation>
    </message>
    <message id="syncEndedEarlySummary">
        <source>Stopped. %1 emails archived, %2 moved to the trash. The next run continues where this one stopped.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>Angehalten. %1 E-Mails archiviert, %2 in den Papierkorb verschoben. Der nächste Lauf macht dort weiter, wo dieser aufgehört hat.</translation>
    </message>
    <message id="syncDoneArchivedAndTrashed">
        <source>%1 emails archived successfully, %2 of them moved to the trash.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>%1 E-Mails erfolgreich archiviert, davon %2 in den Papierkorb verschoben.</translation>
    </message>
    <message id="accountsImportPickFolder">
        <source>Choose a folder of EML files</source>
        <translation>Ordner mit EML-Dateien auswählen</translation>
    </message>
    <message id="accountsImportPickZip">
        <source>Choose ZIP archive</source>
        <translation>ZIP-Archiv auswählen</translation>
    </message>
    <message id="accountsImportPickMbox">
        <source>Choose MBOX file</source>
        <translation>MBOX-Datei auswählen</translation>
    </message>
    <message id="accountsFailureCredentials">
        <source>The server does not accept this user name and password.</source>
        <translation>Der Server akzeptiert diesen Benutzernamen und dieses Passwort nicht.</translation>
    </message>
    <message id="accountsFailureUnreachable">
        <source>The server cannot be reached. Check the server name and port.</source>
        <translation>Der Server ist nicht erreichbar. Prüfe Servername und Port.</translation>
    </message>
    <message id="accountsFailureNoTls">
        <source>The server does not speak SSL/TLS on this port. Check the port or turn SSL/TLS off for a port with STARTTLS.</source>
        <translation>Der Server spricht auf diesem Port kein SSL/TLS. Prüfe den Port oder schalte SSL/TLS für einen Port mit STARTTLS aus.</translation>
    </message>
    <message id="accountsFailureTimedOut">
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message id="accountsFailureCertificate">
        <source>The server's certificate is not trusted. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>Das Zertifikat des Servers ist nicht vertrauenswürdig. Ausgestellt von: %1. SHA-256-Fingerabdruck: %2</translation>
    </message>
    <message id="accountsFailureOther">
        <source>The server ended the connection unexpectedly. The log names the details.</source>
        <translation>Der Server hat die Verbindung unerwartet beendet. Das Protokoll nennt die Einzelheiten.</translation>
    </message>
    <message id="accountsUserName">
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message id="accountsUserNameHint">
        <source>Only if the server's login differs from the email address</source>
        <translation>Nur wenn sich die Anmeldung beim Server von der E-Mail-Adresse unterscheidet</translation>
    </message>
    <message id="accountsAutoDetectNothing">
        <source>No server settings found for %1. Please enter the server and port of your provider.</source>
        <extracomment>%1 = domain of the address</extracomment>
        <translation>Keine Servereinstellungen für %1 gefunden. Bitte gib Server und Port deines Anbieters ein.</translation>
    </message>
    <message id="emailSaveAttachmentAs">
        <source>Save as… %1</source>
        <extracomment>%1 = attachment name and size</extracomment>
        <translation>Speichern unter… %1</translation>
    </message>
    <message id="emailSaveAttachmentTitle">
        <source>Choose a folder for the attachment</source>
        <translation>Ordner für den Anhang auswählen</translation>
    </message>
    <message id="emailAttachmentSaved">
        <source>Attachment saved to %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Anhang gespeichert unter %1</translation>
    </message>
    <message id="emailNoProgramForAttachment">
        <source>No program on this computer opens this type of file. Use “Save as…” to keep a copy.</source>
        <translation>Kein Programm auf diesem Computer öffnet diesen Dateityp. Mit „Speichern unter…“ behältst du eine Kopie.</translation>
    </message>
    <message id="emailOpenProgramTitle">
        <source>Open a program?</source>
        <translation>Ein Programm öffnen?</translation>
    </message>
    <message id="emailOpenProgramBody">
        <source>“%1” is a file of the type %2, which runs as a program and can change this computer. It came with a mail from %3. Open it only if you expected this file from this sender.</source>
        <extracomment>%1 = file name, %2 = file type (its extension), %3 = sender</extracomment>
        <translation>„%1“ ist eine Datei vom Typ %2, die als Programm läuft und diesen Computer verändern kann. Sie kam mit einer Mail von %3. Öffne sie nur, wenn du diese Datei von diesem Absender erwartet hast.</translation>
    </message>
    <message id="emailOpenProgramAnyway">
        <source>Open anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message id="importSourceTitle">
        <source>Import emails</source>
        <translation>EML-Import</translation>
    </message>
    <message id="importSourceFiles">
        <source>Individual EML files</source>
        <translation>Einzelne EML-Dateien</translation>
    </message>
    <message id="importSourceFilesBody">
        <source>Choose one or more .eml files</source>
        <translation>Eine oder mehrere .eml-Dateien auswählen</translation>
    </message>
    <message id="importSourceFolder">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="importSourceFolderBody">
        <source>All .eml files in a folder and its subfolders</source>
        <translation>Alle .eml-Dateien aus einem Ordner (rekursiv)</translation>
    </message>
    <message id="importSourceZip">
        <source>ZIP archive</source>
        <translation>ZIP-Archiv</translation>
    </message>
    <message id="importSourceZipBody">
        <source>All .eml files inside a ZIP archive</source>
        <translation>Alle .eml-Dateien aus einem ZIP extrahieren</translation>
    </message>
    <message id="importSourceMbox">
        <source>MBOX file</source>
        <translation>MBOX-Datei</translation>
    </message>
    <message id="importSourceMboxBody">
        <source>All messages in an .mbox file</source>
        <translation>Alle Nachrichten aus einer .mbox-Datei</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>Version %1 ist verfügbar.</translation>
    </message>
    <message id="updateInstallHint">
        <source>Download the installer and run it — your data is kept.</source>
        <translation>Lade den Installer herunter und starte ihn — deine Daten bleiben erhalten.</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="updateDownloadNow">
        <source>Download now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message id="syncProgressLoading">
        <source>Loading messages...</source>
        <translation>Lade Nachrichten...</translation>
    </message>
    <message id="syncProgressBatch">
        <source>Batch %1 / %2 ...</source>
        <extracomment>%1 = batch number, %2 = batches</extracomment>
        <translation>Batch %1 / %2 ...</translation>
    </message>
    <message id="syncProgressCount">
        <source>%1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message id="syncProgressCancelled">
        <source>Cancelled after %1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>Abgebrochen nach %1 / %2</translation>
    </message>
    <message id="accountsFailureCertificateChanged">
        <source>The server shows another certificate than the one you trusted for it. It may have been renewed, or someone may be intercepting the connection: trust the new one only if you can confirm its fingerprint. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>Der Server zeigt ein anderes Zertifikat als das, dem Sie für ihn vertraut haben. Es kann erneuert worden sein, oder jemand fängt die Verbindung ab: Vertrauen Sie dem neuen nur, wenn Sie seinen Fingerabdruck bestätigen können. Ausgestellt von: %1. SHA-256-Fingerabdruck: %2</translation>
    </message>
    <message id="accountsTrustCertificate">
        <source>Trust this certificate</source>
        <extracomment>button</extracomment>
        <translation>Diesem Zertifikat vertrauen</translation>
    </message>
    <message id="accountsTrustCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Diesem Zertifikat vertrauen?</translation>
    </message>
    <message id="accountsTrustCertificateBody">
        <source>Your system does not trust the certificate of %1. Trust it only if you know that this server uses a certificate of its own (a server at home or at work, for example) and the fingerprint below is the one its administrator gave you. Korvane will then accept exactly this certificate for %1, port %2, and refuse any other.</source>
        <extracomment>%1 = server name, %2 = port</extracomment>
        <translation>Ihr System vertraut dem Zertifikat von %1 nicht. Vertrauen Sie ihm nur, wenn Sie wissen, dass dieser Server ein eigenes Zertifikat verwendet (etwa ein Server zu Hause oder in der Firma) und der Fingerabdruck unten der ist, den Ihnen sein Administrator genannt hat. Korvane akzeptiert dann genau dieses Zertifikat für %1, Port %2, und lehnt jedes andere ab.</translation>
    </message>
    <message id="accountsTrustCertificateDetails">
        <source>Issued to: %1
Issued by: %2
Valid until: %3
SHA-256: %4</source>
        <extracomment>%1 = certificate subject, %2 = issuer, %3 = expiry date, %4 = SHA-256 fingerprint</extracomment>
        <translation>Ausgestellt für: %1
Ausgestellt von: %2
Gültig bis: %3
SHA-256: %4</translation>
    </message>
    <message id="folderPickerParent">
        <source>Parent folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message id="folderPickerHome">
        <source>Home folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message id="folderPickerLocation">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="folderPickerSubfolders">
        <source>Subfolders</source>
        <translation>Unterordner</translation>
    </message>
    <message id="folderPickerEmpty">
        <source>This folder has no subfolders. Choose it, or make a new one in it.</source>
        <translation>Dieser Ordner hat keine Unterordner. Wählen Sie ihn, oder legen Sie darin einen neuen an.</translation>
    </message>
    <message id="folderPickerNewFolder">
        <source>New folder</source>
        <extracomment>button</extracomment>
        <translation>Neuer Ordner</translation>
    </message>
    <message id="folderPickerNewFolderName">
        <source>Name of the new folder</source>
        <translation>Name des neuen Ordners</translation>
    </message>
    <message id="folderPickerCreate">
        <source>Create</source>
        <extracomment>button</extracomment>
        <translation>Anlegen</translation>
    </message>
    <message id="folderPickerChoose">
        <source>Choose this folder</source>
        <extracomment>button</extracomment>
        <translation>Diesen Ordner wählen</translation>
    </message>
    <message id="folderPickerNameInvalid">
        <source>A folder name cannot be empty, "." or "..", nor contain / or \.</source>
        <translation>Ein Ordnername darf nicht leer, "." oder ".." sein und weder / noch \ enthalten.</translation>
    </message>
    <message id="folderPickerNotFound">
        <source>There is no folder %1.</source>
        <extracomment>%1 = the typed path</extracomment>
        <translation>Es gibt keinen Ordner %1.</translation>
    </message>
    <message id="folderPickerExists">
        <source>%1 already exists here.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>%1 gibt es hier bereits.</translation>
    </message>
    <message id="folderPickerCreateFailed">
        <source>The folder %1 could not be created here. Check the name and your access rights.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>Der Ordner %1 konnte hier nicht angelegt werden. Prüfen Sie den Namen und Ihre Zugriffsrechte.</translation>
    </message>
    <message id="syncStopping">
        <source>Stopping after the message being stored…</source>
        <extracomment>Shown after Cancel while the message being stored is finished</extracomment>
        <translation>Wird nach der gerade gespeicherten Nachricht angehalten…</translation>
    </message>
    <message id="searchSortBy">
        <source>Sort by</source>
        <extracomment>Name of the box that chooses the order of search results, for screen readers</extracomment>
        <translation>Sortieren nach</translation>
    </message>
    <message id="syncAnotherRunBusy">
        <source>%1 is being archived right now. Only one account can be archived at a time: wait until that run is finished, then start this one again.</source>
        <extracomment>%1 = e-mail address of the account being archived in another window</extracomment>
        <translation>%1 wird gerade archiviert. Es kann immer nur ein Konto archiviert werden: Warte, bis dieser Lauf fertig ist, und starte diesen dann erneut.</translation>
    </message>
    <message id="syncKeptToArchiveAgain">
        <source>%1 emails stayed on the server: a file of theirs is missing from the archive. The next run downloads them again.</source>
        <extracomment>%1 = number of e-mails</extracomment>
        <translation>%1 E-Mails bleiben auf dem Server: Eine ihrer Dateien fehlt im Archiv. Der nächste Lauf lädt sie erneut herunter.</translation>
    </message>
</context>
</TS>
