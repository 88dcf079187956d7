<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="accountsAccountType">
        <source>Account type</source>
        <translation>Accounttype</translation>
    </message>
    <message id="accountsAddLocalImportBody">
        <source>Create a local account only for EML imports without server access.</source>
        <translation>Maak een lokaal account aan, alleen voor EML-imports zonder servertoegang.</translation>
    </message>
    <message id="accountsAddLocalImportDialogBody">
        <source>This account is only used for local file imports. No server access or synchronization is required.</source>
        <translation>Dit account wordt alleen gebruikt voor het importeren van lokale bestanden. Servertoegang of synchronisatie is niet nodig.</translation>
    </message>
    <message id="accountsAddLocalImportTitle">
        <source>Add import account</source>
        <translation>Importaccount toevoegen</translation>
    </message>
    <message id="accountsAddRemoteBody">
        <source>Set up an IMAP, POP3, or OAuth account for server synchronization.</source>
        <translation>Stel een IMAP-, POP3- of OAuth-account in voor synchronisatie met de server.</translation>
    </message>
    <message id="accountsAddRemoteTitle">
        <source>Add email account</source>
        <translation>E-mailaccount toevoegen</translation>
    </message>
    <message id="accountsAddTitle">
        <source>Add account</source>
        <translation>Account toevoegen</translation>
    </message>
    <message id="accountsAppPassword">
        <source>App password</source>
        <translation>App-wachtwoord</translation>
    </message>
    <message id="accountsAppPasswordHint">
        <source>Use the app password from your provider</source>
        <translation>Gebruik het app-wachtwoord van je provider</translation>
    </message>
    <message id="accountsAppleIdHint">
        <source>iCloud Mail requires an app-specific password. Create one on the Apple Account page under Sign-In and Security → App-Specific Passwords.</source>
        <translation>iCloud Mail vereist een app-specifiek wachtwoord. Maak er een aan op de pagina Apple Account onder Inloggen en beveiliging → App-specifieke wachtwoorden.</translation>
    </message>
    <message id="accountsArchiveBefore">
        <source>Archive before</source>
        <translation>Archiveren vóór</translation>
    </message>
    <message id="accountsArchiveBeforeHelp">
        <source>Archive before this date</source>
        <translation>Archiveren vóór deze datum</translation>
    </message>
    <message id="accountsArchiving">
        <source>Archiving</source>
        <translation>Archivering</translation>
    </message>
    <message id="accountsArchivingDescription">
        <source>Emails BEFORE this date are downloaded during synchronization.</source>
        <translation>E-mails VÓÓR deze datum worden tijdens de synchronisatie gedownload.</translation>
    </message>
    <message id="accountsAuthLabel">
        <source>Auth: %1</source>
        <extracomment>%1 = method</extracomment>
        <translation>Authenticatie: %1</translation>
    </message>
    <message id="accountsAutoDetect">
        <source>Auto-detect</source>
        <translation>Automatisch detecteren</translation>
    </message>
    <message id="accountsChangePassword">
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message id="accountsConnectionFailed">
        <source>✗ Connection failed</source>
        <translation>✗ Verbinding mislukt</translation>
    </message>
    <message id="accountsConnectionSuccess">
        <source>✓ Connection successful!</source>
        <translation>✓ Verbinding geslaagd!</translation>
    </message>
    <message id="accountsDeleteBody">
        <source>Do you really want to delete the account "%1" (%2) and all archived emails?</source>
        <extracomment>%1 = name, %2 = email</extracomment>
        <translation>Weet je zeker dat je het account "%1" (%2) en alle gearchiveerde e-mails wilt verwijderen?</translation>
    </message>
    <message id="accountsDeleteChoiceHint">
        <source>Choose whether to keep or delete the archived emails in the database.</source>
        <translation>Kies of je de gearchiveerde e-mails in de database wilt behouden of verwijderen.</translation>
    </message>
    <message id="accountsDeleteError">
        <source>Error while deleting: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fout bij verwijderen: %1</translation>
    </message>
    <message id="accountsDeleteKeepEmails">
        <source>Keep emails</source>
        <translation>E-mails behouden</translation>
    </message>
    <message id="accountsDeleteTitle">
        <source>Delete account?</source>
        <translation>Account verwijderen?</translation>
    </message>
    <message id="accountsDeleteWithEmails">
        <source>Delete with emails</source>
        <translation>Met e-mails verwijderen</translation>
    </message>
    <message id="accountsDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = name</extracomment>
        <translation>"%1" verwijderd</translation>
    </message>
    <message id="accountsDiscoveringSettings">
        <source>Detecting settings...</source>
        <translation>Instellingen detecteren...</translation>
    </message>
    <message id="accountsDisplayName">
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message id="accountsDuplicateEmail">
        <source>An account with the address %1 already exists.</source>
        <extracomment>%1 = email</extracomment>
        <translation>Er bestaat al een account met het adres %1.</translation>
    </message>
    <message id="accountsEditTitle">
        <source>Edit account</source>
        <translation>Account bewerken</translation>
    </message>
    <message id="accountsEmailAddress">
        <source>Email address</source>
        <translation>E-mailadres</translation>
    </message>
    <message id="accountsEmptyBody">
        <source>Add an email account to get started.</source>
        <translation>Voeg een e-mailaccount toe om te beginnen.</translation>
    </message>
    <message id="accountsEmptyTitle">
        <source>No accounts yet</source>
        <translation>Nog geen accounts</translation>
    </message>
    <message id="accountsEnterName">
        <source>Enter a name</source>
        <translation>Voer een naam in</translation>
    </message>
    <message id="accountsEnterPassword">
        <source>Enter password</source>
        <translation>Voer wachtwoord in</translation>
    </message>
    <message id="accountsEnterPort">
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message id="accountsEnterServer">
        <source>Enter server</source>
        <translation>Voer server in</translation>
    </message>
    <message id="accountsFolderFetchFailed">
        <source>Account saved, but folder retrieval failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Account opgeslagen, maar ophalen van mappen mislukt: %1</translation>
    </message>
    <message id="accountsGmailAppPasswordHint">
        <source>Gmail requires an App Password. First enable 2-factor authentication in your Google account, then create an App Password and use it here as the password.</source>
        <translation>Gmail vereist een app-wachtwoord. Schakel eerst tweefactorauthenticatie in je Google-account in, maak daarna een app-wachtwoord aan en gebruik dat hier als wachtwoord.</translation>
    </message>
    <message id="accountsImapServer">
        <source>IMAP server</source>
        <translation>IMAP-server</translation>
    </message>
    <message id="accountsImportCurrentFile">
        <source>Current: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Huidig: %1</translation>
    </message>
    <message id="accountsImportEml">
        <source>Import EML</source>
        <translation>EML importeren</translation>
    </message>
    <message id="accountsImportError">
        <source>EML import failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>EML-import mislukt: %1</translation>
    </message>
    <message id="accountsImportInProgressBody">
        <source>The selected files are being imported into the "%1" folder.</source>
        <extracomment>%1 = folder called with "EML-Import"</extracomment>
        <translation>De geselecteerde bestanden worden geïmporteerd in de map "%1".</translation>
    </message>
    <message id="accountsImportInProgressTitle">
        <source>EML import in progress</source>
        <translation>EML-import bezig</translation>
    </message>
    <message id="accountsImportPickFiles">
        <source>Select EML files</source>
        <translation>EML-bestanden selecteren</translation>
    </message>
    <message id="accountsImportProgress">
        <source>Processed %1 of %2 files</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 van %2 bestanden verwerkt</translation>
    </message>
    <message id="accountsImportSuccess">
        <source>Import finished: %1 imported, %2 skipped, %3 failed. Folder: %4.</source>
        <extracomment>%1 = imported, %2 = skipped, %3 = failed, %4 = folder called with "EML-Import"</extracomment>
        <translation>Import voltooid: %1 geïmporteerd, %2 overgeslagen, %3 mislukt. Map: %4.</translation>
    </message>
    <message id="accountsLastSync">
        <source>Last sync: %1</source>
        <extracomment>%1 = date</extracomment>
        <translation>Laatste synchronisatie: %1</translation>
    </message>
    <message id="accountsLoadError">
        <source>Error while loading: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fout bij laden: %1</translation>
    </message>
    <message id="accountsLocalImportCreated">
        <source>Import account created</source>
        <translation>Importaccount aangemaakt</translation>
    </message>
    <message id="accountsLocalImportDescription">
        <source>This account is used exclusively for the local import of EML files.</source>
        <translation>Dit account wordt uitsluitend gebruikt voor het lokaal importeren van EML-bestanden.</translation>
    </message>
    <message id="accountsLocalImportSubtitle">
        <source>Local email import only</source>
        <translation>Alleen lokale e-mailimport</translation>
    </message>
    <message id="accountsLogin">
        <source>Sign-in</source>
        <translation>Inloggen</translation>
    </message>
    <message id="accountsManageFolders">
        <source>Manage folders</source>
        <translation>Mappen beheren</translation>
    </message>
    <message id="accountsMicrosoftAppPasswordHint">
        <source>Outlook.com, Hotmail, Live and MSN mailboxes no longer accept passwords for IMAP: they need a sign-in with Microsoft in the browser. Work or school mailboxes may still accept your organisation's password.</source>
        <translation>Postvakken van Outlook.com, Hotmail, Live en MSN accepteren voor IMAP geen wachtwoorden meer: ze vereisen aanmelden bij Microsoft in de browser. Werk- of schoolpostvakken accepteren mogelijk nog het wachtwoord van je organisatie.</translation>
    </message>
    <message id="accountsMicrosoftOpenSecurity">
        <source>Open Microsoft Security page</source>
        <translation>Microsoft-beveiligingspagina openen</translation>
    </message>
    <message id="accountsNewPassword">
        <source>New password (leave empty to keep unchanged)</source>
        <translation>Nieuw wachtwoord (leeg laten om niet te wijzigen)</translation>
    </message>
    <message id="accountsNoArchiveDate">
        <source>No date set (all emails)</source>
        <translation>Geen datum ingesteld (alle e-mails)</translation>
    </message>
    <message id="accountsNotFound">
        <source>Account not found</source>
        <translation>Account niet gevonden</translation>
    </message>
    <message id="accountsOAuthProviderUnknown">
        <source>OAuth provider could not be detected.</source>
        <translation>OAuth-provider kon niet worden gedetecteerd.</translation>
    </message>
    <message id="accountsOAuthRenewHint">
        <source>After a fresh install or after a longer time, OAuth2 tokens may need to be renewed.</source>
        <translation>Na een nieuwe installatie of na langere tijd moeten OAuth2-tokens mogelijk worden vernieuwd.</translation>
    </message>
    <message id="accountsPassword">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="accountsReauthenticateWith">
        <source>Sign in again with %1</source>
        <extracomment>%1 = provider called with "OAuth2"</extracomment>
        <translation>Opnieuw inloggen met %1</translation>
    </message>
    <message id="accountsSaveAndSelectFolders">
        <source>Save &amp; select folders</source>
        <translation>Opslaan &amp; mappen selecteren</translation>
    </message>
    <message id="accountsSaveError">
        <source>Error while saving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fout bij opslaan: %1</translation>
    </message>
    <message id="accountsServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="accountsSync">
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message id="accountsSyncHint">
        <source>You can start archiving again at any time using the sync icon (🔄).</source>
        <translation>Je kunt het archiveren op elk moment opnieuw starten via het synchronisatiepictogram (🔄).</translation>
    </message>
    <message id="accountsTestConnection">
        <source>Test connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message id="accountsTestingConnection">
        <source>Testing connection...</source>
        <translation>Verbinding testen...</translation>
    </message>
    <message id="accountsTitle">
        <source>Email accounts</source>
        <translation>E-mailaccounts</translation>
    </message>
    <message id="accountsUpdated">
        <source>Account updated</source>
        <translation>Account bijgewerkt</translation>
    </message>
    <message id="accountsUseSsl">
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS gebruiken</translation>
    </message>
    <message id="accountsValidEmail">
        <source>Enter a valid email address</source>
        <translation>Voer een geldig e-mailadres in</translation>
    </message>
    <message id="accountsWaitingForBrowserLogin">
        <source>Waiting for sign-in in browser...</source>
        <translation>Wachten op inloggen in de browser...</translation>
    </message>
    <message id="accountsYahooHint">
        <source>Yahoo Mail requires an app password for third-party apps.</source>
        <translation>Yahoo Mail vereist een app-wachtwoord voor apps van derden.</translation>
    </message>
    <message id="accountsYahooOpenSecurity">
        <source>Create App Password</source>
        <translation>App-wachtwoord aanmaken</translation>
    </message>
    <message id="accountsAddAction">
        <source>Add account</source>
        <translation>Account toevoegen</translation>
    </message>
    <message id="accountsPort">
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message id="accountsGmailOpenAppPasswords">
        <source>Create App Password</source>
        <translation>App-wachtwoord aanmaken</translation>
    </message>
    <message id="appTitle">
        <source>Korvane</source>
        <translation>Korvane</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="commonErrorWithDetails">
        <source>Error: %1</source>
        <extracomment>%1 = details</extracomment>
        <translation>Fout: %1</translation>
    </message>
    <message id="commonLoading">
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message id="commonNext">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="commonNoSubject">
        <source>(No subject)</source>
        <translation>(Geen onderwerp)</translation>
    </message>
    <message id="commonPleaseWait">
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message id="commonSave">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="commonClear">
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="emailAttachmentMatches">
        <source>Matches the search</source>
        <translation>Komt overeen met de zoekopdracht</translation>
    </message>
    <message id="emailAttachments">
        <source>Attachments (%1)</source>
        <extracomment>%1 = count</extracomment>
        <translation>Bijlagen (%1)</translation>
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
        <translation>Moet "%1" definitief uit het archief worden verwijderd?</translation>
    </message>
    <message id="emailDeleteTitle">
        <source>Delete email?</source>
        <translation>E-mail verwijderen?</translation>
    </message>
    <message id="emailDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = subject</extracomment>
        <translation>"%1" verwijderd</translation>
    </message>
    <message id="emailDetailTitle">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="emailFileNotFound">
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message id="emailFrom">
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message id="emailNoContent">
        <source>(No content)</source>
        <translation>(Geen inhoud)</translation>
    </message>
    <message id="emailTo">
        <source>To</source>
        <translation>Aan</translation>
    </message>
    <message id="exportAccount">
        <source>Account</source>
        <translation>Account</translation>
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
        <translation>Exporteer gearchiveerde e-mails als .eml- of .mbox-bestanden.</translation>
    </message>
    <message id="exportError">
        <source>Export failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Exporteren mislukt: %1</translation>
    </message>
    <message id="exportFolder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="exportNoAccounts">
        <source>No accounts available.</source>
        <translation>Geen accounts beschikbaar.</translation>
    </message>
    <message id="exportPickFolder">
        <source>Choose destination folder for export</source>
        <translation>Kies de doelmap voor de export</translation>
    </message>
    <message id="exportProgress">
        <source>%1 / %2 emails exported</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 e-mails geëxporteerd</translation>
    </message>
    <message id="exportSelectFolder">
        <source>Select folder to export</source>
        <translation>Selecteer de map om te exporteren</translation>
    </message>
    <message id="exportSingleTooltip">
        <source>Export as .eml</source>
        <translation>Exporteren als .eml</translation>
    </message>
    <message id="exportStart">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="exportSuccess">
        <source>%1 email(s) exported to:
%2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 e-mail(s) geëxporteerd naar:
%2</translation>
    </message>
    <message id="exportSkipped">
        <source>%1 email(s) could not be written and were skipped.</source>
        <extracomment>%1 = count of emails whose files could not be created; shown below the export success text</extracomment>
        <translation>%1 e-mail(s) konden niet worden geschreven en zijn overgeslagen.</translation>
    </message>
    <message id="exportTitle">
        <source>Email export</source>
        <translation>E-mailexport</translation>
    </message>
    <message id="folderSelectionArchiveBeforeBody">
        <source>All emails BEFORE this date will be downloaded and archived. Newer emails remain in the mailbox.</source>
        <translation>Alle e-mails VÓÓR deze datum worden gedownload en gearchiveerd. Nieuwere e-mails blijven in de mailbox staan.</translation>
    </message>
    <message id="folderSelectionArchiveBeforeTitle">
        <source>Archive emails before:</source>
        <translation>E-mails archiveren vóór:</translation>
    </message>
    <message id="folderSelectionBody">
        <source>Select the IMAP folders that should be archived:</source>
        <translation>Selecteer de IMAP-mappen die gearchiveerd moeten worden:</translation>
    </message>
    <message id="folderSelectionEmpty">
        <source>No folders found.</source>
        <translation>Geen mappen gevonden.</translation>
    </message>
    <message id="folderSelectionFolderStats">
        <source>%1 messages • %2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 berichten • %2</translation>
    </message>
    <message id="folderSelectionRefresh">
        <source>Refresh folders from server</source>
        <translation>Mappen vernieuwen vanaf server</translation>
    </message>
    <message id="folderSelectionRefreshError">
        <source>Could not load folders: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Kan mappen niet laden: %1</translation>
    </message>
    <message id="folderSelectionRefreshSuccess">
        <source>%1 folders loaded from server</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 mappen geladen van server</translation>
    </message>
    <message id="folderSelectionSave">
        <source>Save selection</source>
        <translation>Selectie opslaan</translation>
    </message>
    <message id="folderSelectionSaved">
        <source>Settings saved</source>
        <translation>Instellingen opgeslagen</translation>
    </message>
    <message id="folderSelectionSelectAll">
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="folderSelectionSelectNone">
        <source>Select none</source>
        <translation>Niets selecteren</translation>
    </message>
    <message id="folderSelectionTitle">
        <source>Select folders</source>
        <translation>Mappen selecteren</translation>
    </message>
    <message id="importPause">
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message id="importResume">
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message id="mailboxAddAccountFirst">
        <source>Add an account and synchronize first.</source>
        <translation>Voeg eerst een account toe en synchroniseer het.</translation>
    </message>
    <message id="mailboxChooseFolder">
        <source>Choose a folder</source>
        <translation>Kies een map</translation>
    </message>
    <message id="mailboxDeleteSelectedBody">
        <source>%1 selected email(s) will be permanently deleted from this folder.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 geselecteerde e-mail(s) worden definitief uit deze map verwijderd.</translation>
    </message>
    <message id="mailboxDeleteSelectedTitle">
        <source>Delete selected emails?</source>
        <translation>Geselecteerde e-mails verwijderen?</translation>
    </message>
    <message id="mailboxDeletedSelected">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mail(s) verwijderd.</translation>
    </message>
    <message id="mailboxDeselectAll">
        <source>Clear selection</source>
        <translation>Selectie wissen</translation>
    </message>
    <message id="mailboxEmailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails</translation>
    </message>
    <message id="mailboxNoEmails">
        <source>No emails</source>
        <translation>Geen e-mails</translation>
    </message>
    <message id="mailboxNoEmailsInFolder">
        <source>No emails in this folder</source>
        <translation>Geen e-mails in deze map</translation>
    </message>
    <message id="mailboxNoFoldersSyncFirst">
        <source>No folders, please synchronize first</source>
        <translation>Geen mappen, synchroniseer eerst</translation>
    </message>
    <message id="mailboxSelectAll">
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="mailboxSelectEmails">
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message id="mailboxSelectedCount">
        <source>%1 of %2 emails selected</source>
        <extracomment>%1 = selected, %2 = total</extracomment>
        <translation>%1 van %2 e-mails geselecteerd</translation>
    </message>
    <message id="mailboxDeleteSelected">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="mailboxAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="mailboxFolder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="navigationAccounts">
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message id="navigationMailbox">
        <source>Mailbox</source>
        <translation>Mailbox</translation>
    </message>
    <message id="navigationSearch">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="navigationShowOnboarding">
        <source>Show introduction</source>
        <translation>Introductie tonen</translation>
    </message>
    <message id="navigationSettings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="onboardingAutoBackupBody">
        <source>Choose a location that is automatically backed up, for example a cloud folder (iCloud, Dropbox, OneDrive) or a NAS drive.</source>
        <translation>Kies een opslaglocatie waarvan automatisch een back-up wordt gemaakt, bijvoorbeeld een cloudmap (iCloud, Dropbox, OneDrive) of een NAS-schijf.</translation>
    </message>
    <message id="onboardingAutoBackupTitle">
        <source>Automatically backed up</source>
        <translation>Automatische back-up</translation>
    </message>
    <message id="onboardingChooseStorageAction">
        <source>Choose storage location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsBody">
        <source>Two things are stored at the selected location:
• An SQLite database with all email contents
• An "attachments" folder with file attachments</source>
        <translation>Op de gekozen opslaglocatie worden twee dingen opgeslagen:
• Een SQLite-database met de volledige inhoud van alle e-mails
• Een map "attachments" met de bijlagen</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsTitle">
        <source>Database &amp; attachments</source>
        <translation>Database &amp; bijlagen</translation>
    </message>
    <message id="onboardingDefaultStorageHint">
        <source>The default storage location is in the Documents folder.</source>
        <translation>De standaardopslaglocatie bevindt zich in de map Documenten.</translation>
    </message>
    <message id="onboardingDoneBody">
        <source>You can change the storage location at any time in Settings.</source>
        <translation>Je kunt de opslaglocatie op elk moment wijzigen in Instellingen.</translation>
    </message>
    <message id="onboardingDoneTitle">
        <source>Done!</source>
        <translation>Klaar!</translation>
    </message>
    <message id="onboardingKeepTogetherBody">
        <source>The database and attachments folder can be moved, but they must always remain in the same folder so everything continues to work correctly.</source>
        <translation>De database en de bijlagenmap kunnen worden verplaatst, maar moeten altijd samen in dezelfde map staan, zodat alles correct blijft werken.</translation>
    </message>
    <message id="onboardingKeepTogetherTitle">
        <source>Always together</source>
        <translation>Altijd samen</translation>
    </message>
    <message id="onboardingPickStorageBody">
        <source>Now choose the folder in which your email archive will be stored.</source>
        <translation>Kies nu de map waarin je e-mailarchief wordt opgeslagen.</translation>
    </message>
    <message id="onboardingPickStorageTitle">
        <source>Choose storage location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message id="onboardingStorageTitle">
        <source>The right storage location</source>
        <translation>De juiste opslaglocatie</translation>
    </message>
    <message id="onboardingTip">
        <source>Tip: Do not choose an internal app folder, because you will not have easy access to backups there.</source>
        <translation>Tip: kies geen interne app-map, want daar heb je geen eenvoudige toegang tot back-ups.</translation>
    </message>
    <message id="onboardingUseDefaultStorageAction">
        <source>Use default storage location</source>
        <translation>Standaardopslaglocatie gebruiken</translation>
    </message>
    <message id="onboardingWelcomeBody">
        <source>Korvane stores your emails permanently and searchable on your own storage, independent of your email provider.

In the next step, you will choose the storage location. Please read the following notes carefully.</source>
        <translation>Korvane bewaart je e-mails permanent en doorzoekbaar op je eigen opslag, onafhankelijk van je e-mailprovider.

In de volgende stap kies je de opslaglocatie. Lees de volgende aanwijzingen zorgvuldig door.</translation>
    </message>
    <message id="onboardingWelcomeTitle">
        <source>Welcome to Korvane</source>
        <translation>Welkom bij Korvane</translation>
    </message>
    <message id="recoveryChooseNewStorageDialog">
        <source>Choose new storage location</source>
        <translation>Nieuwe opslaglocatie kiezen</translation>
    </message>
    <message id="recoveryCreateNewArchive">
        <source>Create new archive</source>
        <translation>Nieuw archief aanmaken</translation>
    </message>
    <message id="recoveryExternalDriveHint">
        <source>Is the database on an external drive?
Make sure it is connected and select the folder again.</source>
        <translation>Staat de database op een externe schijf?
Zorg dat deze is aangesloten en selecteer de map opnieuw.</translation>
    </message>
    <message id="recoveryOpenFailedBody">
        <source>The folder exists, but the archive in it cannot be opened:</source>
        <translation>De map bestaat, maar het archief erin kan niet worden geopend:</translation>
    </message>
    <message id="recoveryOpenFailedHint">
        <source>The database file may be damaged or may not be a Korvane archive. Select another folder or create a new archive; the file is left as it is.</source>
        <translation>Het databasebestand is mogelijk beschadigd of is geen Korvane-archief. Selecteer een andere map of maak een nieuw archief aan; het bestand blijft ongewijzigd.</translation>
    </message>
    <message id="recoveryOpenFailedTitle">
        <source>Archive cannot be opened</source>
        <translation>Archief kan niet worden geopend</translation>
    </message>
    <message id="recoveryRetry">
        <source>Check again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message id="recoverySavedPathUnavailable">
        <source>The saved path is no longer accessible:</source>
        <translation>Het opgeslagen pad is niet meer toegankelijk:</translation>
    </message>
    <message id="recoverySelectExistingDatabase">
        <source>Select existing database</source>
        <translation>Bestaande database selecteren</translation>
    </message>
    <message id="recoverySelectExistingDatabaseDialog">
        <source>Select folder with existing database</source>
        <translation>Map met bestaande database selecteren</translation>
    </message>
    <message id="recoveryTechnicalDetails">
        <source>Technical details</source>
        <translation>Technische details</translation>
    </message>
    <message id="recoveryTitle">
        <source>Database not found</source>
        <translation>Database niet gevonden</translation>
    </message>
    <message id="searchAllAccounts">
        <source>All accounts</source>
        <translation>Alle accounts</translation>
    </message>
    <message id="searchArchiveBody">
        <source>Search by subject, sender, or content</source>
        <translation>Zoek op onderwerp, afzender of inhoud</translation>
    </message>
    <message id="searchArchiveTitle">
        <source>Search your archive</source>
        <translation>Doorzoek je archief</translation>
    </message>
    <message id="searchFilterApply">
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message id="searchFilterClearAll">
        <source>Clear filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message id="searchFilterFrom">
        <source>From date</source>
        <translation>Vanaf datum</translation>
    </message>
    <message id="searchFilterFromDay">
        <source>From %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Vanaf %1</translation>
    </message>
    <message id="searchFilterHasAttachment">
        <source>Has attachment</source>
        <translation>Met bijlage</translation>
    </message>
    <message id="searchFilterPlace">
        <source>Account or folder</source>
        <translation>Account of map</translation>
    </message>
    <message id="searchFilterRemove">
        <source>Remove filter: %1</source>
        <extracomment>%1 = the filter, e.g. "From 1.1.2023"</extracomment>
        <translation>Filter verwijderen: %1</translation>
    </message>
    <message id="searchFilterSender">
        <source>Sender</source>
        <translation>Afzender</translation>
    </message>
    <message id="searchFilterSenderHint">
        <source>Address or name of the sender</source>
        <translation>Adres of naam van de afzender</translation>
    </message>
    <message id="searchFilterTo">
        <source>To date</source>
        <translation>Tot datum</translation>
    </message>
    <message id="searchFilterToDay">
        <source>To %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Tot %1</translation>
    </message>
    <message id="searchFoundIn">
        <source>in %1</source>
        <extracomment>%1 = the attachment's file name</extracomment>
        <translation>in %1</translation>
    </message>
    <message id="searchHint">
        <source>Search emails...</source>
        <translation>E-mails zoeken...</translation>
    </message>
    <message id="searchNoResults">
        <source>No results</source>
        <translation>Geen resultaten</translation>
    </message>
    <message id="searchResultsCount">
        <source>%1 result%2</source>
        <extracomment>%1 = count, %2 = suffix</extracomment>
        <translation>Resultaten: %1</translation>
    </message>
    <message id="searchSortDateAsc">
        <source>Date (oldest first)</source>
        <translation>Datum (oudste eerst)</translation>
    </message>
    <message id="searchSortDateDesc">
        <source>Date (newest first)</source>
        <translation>Datum (nieuwste eerst)</translation>
    </message>
    <message id="searchSortRelevance">
        <source>Relevance</source>
        <translation>Relevantie</translation>
    </message>
    <message id="searchSortSender">
        <source>Sender</source>
        <translation>Afzender</translation>
    </message>
    <message id="searchSortSubject">
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message id="settingsAbout">
        <source>About Korvane</source>
        <translation>Over Korvane</translation>
    </message>
    <message id="settingsAboutDescription">
        <source>Archives emails locally in an SQLite database with full-text search. Supports retention obligations and reduces mailbox load.</source>
        <translation>Archiveert e-mails lokaal in een SQLite-database met zoeken in volledige tekst. Helpt bij het naleven van bewaarplichten en ontlast je mailbox.</translation>
    </message>
    <message id="settingsAccountEmails">
        <source>%1: %2 emails</source>
        <extracomment>%1 = name, %2 = count</extracomment>
        <translation>%1: %2 e-mails</translation>
    </message>
    <message id="settingsAccountsCount">
        <source>Accounts: %1</source>
        <extracomment>%1 = count</extracomment>
        <translation>Accounts: %1</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message id="settingsAttachmentIndexing">
        <source>Search inside attachments</source>
        <translation>Zoeken in bijlagen</translation>
    </message>
    <message id="settingsAttachmentIndexingDescription">
        <source>Reads the text of PDF, Word, Excel, PowerPoint, OpenDocument, RTF and text files and of attached emails in the background. Turn off to pause; it continues where it stopped.</source>
        <translation>Leest op de achtergrond de tekst van PDF-, Word-, Excel-, PowerPoint-, OpenDocument-, RTF- en tekstbestanden en van bijgevoegde e-mails. Uitschakelen pauzeert; het gaat later verder waar het stopte.</translation>
    </message>
    <message id="settingsAttachmentsIndexed">
        <source>Attachments indexed: %1 of %2</source>
        <extracomment>%1 = attachments read, %2 = all attachments</extracomment>
        <translation>Bijlagen geïndexeerd: %1 van %2</translation>
    </message>
    <message id="settingsAutoTrashTimer">
        <source>Auto trash timer</source>
        <translation>Automatische prullenbaktimer</translation>
    </message>
    <message id="settingsAutoTrashTimerDescription">
        <source>Automatically move to trash after each batch after 10 seconds and continue.</source>
        <translation>Na elke batch na 10 seconden automatisch naar de prullenbak verplaatsen en doorgaan.</translation>
    </message>
    <message id="settingsBatchSize">
        <source>Fetch size per batch</source>
        <translation>Ophaalgrootte per batch</translation>
    </message>
    <message id="settingsChangeStorage">
        <source>Change storage location</source>
        <translation>Opslaglocatie wijzigen</translation>
    </message>
    <message id="settingsConnectionHint">
        <source>A stable internet connection is recommended for retrieval. Retrieving and deleting in smaller batches (1,000) is safer and uses less memory.</source>
        <translation>Voor het ophalen wordt een stabiele internetverbinding aanbevolen. Ophalen en verwijderen in kleinere batches (1.000) is veiliger en gebruikt minder geheugen.</translation>
    </message>
    <message id="settingsContactSupport">
        <source>Contact support</source>
        <translation>Contact opnemen met support</translation>
    </message>
    <message id="settingsDatabaseUnavailable">
        <source>Database not available</source>
        <translation>Database niet beschikbaar</translation>
    </message>
    <message id="settingsDeletePermanentlyAction">
        <source>Delete permanently</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message id="settingsDeletePermanentlyBody">
        <source>%1 email(s) older than %2 years will be deleted permanently.

Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <extracomment>%1 = count, %2 = years</extracomment>
        <translation>%1 e-mail(s) ouder dan %2 jaar worden definitief verwijderd.

Houd rekening met de geldende bewaarplichten. Raadpleeg bij twijfel je belastingadviseur of advocaat.</translation>
    </message>
    <message id="settingsDeletePermanentlyTitle">
        <source>Delete emails permanently?</source>
        <translation>E-mails definitief verwijderen?</translation>
    </message>
    <message id="settingsDeletedEmails">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mail(s) verwijderd.</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="settingsNoEmailsInRange">
        <source>No emails found in this period.</source>
        <translation>Geen e-mails gevonden in deze periode.</translation>
    </message>
    <message id="settingsOlderThanYears">
        <source>Older than %1 years</source>
        <extracomment>%1 = years</extracomment>
        <translation>Ouder dan %1 jaar</translation>
    </message>
    <message id="settingsPickStorageDialog">
        <source>Choose the storage location for your email archive</source>
        <translation>Kies de opslaglocatie voor je e-mailarchief</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message id="settingsRetention">
        <source>Data cleanup</source>
        <translation>Gegevens opschonen</translation>
    </message>
    <message id="settingsRetentionLegalHint">
        <source>Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <translation>Houd rekening met de geldende bewaarplichten. Raadpleeg bij twijfel je belastingadviseur of advocaat.</translation>
    </message>
    <message id="settingsStorage">
        <source>Storage location</source>
        <translation>Opslaglocatie</translation>
    </message>
    <message id="settingsStorageDescription">
        <source>The database and attachments are stored here. Choose a network or cloud folder for access across locations.</source>
        <translation>Hier worden de database en de bijlagen opgeslagen. Kies een netwerk- of cloudmap om vanaf verschillende locaties toegang te hebben.</translation>
    </message>
    <message id="settingsStorageNotSet">
        <source>Not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message id="settingsStorageStats">
        <source>Storage statistics</source>
        <translation>Opslagstatistieken</translation>
    </message>
    <message id="settingsTerms">
        <source>Terms of use (EULA)</source>
        <translation>Gebruiksvoorwaarden (EULA)</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="settingsVersion">
        <source>Version %1</source>
        <extracomment>%1 = version called with "1.0.7"</extracomment>
        <translation>Versie %1</translation>
    </message>
    <message id="settingsArchiving">
        <source>Archiving</source>
        <translation>Archivering</translation>
    </message>
    <message id="settingsLanguageSystem">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="storageMigrationBody">
        <source>Would you like to copy the database and attachments folder to the new location?</source>
        <translation>Wil je de database en de bijlagenmap naar de nieuwe opslaglocatie kopiëren?</translation>
    </message>
    <message id="storageMigrationCopy">
        <source>Copy &amp; Move</source>
        <translation>Kopiëren &amp; verplaatsen</translation>
    </message>
    <message id="storageMigrationError">
        <source>Error copying files: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fout bij kopiëren van bestanden: %1</translation>
    </message>
    <message id="storageMigrationPathOnly">
        <source>Change path only</source>
        <translation>Alleen pad wijzigen</translation>
    </message>
    <message id="storageMigrationProgress">
        <source>Copying data…</source>
        <translation>Gegevens kopiëren…</translation>
    </message>
    <message id="storageMigrationProgressDetail">
        <source>Copying: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Kopiëren: %1</translation>
    </message>
    <message id="storageMigrationSuccess">
        <source>%1 files copied successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 bestanden gekopieerd.</translation>
    </message>
    <message id="storageMigrationTitle">
        <source>Move data?</source>
        <translation>Gegevens verplaatsen?</translation>
    </message>
    <message id="syncArchivedDone">
        <source>%1 emails archived successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails gearchiveerd.</translation>
    </message>
    <message id="syncBatchCompleted">
        <source>Batch %1 / %2 completed</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Batch %1 / %2 voltooid</translation>
    </message>
    <message id="syncBatchDownloadInfo">
        <source>Emails will be downloaded in batches of %1.
No progress is lost if the process is interrupted.</source>
        <extracomment>%1 = batchSize</extracomment>
        <translation>E-mails worden gedownload in batches van %1.
Er gaat geen voortgang verloren als het proces wordt onderbroken.</translation>
    </message>
    <message id="syncBatchLoadedSummary">
        <source>%1 emails from "%2" loaded.
Total: %3 / %4 archived.</source>
        <extracomment>%1 = count, %2 = folder, %3 = archived, %4 = total</extracomment>
        <translation>%1 e-mails uit "%2" geladen.
Totaal: %3 / %4 gearchiveerd.</translation>
    </message>
    <message id="syncBatchProgress">
        <source>Batch %1 / %2</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Batch %1 / %2</translation>
    </message>
    <message id="syncCancelArchiveCountdown">
        <source>Cancel archiving (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Archiveren annuleren (%1)</translation>
    </message>
    <message id="syncConnectionError">
        <source>Connection error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Verbindingsfout: %1</translation>
    </message>
    <message id="syncCountCappedInfo">
        <source>More than 10,000 emails found. All %1 emails will be downloaded and archived automatically in batches.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Meer dan 10.000 e-mails gevonden. Alle %1 e-mails worden automatisch in batches gedownload en gearchiveerd.</translation>
    </message>
    <message id="syncCountingMessages">
        <source>Counting messages in %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Berichten tellen in %1...</translation>
    </message>
    <message id="syncDialogTitle">
        <source>Archiving - %1</source>
        <extracomment>%1 = account</extracomment>
        <translation>Archiveren - %1</translation>
    </message>
    <message id="syncDownloadAction">
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message id="syncDownloadError">
        <source>Download error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Downloadfout: %1</translation>
    </message>
    <message id="syncDownloadingProgress">
        <source>%1 / %2 messages...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 berichten...</translation>
    </message>
    <message id="syncFoundSummary">
        <source>A total of %1 emails were found.
Should they be downloaded and archived now?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Er zijn in totaal %1 e-mails gevonden.
Wil je ze nu downloaden en archiveren?</translation>
    </message>
    <message id="syncKeep">
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message id="syncKeepAndContinue">
        <source>Keep &amp; continue</source>
        <translation>Behouden &amp; doorgaan</translation>
    </message>
    <message id="syncLoadingFolder">
        <source>Loading %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>%1 laden...</translation>
    </message>
    <message id="syncLoadingMoreFromFolder">
        <source>Loading more emails from %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Meer e-mails laden uit %1...</translation>
    </message>
    <message id="syncMailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails</translation>
    </message>
    <message id="syncMoveBatchToTrashQuestion">
        <source>Should the %1 emails just downloaded now be moved to the trash on the server?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Wil je de %1 zojuist gedownloade e-mails nu naar de prullenbak op de server verplaatsen?</translation>
    </message>
    <message id="syncMoveError">
        <source>Error while moving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Fout bij verplaatsen: %1</translation>
    </message>
    <message id="syncMovingFolderToTrash">
        <source>Moving %1 to trash...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>%1 naar de prullenbak verplaatsen...</translation>
    </message>
    <message id="syncNextBatchAfterTrash">
        <source>After that, the next batch will be downloaded.</source>
        <translation>Daarna wordt de volgende batch gedownload.</translation>
    </message>
    <message id="syncNoCredentials">
        <source>No password/token stored. Please edit the account and save the credentials.</source>
        <translation>Geen wachtwoord/token opgeslagen. Bewerk het account en sla de inloggegevens op.</translation>
    </message>
    <message id="syncNoFoldersSelected">
        <source>No folders selected for synchronization.
Please select folders to archive first.</source>
        <translation>Geen mappen geselecteerd voor synchronisatie.
Selecteer eerst de mappen die je wilt archiveren.</translation>
    </message>
    <message id="syncOverallProgress">
        <source>Total: %1 / %2 archived, %3 moved to trash.</source>
        <extracomment>%1 = archived, %2 = total, %3 = trashed</extracomment>
        <translation>Totaal: %1 / %2 gearchiveerd, %3 naar de prullenbak verplaatst.</translation>
    </message>
    <message id="syncResumeHint">
        <source>Progress is saved after each batch. Archiving can continue after an interruption.</source>
        <translation>De voortgang wordt na elke batch opgeslagen. Na een onderbreking kan het archiveren worden voortgezet.</translation>
    </message>
    <message id="syncTrashAndContinue">
        <source>Trash &amp; continue</source>
        <translation>Naar prullenbak &amp; doorgaan</translation>
    </message>
    <message id="syncTrashAndContinueCountdown">
        <source>Trash &amp; continue (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Naar prullenbak &amp; doorgaan (%1)</translation>
    </message>
    <message id="syncTrashAndDone">
        <source>Trash &amp; finish</source>
        <translation>Naar prullenbak &amp; afronden</translation>
    </message>
    <message id="syncTrashDoneCountdown">
        <source>Moved to trash. Next batch starts in %1 s ...</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Naar de prullenbak verplaatst. Volgende batch start over %1 s ...</translation>
    </message>
    <message id="syncTrashMovedDone">
        <source>%1 emails moved to the trash!</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails naar de prullenbak verplaatst!</translation>
    </message>
    <message id="syncTrashMovedSoFar">
        <source>So far, %1 emails have been moved to the trash.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Tot nu toe zijn %1 e-mails naar de prullenbak verplaatst.</translation>
    </message>
    <message id="syncTrashProgress">
        <source>%1 / %2 to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 naar de prullenbak...</translation>
    </message>
    <message id="syncTrashProgressLabel">
        <source>%1 / %2 moving to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 worden naar de prullenbak verplaatst...</translation>
    </message>
    <message id="syncTrashRestoreHint">
        <source>The emails are now in the trash and can be restored there if needed.</source>
        <translation>De e-mails staan nu in de prullenbak en kunnen daar indien nodig worden hersteld.</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="accountsSignInWith">
        <source>Sign in with %1</source>
        <extracomment>%1 = provider</extracomment>
        <translation>Aanmelden met %1</translation>
    </message>
    <message id="accountsSignInWaiting">
        <source>Waiting for the sign-in in your browser…</source>
        <translation>Wachten op het aanmelden in je browser…</translation>
    </message>
    <message id="accountsReauthenticated">
        <source>Signed in again. The new sign-in is stored.</source>
        <translation>Opnieuw aangemeld. De nieuwe aanmelding is opgeslagen.</translation>
    </message>
    <message id="oauthBrowserDone">
        <source>Korvane has received your sign-in. You can close this tab and return to Korvane.</source>
        <translation>Korvane heeft je aanmelding ontvangen. Je kunt dit tabblad sluiten en teruggaan naar Korvane.</translation>
    </message>
    <message id="oauthCancelled">
        <source>The sign-in was cancelled. Nothing was stored.</source>
        <translation>Het aanmelden is geannuleerd. Er is niets opgeslagen.</translation>
    </message>
    <message id="oauthTimedOut">
        <source>The browser did not return from the sign-in within 5 minutes. Nothing was stored; please try again.</source>
        <translation>De browser is niet binnen 5 minuten teruggekomen van het aanmelden. Er is niets opgeslagen; probeer het opnieuw.</translation>
    </message>
    <message id="oauthDenied">
        <source>The sign-in was declined: %1. Nothing was stored.</source>
        <extracomment>%1 = reason given by the provider</extracomment>
        <translation>Het aanmelden is geweigerd: %1. Er is niets opgeslagen.</translation>
    </message>
    <message id="oauthFailed">
        <source>The sign-in failed: %1. Nothing was stored.</source>
        <extracomment>%1 = error</extracomment>
        <translation>Het aanmelden is mislukt: %1. Er is niets opgeslagen.</translation>
    </message>
    <message id="oauthWrongAccount">
        <source>In the browser you signed in as %1, not with this address. Nothing was stored; please sign in with the account of this address.</source>
        <extracomment>%1 = the account the browser signed in</extracomment>
        <translation>In de browser heb je je aangemeld als %1, niet met dit adres. Er is niets opgeslagen; meld je aan met het account van dit adres.</translation>
    </message>
    <message id="oauthSignInAgain">
        <source>The sign-in of %1 is no longer valid. Open the account and choose “Sign in again with OAuth2”.</source>
        <extracomment>%1 = email</extracomment>
        <translation>De aanmelding van %1 is niet meer geldig. Open het account en kies ‘Opnieuw aanmelden met OAuth2’.</translation>
    </message>
    <message id="oauthProviderUnreachable">
        <source>The sign-in server for %1 cannot be reached right now (%2). You stay signed in; please try again later.</source>
        <extracomment>%1 = email, %2 = error</extracomment>
        <translation>De aanmeldserver voor %1 is nu niet bereikbaar (%2). Je blijft aangemeld; probeer het later opnieuw.</translation>
    </message>
    <message id="syncFolderSkipped">
        <source>could not be opened, skipped</source>
        <translation>kon niet worden geopend, overgeslagen</translation>
    </message>
    <message id="storageFilesNotRemoved">
        <source>%1 attachment files of deleted emails could not be removed, e.g. %2</source>
        <extracomment>%1 = count, %2 = path of the first</extracomment>
        <translation>%1 bijlagebestanden van verwijderde e-mails konden niet worden verwijderd, bijv. %2</translation>
    </message>
    <message id="syncEndedEarlySummary">
        <source>Stopped. %1 emails archived, %2 moved to the trash. The next run continues where this one stopped.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>Gestopt. %1 e-mails gearchiveerd, %2 naar de prullenbak verplaatst. De volgende keer gaat verder waar deze stopte.</translation>
    </message>
    <message id="syncDoneArchivedAndTrashed">
        <source>%1 emails archived successfully, %2 of them moved to the trash.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>%1 e-mails succesvol gearchiveerd, waarvan %2 naar de prullenbak verplaatst.</translation>
    </message>
    <message id="accountsImportPickFolder">
        <source>Choose a folder of EML files</source>
        <translation>Kies een map met EML-bestanden</translation>
    </message>
    <message id="accountsImportPickZip">
        <source>Choose ZIP archive</source>
        <translation>Kies ZIP-archief</translation>
    </message>
    <message id="accountsImportPickMbox">
        <source>Choose MBOX file</source>
        <translation>Kies MBOX-bestand</translation>
    </message>
    <message id="accountsFailureCredentials">
        <source>The server does not accept this user name and password.</source>
        <translation>De server accepteert deze gebruikersnaam en dit wachtwoord niet.</translation>
    </message>
    <message id="accountsFailureUnreachable">
        <source>The server cannot be reached. Check the server name and port.</source>
        <translation>De server is niet bereikbaar. Controleer de servernaam en poort.</translation>
    </message>
    <message id="accountsFailureNoTls">
        <source>The server does not speak SSL/TLS on this port. Check the port or turn SSL/TLS off for a port with STARTTLS.</source>
        <translation>De server spreekt op deze poort geen SSL/TLS. Controleer de poort of zet SSL/TLS uit voor een poort met STARTTLS.</translation>
    </message>
    <message id="accountsFailureTimedOut">
        <source>The server did not answer in time.</source>
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
    <message id="accountsFailureCertificate">
        <source>The server's certificate is not trusted. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>Het certificaat van de server wordt niet vertrouwd. Uitgegeven door: %1. SHA-256-vingerafdruk: %2</translation>
    </message>
    <message id="accountsFailureOther">
        <source>The server ended the connection unexpectedly. The log names the details.</source>
        <translation>De server heeft de verbinding onverwacht beëindigd. Het logboek noemt de details.</translation>
    </message>
    <message id="accountsUserName">
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message id="accountsUserNameHint">
        <source>Only if the server's login differs from the email address</source>
        <translation>Alleen als de aanmelding bij de server afwijkt van het e-mailadres</translation>
    </message>
    <message id="accountsAutoDetectNothing">
        <source>No server settings found for %1. Please enter the server and port of your provider.</source>
        <extracomment>%1 = domain of the address</extracomment>
        <translation>Geen serverinstellingen gevonden voor %1. Voer de server en poort van je provider in.</translation>
    </message>
    <message id="emailSaveAttachmentAs">
        <source>Save as… %1</source>
        <extracomment>%1 = attachment name and size</extracomment>
        <translation>Opslaan als… %1</translation>
    </message>
    <message id="emailSaveAttachmentTitle">
        <source>Choose a folder for the attachment</source>
        <translation>Kies een map voor de bijlage</translation>
    </message>
    <message id="emailAttachmentSaved">
        <source>Attachment saved to %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Bijlage opgeslagen in %1</translation>
    </message>
    <message id="emailNoProgramForAttachment">
        <source>No program on this computer opens this type of file. Use “Save as…” to keep a copy.</source>
        <translation>Geen programma op deze computer opent dit bestandstype. Gebruik ‘Opslaan als…’ om een kopie te bewaren.</translation>
    </message>
    <message id="emailOpenProgramTitle">
        <source>Open a program?</source>
        <translation>Een programma openen?</translation>
    </message>
    <message id="emailOpenProgramBody">
        <source>“%1” is a file of the type %2, which runs as a program and can change this computer. It came with a mail from %3. Open it only if you expected this file from this sender.</source>
        <extracomment>%1 = file name, %2 = file type (its extension), %3 = sender</extracomment>
        <translation>‘%1’ is een bestand van het type %2, dat als programma wordt uitgevoerd en deze computer kan wijzigen. Het kwam met een e-mail van %3. Open het alleen als je dit bestand van deze afzender verwachtte.</translation>
    </message>
    <message id="emailOpenProgramAnyway">
        <source>Open anyway</source>
        <translation>Toch openen</translation>
    </message>
    <message id="importSourceTitle">
        <source>Import emails</source>
        <translation>E-mails importeren</translation>
    </message>
    <message id="importSourceFiles">
        <source>Individual EML files</source>
        <translation>Losse EML-bestanden</translation>
    </message>
    <message id="importSourceFilesBody">
        <source>Choose one or more .eml files</source>
        <translation>Kies een of meer .eml-bestanden</translation>
    </message>
    <message id="importSourceFolder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="importSourceFolderBody">
        <source>All .eml files in a folder and its subfolders</source>
        <translation>Alle .eml-bestanden in een map en de submappen</translation>
    </message>
    <message id="importSourceZip">
        <source>ZIP archive</source>
        <translation>ZIP-archief</translation>
    </message>
    <message id="importSourceZipBody">
        <source>All .eml files inside a ZIP archive</source>
        <translation>Alle .eml-bestanden in een ZIP-archief</translation>
    </message>
    <message id="importSourceMbox">
        <source>MBOX file</source>
        <translation>MBOX-bestand</translation>
    </message>
    <message id="importSourceMboxBody">
        <source>All messages in an .mbox file</source>
        <translation>Alle berichten in een .mbox-bestand</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>Versie %1 is beschikbaar.</translation>
    </message>
    <message id="updateInstallHint">
        <source>Download the installer and run it — your data is kept.</source>
        <translation>Download het installatieprogramma en start het — je gegevens blijven behouden.</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="updateDownloadNow">
        <source>Download now</source>
        <translation>Nu downloaden</translation>
    </message>
    <message id="syncProgressLoading">
        <source>Loading messages...</source>
        <translation>Berichten laden...</translation>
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
        <translation>Geannuleerd na %1 / %2</translation>
    </message>
    <message id="accountsFailureCertificateChanged">
        <source>The server shows another certificate than the one you trusted for it. It may have been renewed, or someone may be intercepting the connection: trust the new one only if you can confirm its fingerprint. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>De server toont een ander certificaat dan het certificaat dat u voor deze server vertrouwde. Het kan vernieuwd zijn, of iemand onderschept de verbinding: vertrouw het nieuwe alleen als u de vingerafdruk kunt bevestigen. Uitgegeven door: %1. SHA-256-vingerafdruk: %2</translation>
    </message>
    <message id="accountsTrustCertificate">
        <source>Trust this certificate</source>
        <extracomment>button</extracomment>
        <translation>Dit certificaat vertrouwen</translation>
    </message>
    <message id="accountsTrustCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Dit certificaat vertrouwen?</translation>
    </message>
    <message id="accountsTrustCertificateBody">
        <source>Your system does not trust the certificate of %1. Trust it only if you know that this server uses a certificate of its own (a server at home or at work, for example) and the fingerprint below is the one its administrator gave you. Korvane will then accept exactly this certificate for %1, port %2, and refuse any other.</source>
        <extracomment>%1 = server name, %2 = port</extracomment>
        <translation>Uw systeem vertrouwt het certificaat van %1 niet. Vertrouw het alleen als u weet dat deze server een eigen certificaat gebruikt (bijvoorbeeld een server thuis of op het werk) en de vingerafdruk hieronder die is die de beheerder u gaf. Korvane accepteert dan precies dit certificaat voor %1, poort %2, en weigert elk ander.</translation>
    </message>
    <message id="accountsTrustCertificateDetails">
        <source>Issued to: %1
Issued by: %2
Valid until: %3
SHA-256: %4</source>
        <extracomment>%1 = certificate subject, %2 = issuer, %3 = expiry date, %4 = SHA-256 fingerprint</extracomment>
        <translation>Uitgegeven aan: %1
Uitgegeven door: %2
Geldig tot: %3
SHA-256: %4</translation>
    </message>
    <message id="folderPickerParent">
        <source>Parent folder</source>
        <translation>Bovenliggende map</translation>
    </message>
    <message id="folderPickerHome">
        <source>Home folder</source>
        <translation>Persoonlijke map</translation>
    </message>
    <message id="folderPickerLocation">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="folderPickerSubfolders">
        <source>Subfolders</source>
        <translation>Submappen</translation>
    </message>
    <message id="folderPickerEmpty">
        <source>This folder has no subfolders. Choose it, or make a new one in it.</source>
        <translation>Deze map heeft geen submappen. Kies hem, of maak er een nieuwe in.</translation>
    </message>
    <message id="folderPickerNewFolder">
        <source>New folder</source>
        <extracomment>button</extracomment>
        <translation>Nieuwe map</translation>
    </message>
    <message id="folderPickerNewFolderName">
        <source>Name of the new folder</source>
        <translation>Naam van de nieuwe map</translation>
    </message>
    <message id="folderPickerCreate">
        <source>Create</source>
        <extracomment>button</extracomment>
        <translation>Maken</translation>
    </message>
    <message id="folderPickerChoose">
        <source>Choose this folder</source>
        <extracomment>button</extracomment>
        <translation>Deze map kiezen</translation>
    </message>
    <message id="folderPickerNameInvalid">
        <source>A folder name cannot be empty, "." or "..", nor contain / or \.</source>
        <translation>Een mapnaam mag niet leeg, "." of ".." zijn en geen / of \ bevatten.</translation>
    </message>
    <message id="folderPickerNotFound">
        <source>There is no folder %1.</source>
        <extracomment>%1 = the typed path</extracomment>
        <translation>Er is geen map %1.</translation>
    </message>
    <message id="folderPickerExists">
        <source>%1 already exists here.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>%1 bestaat hier al.</translation>
    </message>
    <message id="folderPickerCreateFailed">
        <source>The folder %1 could not be created here. Check the name and your access rights.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>De map %1 kon hier niet worden gemaakt. Controleer de naam en uw toegangsrechten.</translation>
    </message>
    <message id="syncStopping">
        <source>Stopping after the message being stored…</source>
        <extracomment>Shown after Cancel while the message being stored is finished</extracomment>
        <translation>Stoppen na het bericht dat nu wordt opgeslagen…</translation>
    </message>
    <message id="searchSortBy">
        <source>Sort by</source>
        <extracomment>Name of the box that chooses the order of search results, for screen readers</extracomment>
        <translation>Sorteren op</translation>
    </message>
    <message id="syncAnotherRunBusy">
        <source>%1 is being archived right now. Only one account can be archived at a time: wait until that run is finished, then start this one again.</source>
        <extracomment>%1 = e-mail address of the account being archived in another window</extracomment>
        <translation>%1 wordt op dit moment gearchiveerd. Er kan maar één account tegelijk worden gearchiveerd: wacht tot die run klaar is en start deze daarna opnieuw.</translation>
    </message>
    <message id="syncKeptToArchiveAgain">
        <source>%1 emails stayed on the server: a file of theirs is missing from the archive. The next run downloads them again.</source>
        <extracomment>%1 = number of e-mails</extracomment>
        <translation>%1 e-mails zijn op de server gebleven: een bestand ervan ontbreekt in het archief. De volgende run downloadt ze opnieuw.</translation>
    </message>
</context>
</TS>
