<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="accountsAccountType">
        <source>Account type</source>
        <translation>Tipo di account</translation>
    </message>
    <message id="accountsAddLocalImportBody">
        <source>Create a local account only for EML imports without server access.</source>
        <translation>Crea un account locale solo per le importazioni EML, senza accesso al server.</translation>
    </message>
    <message id="accountsAddLocalImportDialogBody">
        <source>This account is only used for local file imports. No server access or synchronization is required.</source>
        <translation>Questo account viene usato solo per importare file locali. Non è necessario alcun accesso al server né alcuna sincronizzazione.</translation>
    </message>
    <message id="accountsAddLocalImportTitle">
        <source>Add import account</source>
        <translation>Aggiungi account di importazione</translation>
    </message>
    <message id="accountsAddRemoteBody">
        <source>Set up an IMAP, POP3, or OAuth account for server synchronization.</source>
        <translation>Configura un account IMAP, POP3 o OAuth per la sincronizzazione con il server.</translation>
    </message>
    <message id="accountsAddRemoteTitle">
        <source>Add email account</source>
        <translation>Aggiungi account email</translation>
    </message>
    <message id="accountsAddTitle">
        <source>Add account</source>
        <translation>Aggiungi account</translation>
    </message>
    <message id="accountsAppPassword">
        <source>App password</source>
        <translation>Password per le app</translation>
    </message>
    <message id="accountsAppPasswordHint">
        <source>Use the app password from your provider</source>
        <translation>Usa la password per le app del tuo provider</translation>
    </message>
    <message id="accountsAppleIdHint">
        <source>iCloud Mail requires an app-specific password. Create one on the Apple Account page under Sign-In and Security → App-Specific Passwords.</source>
        <translation>iCloud Mail richiede una password specifica per l'app. Creane una nella pagina dell'Account Apple in Accesso e sicurezza → Password specifiche per le app.</translation>
    </message>
    <message id="accountsArchiveBefore">
        <source>Archive before</source>
        <translation>Archivia prima del</translation>
    </message>
    <message id="accountsArchiveBeforeHelp">
        <source>Archive before this date</source>
        <translation>Archivia le email precedenti a questa data</translation>
    </message>
    <message id="accountsArchiving">
        <source>Archiving</source>
        <translation>Archiviazione</translation>
    </message>
    <message id="accountsArchivingDescription">
        <source>Emails BEFORE this date are downloaded during synchronization.</source>
        <translation>Durante la sincronizzazione vengono scaricate le email PRECEDENTI a questa data.</translation>
    </message>
    <message id="accountsAuthLabel">
        <source>Auth: %1</source>
        <extracomment>%1 = method</extracomment>
        <translation>Autenticazione: %1</translation>
    </message>
    <message id="accountsAutoDetect">
        <source>Auto-detect</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message id="accountsChangePassword">
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="accountsConnectionFailed">
        <source>✗ Connection failed</source>
        <translation>✗ Connessione non riuscita</translation>
    </message>
    <message id="accountsConnectionSuccess">
        <source>✓ Connection successful!</source>
        <translation>✓ Connessione riuscita!</translation>
    </message>
    <message id="accountsDeleteBody">
        <source>Do you really want to delete the account "%1" (%2) and all archived emails?</source>
        <extracomment>%1 = name, %2 = email</extracomment>
        <translation>Vuoi davvero eliminare l'account "%1" (%2) e tutte le email archiviate?</translation>
    </message>
    <message id="accountsDeleteChoiceHint">
        <source>Choose whether to keep or delete the archived emails in the database.</source>
        <translation>Scegli se mantenere o eliminare le email archiviate nel database.</translation>
    </message>
    <message id="accountsDeleteError">
        <source>Error while deleting: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Errore durante l'eliminazione: %1</translation>
    </message>
    <message id="accountsDeleteKeepEmails">
        <source>Keep emails</source>
        <translation>Mantieni le email</translation>
    </message>
    <message id="accountsDeleteTitle">
        <source>Delete account?</source>
        <translation>Eliminare l'account?</translation>
    </message>
    <message id="accountsDeleteWithEmails">
        <source>Delete with emails</source>
        <translation>Elimina con le email</translation>
    </message>
    <message id="accountsDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = name</extracomment>
        <translation>"%1" eliminato</translation>
    </message>
    <message id="accountsDiscoveringSettings">
        <source>Detecting settings...</source>
        <translation>Rilevamento delle impostazioni...</translation>
    </message>
    <message id="accountsDisplayName">
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message id="accountsDuplicateEmail">
        <source>An account with the address %1 already exists.</source>
        <extracomment>%1 = email</extracomment>
        <translation>Esiste già un account con l'indirizzo %1.</translation>
    </message>
    <message id="accountsEditTitle">
        <source>Edit account</source>
        <translation>Modifica account</translation>
    </message>
    <message id="accountsEmailAddress">
        <source>Email address</source>
        <translation>Indirizzo email</translation>
    </message>
    <message id="accountsEmptyBody">
        <source>Add an email account to get started.</source>
        <translation>Aggiungi un account email per iniziare.</translation>
    </message>
    <message id="accountsEmptyTitle">
        <source>No accounts yet</source>
        <translation>Ancora nessun account</translation>
    </message>
    <message id="accountsEnterName">
        <source>Enter a name</source>
        <translation>Inserisci un nome</translation>
    </message>
    <message id="accountsEnterPassword">
        <source>Enter password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message id="accountsEnterPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="accountsEnterServer">
        <source>Enter server</source>
        <translation>Inserisci il server</translation>
    </message>
    <message id="accountsFolderFetchFailed">
        <source>Account saved, but folder retrieval failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Account salvato, ma il recupero delle cartelle non è riuscito: %1</translation>
    </message>
    <message id="accountsGmailAppPasswordHint">
        <source>Gmail requires an App Password. First enable 2-factor authentication in your Google account, then create an App Password and use it here as the password.</source>
        <translation>Gmail richiede una password per le app. Attiva prima l'autenticazione a due fattori nel tuo account Google, poi crea una password per le app e usala qui come password.</translation>
    </message>
    <message id="accountsImapServer">
        <source>IMAP server</source>
        <translation>Server IMAP</translation>
    </message>
    <message id="accountsImportCurrentFile">
        <source>Current: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>File corrente: %1</translation>
    </message>
    <message id="accountsImportEml">
        <source>Import EML</source>
        <translation>Importa EML</translation>
    </message>
    <message id="accountsImportError">
        <source>EML import failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Importazione EML non riuscita: %1</translation>
    </message>
    <message id="accountsImportInProgressBody">
        <source>The selected files are being imported into the "%1" folder.</source>
        <extracomment>%1 = folder called with "EML-Import"</extracomment>
        <translation>I file selezionati vengono importati nella cartella "%1".</translation>
    </message>
    <message id="accountsImportInProgressTitle">
        <source>EML import in progress</source>
        <translation>Importazione EML in corso</translation>
    </message>
    <message id="accountsImportPickFiles">
        <source>Select EML files</source>
        <translation>Seleziona file EML</translation>
    </message>
    <message id="accountsImportProgress">
        <source>Processed %1 of %2 files</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>Elaborati %1 file su %2</translation>
    </message>
    <message id="accountsImportSuccess">
        <source>Import finished: %1 imported, %2 skipped, %3 failed. Folder: %4.</source>
        <extracomment>%1 = imported, %2 = skipped, %3 = failed, %4 = folder called with "EML-Import"</extracomment>
        <translation>Importazione completata: %1 importati, %2 saltati, %3 non riusciti. Cartella: %4.</translation>
    </message>
    <message id="accountsLastSync">
        <source>Last sync: %1</source>
        <extracomment>%1 = date</extracomment>
        <translation>Ultima sincronizzazione: %1</translation>
    </message>
    <message id="accountsLoadError">
        <source>Error while loading: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Errore durante il caricamento: %1</translation>
    </message>
    <message id="accountsLocalImportCreated">
        <source>Import account created</source>
        <translation>Account di importazione creato</translation>
    </message>
    <message id="accountsLocalImportDescription">
        <source>This account is used exclusively for the local import of EML files.</source>
        <translation>Questo account viene usato esclusivamente per l'importazione locale di file EML.</translation>
    </message>
    <message id="accountsLocalImportSubtitle">
        <source>Local email import only</source>
        <translation>Solo importazione locale di email</translation>
    </message>
    <message id="accountsLogin">
        <source>Sign-in</source>
        <translation>Accesso</translation>
    </message>
    <message id="accountsManageFolders">
        <source>Manage folders</source>
        <translation>Gestisci cartelle</translation>
    </message>
    <message id="accountsMicrosoftAppPasswordHint">
        <source>Outlook.com, Hotmail, Live and MSN mailboxes no longer accept passwords for IMAP: they need a sign-in with Microsoft in the browser. Work or school mailboxes may still accept your organisation's password.</source>
        <translation>Le caselle Outlook.com, Hotmail, Live e MSN non accettano più password per IMAP: richiedono l'accesso con Microsoft nel browser. Le caselle di lavoro o della scuola potrebbero accettare ancora la password della tua organizzazione.</translation>
    </message>
    <message id="accountsMicrosoftOpenSecurity">
        <source>Open Microsoft Security page</source>
        <translation>Apri la pagina Sicurezza di Microsoft</translation>
    </message>
    <message id="accountsNewPassword">
        <source>New password (leave empty to keep unchanged)</source>
        <translation>Nuova password (lascia vuoto per non modificarla)</translation>
    </message>
    <message id="accountsNoArchiveDate">
        <source>No date set (all emails)</source>
        <translation>Nessuna data impostata (tutte le email)</translation>
    </message>
    <message id="accountsNotFound">
        <source>Account not found</source>
        <translation>Account non trovato</translation>
    </message>
    <message id="accountsOAuthProviderUnknown">
        <source>OAuth provider could not be detected.</source>
        <translation>Impossibile rilevare il provider OAuth.</translation>
    </message>
    <message id="accountsOAuthRenewHint">
        <source>After a fresh install or after a longer time, OAuth2 tokens may need to be renewed.</source>
        <translation>Dopo una nuova installazione o dopo un lungo periodo, potrebbe essere necessario rinnovare i token OAuth2.</translation>
    </message>
    <message id="accountsPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="accountsReauthenticateWith">
        <source>Sign in again with %1</source>
        <extracomment>%1 = provider called with "OAuth2"</extracomment>
        <translation>Accedi di nuovo con %1</translation>
    </message>
    <message id="accountsSaveAndSelectFolders">
        <source>Save &amp; select folders</source>
        <translation>Salva e seleziona cartelle</translation>
    </message>
    <message id="accountsSaveError">
        <source>Error while saving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Errore durante il salvataggio: %1</translation>
    </message>
    <message id="accountsServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="accountsSync">
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message id="accountsSyncHint">
        <source>You can start archiving again at any time using the sync icon (🔄).</source>
        <translation>Puoi riavviare l'archiviazione in qualsiasi momento con l'icona di sincronizzazione (🔄).</translation>
    </message>
    <message id="accountsTestConnection">
        <source>Test connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message id="accountsTestingConnection">
        <source>Testing connection...</source>
        <translation>Verifica della connessione...</translation>
    </message>
    <message id="accountsTitle">
        <source>Email accounts</source>
        <translation>Account email</translation>
    </message>
    <message id="accountsUpdated">
        <source>Account updated</source>
        <translation>Account aggiornato</translation>
    </message>
    <message id="accountsUseSsl">
        <source>Use SSL/TLS</source>
        <translation>Usa SSL/TLS</translation>
    </message>
    <message id="accountsValidEmail">
        <source>Enter a valid email address</source>
        <translation>Inserisci un indirizzo email valido</translation>
    </message>
    <message id="accountsWaitingForBrowserLogin">
        <source>Waiting for sign-in in browser...</source>
        <translation>In attesa dell'accesso nel browser...</translation>
    </message>
    <message id="accountsYahooHint">
        <source>Yahoo Mail requires an app password for third-party apps.</source>
        <translation>Per le app di terze parti, Yahoo Mail richiede una password per le app.</translation>
    </message>
    <message id="accountsYahooOpenSecurity">
        <source>Create App Password</source>
        <translation>Crea password per le app</translation>
    </message>
    <message id="accountsAddAction">
        <source>Add account</source>
        <translation>Aggiungi account</translation>
    </message>
    <message id="accountsPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="accountsGmailOpenAppPasswords">
        <source>Create App Password</source>
        <translation>Crea password per le app</translation>
    </message>
    <message id="appTitle">
        <source>Korvane</source>
        <translation>Korvane</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="commonErrorWithDetails">
        <source>Error: %1</source>
        <extracomment>%1 = details</extracomment>
        <translation>Errore: %1</translation>
    </message>
    <message id="commonLoading">
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message id="commonNext">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="commonNoSubject">
        <source>(No subject)</source>
        <translation>(Nessun oggetto)</translation>
    </message>
    <message id="commonPleaseWait">
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message id="commonSave">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="commonClear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="emailAttachmentMatches">
        <source>Matches the search</source>
        <translation>Corrisponde alla ricerca</translation>
    </message>
    <message id="emailAttachments">
        <source>Attachments (%1)</source>
        <extracomment>%1 = count</extracomment>
        <translation>Allegati (%1)</translation>
    </message>
    <message id="emailCc">
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message id="emailDate">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="emailDeleteBody">
        <source>Should "%1" be permanently deleted from the archive?</source>
        <extracomment>%1 = subject</extracomment>
        <translation>Eliminare definitivamente "%1" dall'archivio?</translation>
    </message>
    <message id="emailDeleteTitle">
        <source>Delete email?</source>
        <translation>Eliminare l'email?</translation>
    </message>
    <message id="emailDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = subject</extracomment>
        <translation>"%1" eliminata</translation>
    </message>
    <message id="emailDetailTitle">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="emailFileNotFound">
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message id="emailFrom">
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message id="emailNoContent">
        <source>(No content)</source>
        <translation>(Nessun contenuto)</translation>
    </message>
    <message id="emailTo">
        <source>To</source>
        <translation>A</translation>
    </message>
    <message id="exportAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="exportAsEml">
        <source>As .eml</source>
        <translation>Come .eml</translation>
    </message>
    <message id="exportAsMbox">
        <source>As .mbox</source>
        <translation>Come .mbox</translation>
    </message>
    <message id="exportDescription">
        <source>Export archived emails as .eml or .mbox files.</source>
        <translation>Esporta le email archiviate come file .eml o .mbox.</translation>
    </message>
    <message id="exportError">
        <source>Export failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message id="exportFolder">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="exportNoAccounts">
        <source>No accounts available.</source>
        <translation>Nessun account disponibile.</translation>
    </message>
    <message id="exportPickFolder">
        <source>Choose destination folder for export</source>
        <translation>Scegli la cartella di destinazione per l'esportazione</translation>
    </message>
    <message id="exportProgress">
        <source>%1 / %2 emails exported</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 email esportate</translation>
    </message>
    <message id="exportSelectFolder">
        <source>Select folder to export</source>
        <translation>Seleziona la cartella da esportare</translation>
    </message>
    <message id="exportSingleTooltip">
        <source>Export as .eml</source>
        <translation>Esporta come .eml</translation>
    </message>
    <message id="exportStart">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="exportSuccess">
        <source>%1 email(s) exported to:
%2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>Email esportate: %1
Destinazione: %2</translation>
    </message>
    <message id="exportSkipped">
        <source>%1 email(s) could not be written and were skipped.</source>
        <extracomment>%1 = count of emails whose files could not be created; shown below the export success text</extracomment>
        <translation>Non è stato possibile scrivere %1 email, che sono state saltate.</translation>
    </message>
    <message id="exportTitle">
        <source>Email export</source>
        <translation>Esportazione email</translation>
    </message>
    <message id="folderSelectionArchiveBeforeBody">
        <source>All emails BEFORE this date will be downloaded and archived. Newer emails remain in the mailbox.</source>
        <translation>Tutte le email PRECEDENTI a questa data verranno scaricate e archiviate. Le email più recenti restano nella casella di posta.</translation>
    </message>
    <message id="folderSelectionArchiveBeforeTitle">
        <source>Archive emails before:</source>
        <translation>Archivia le email precedenti al:</translation>
    </message>
    <message id="folderSelectionBody">
        <source>Select the IMAP folders that should be archived:</source>
        <translation>Seleziona le cartelle IMAP da archiviare:</translation>
    </message>
    <message id="folderSelectionEmpty">
        <source>No folders found.</source>
        <translation>Nessuna cartella trovata.</translation>
    </message>
    <message id="folderSelectionFolderStats">
        <source>%1 messages • %2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 messaggi • %2</translation>
    </message>
    <message id="folderSelectionRefresh">
        <source>Refresh folders from server</source>
        <translation>Aggiorna le cartelle dal server</translation>
    </message>
    <message id="folderSelectionRefreshError">
        <source>Could not load folders: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Impossibile caricare le cartelle: %1</translation>
    </message>
    <message id="folderSelectionRefreshSuccess">
        <source>%1 folders loaded from server</source>
        <extracomment>%1 = count</extracomment>
        <translation>Cartelle caricate dal server: %1</translation>
    </message>
    <message id="folderSelectionSave">
        <source>Save selection</source>
        <translation>Salva selezione</translation>
    </message>
    <message id="folderSelectionSaved">
        <source>Settings saved</source>
        <translation>Impostazioni salvate</translation>
    </message>
    <message id="folderSelectionSelectAll">
        <source>Select all</source>
        <translation>Seleziona tutte</translation>
    </message>
    <message id="folderSelectionSelectNone">
        <source>Select none</source>
        <translation>Deseleziona tutte</translation>
    </message>
    <message id="folderSelectionTitle">
        <source>Select folders</source>
        <translation>Seleziona cartelle</translation>
    </message>
    <message id="importPause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="importResume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="mailboxAddAccountFirst">
        <source>Add an account and synchronize first.</source>
        <translation>Aggiungi prima un account ed esegui la sincronizzazione.</translation>
    </message>
    <message id="mailboxChooseFolder">
        <source>Choose a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message id="mailboxDeleteSelectedBody">
        <source>%1 selected email(s) will be permanently deleted from this folder.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Le email selezionate (%1) verranno eliminate definitivamente da questa cartella.</translation>
    </message>
    <message id="mailboxDeleteSelectedTitle">
        <source>Delete selected emails?</source>
        <translation>Eliminare le email selezionate?</translation>
    </message>
    <message id="mailboxDeletedSelected">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Email eliminate: %1.</translation>
    </message>
    <message id="mailboxDeselectAll">
        <source>Clear selection</source>
        <translation>Annulla selezione</translation>
    </message>
    <message id="mailboxEmailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 email</translation>
    </message>
    <message id="mailboxNoEmails">
        <source>No emails</source>
        <translation>Nessuna email</translation>
    </message>
    <message id="mailboxNoEmailsInFolder">
        <source>No emails in this folder</source>
        <translation>Nessuna email in questa cartella</translation>
    </message>
    <message id="mailboxNoFoldersSyncFirst">
        <source>No folders, please synchronize first</source>
        <translation>Nessuna cartella, esegui prima la sincronizzazione</translation>
    </message>
    <message id="mailboxSelectAll">
        <source>Select all</source>
        <translation>Seleziona tutte</translation>
    </message>
    <message id="mailboxSelectEmails">
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message id="mailboxSelectedCount">
        <source>%1 of %2 emails selected</source>
        <extracomment>%1 = selected, %2 = total</extracomment>
        <translation>%1 di %2 email selezionate</translation>
    </message>
    <message id="mailboxDeleteSelected">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="mailboxAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="mailboxFolder">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="navigationAccounts">
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message id="navigationMailbox">
        <source>Mailbox</source>
        <translation>Casella di posta</translation>
    </message>
    <message id="navigationSearch">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="navigationShowOnboarding">
        <source>Show introduction</source>
        <translation>Mostra introduzione</translation>
    </message>
    <message id="navigationSettings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="onboardingAutoBackupBody">
        <source>Choose a location that is automatically backed up, for example a cloud folder (iCloud, Dropbox, OneDrive) or a NAS drive.</source>
        <translation>Scegli una posizione di cui viene eseguito automaticamente il backup, ad esempio una cartella cloud (iCloud, Dropbox, OneDrive) o un'unità NAS.</translation>
    </message>
    <message id="onboardingAutoBackupTitle">
        <source>Automatically backed up</source>
        <translation>Backup automatico</translation>
    </message>
    <message id="onboardingChooseStorageAction">
        <source>Choose storage location</source>
        <translation>Scegli la posizione di salvataggio</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsBody">
        <source>Two things are stored at the selected location:
• An SQLite database with all email contents
• An "attachments" folder with file attachments</source>
        <translation>Nella posizione selezionata vengono salvati due elementi:
• Un database SQLite con tutti i contenuti delle email
• Una cartella "attachments" con gli allegati</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsTitle">
        <source>Database &amp; attachments</source>
        <translation>Database e allegati</translation>
    </message>
    <message id="onboardingDefaultStorageHint">
        <source>The default storage location is in the Documents folder.</source>
        <translation>La posizione di salvataggio predefinita si trova nella cartella Documenti.</translation>
    </message>
    <message id="onboardingDoneBody">
        <source>You can change the storage location at any time in Settings.</source>
        <translation>Puoi cambiare la posizione di salvataggio in qualsiasi momento nelle Impostazioni.</translation>
    </message>
    <message id="onboardingDoneTitle">
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
    <message id="onboardingKeepTogetherBody">
        <source>The database and attachments folder can be moved, but they must always remain in the same folder so everything continues to work correctly.</source>
        <translation>Il database e la cartella degli allegati possono essere spostati, ma devono trovarsi sempre nella stessa cartella perché tutto continui a funzionare correttamente.</translation>
    </message>
    <message id="onboardingKeepTogetherTitle">
        <source>Always together</source>
        <translation>Sempre insieme</translation>
    </message>
    <message id="onboardingPickStorageBody">
        <source>Now choose the folder in which your email archive will be stored.</source>
        <translation>Ora scegli la cartella in cui verrà salvato il tuo archivio email.</translation>
    </message>
    <message id="onboardingPickStorageTitle">
        <source>Choose storage location</source>
        <translation>Scegli la posizione di salvataggio</translation>
    </message>
    <message id="onboardingStorageTitle">
        <source>The right storage location</source>
        <translation>La giusta posizione di salvataggio</translation>
    </message>
    <message id="onboardingTip">
        <source>Tip: Do not choose an internal app folder, because you will not have easy access to backups there.</source>
        <translation>Suggerimento: non scegliere una cartella interna dell'app, perché lì non avresti un accesso semplice ai backup.</translation>
    </message>
    <message id="onboardingUseDefaultStorageAction">
        <source>Use default storage location</source>
        <translation>Usa la posizione di salvataggio predefinita</translation>
    </message>
    <message id="onboardingWelcomeBody">
        <source>Korvane stores your emails permanently and searchable on your own storage, independent of your email provider.

In the next step, you will choose the storage location. Please read the following notes carefully.</source>
        <translation>Korvane conserva le tue email in modo permanente e ricercabile nel tuo spazio di archiviazione, indipendentemente dal tuo provider email.

Nel passaggio successivo sceglierai la posizione di salvataggio. Leggi attentamente le note seguenti.</translation>
    </message>
    <message id="onboardingWelcomeTitle">
        <source>Welcome to Korvane</source>
        <translation>Ti diamo il benvenuto in Korvane</translation>
    </message>
    <message id="recoveryChooseNewStorageDialog">
        <source>Choose new storage location</source>
        <translation>Scegli una nuova posizione di salvataggio</translation>
    </message>
    <message id="recoveryCreateNewArchive">
        <source>Create new archive</source>
        <translation>Crea nuovo archivio</translation>
    </message>
    <message id="recoveryExternalDriveHint">
        <source>Is the database on an external drive?
Make sure it is connected and select the folder again.</source>
        <translation>Il database si trova su un'unità esterna?
Assicurati che sia collegata e seleziona di nuovo la cartella.</translation>
    </message>
    <message id="recoveryOpenFailedBody">
        <source>The folder exists, but the archive in it cannot be opened:</source>
        <translation>La cartella esiste, ma l'archivio al suo interno non può essere aperto:</translation>
    </message>
    <message id="recoveryOpenFailedHint">
        <source>The database file may be damaged or may not be a Korvane archive. Select another folder or create a new archive; the file is left as it is.</source>
        <translation>Il file del database potrebbe essere danneggiato o non essere un archivio Korvane. Seleziona un'altra cartella o crea un nuovo archivio; il file non viene modificato.</translation>
    </message>
    <message id="recoveryOpenFailedTitle">
        <source>Archive cannot be opened</source>
        <translation>Impossibile aprire l'archivio</translation>
    </message>
    <message id="recoveryRetry">
        <source>Check again</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message id="recoverySavedPathUnavailable">
        <source>The saved path is no longer accessible:</source>
        <translation>Il percorso salvato non è più accessibile:</translation>
    </message>
    <message id="recoverySelectExistingDatabase">
        <source>Select existing database</source>
        <translation>Seleziona database esistente</translation>
    </message>
    <message id="recoverySelectExistingDatabaseDialog">
        <source>Select folder with existing database</source>
        <translation>Seleziona la cartella con il database esistente</translation>
    </message>
    <message id="recoveryTechnicalDetails">
        <source>Technical details</source>
        <translation>Dettagli tecnici</translation>
    </message>
    <message id="recoveryTitle">
        <source>Database not found</source>
        <translation>Database non trovato</translation>
    </message>
    <message id="searchAllAccounts">
        <source>All accounts</source>
        <translation>Tutti gli account</translation>
    </message>
    <message id="searchArchiveBody">
        <source>Search by subject, sender, or content</source>
        <translation>Cerca per oggetto, mittente o contenuto</translation>
    </message>
    <message id="searchArchiveTitle">
        <source>Search your archive</source>
        <translation>Cerca nel tuo archivio</translation>
    </message>
    <message id="searchFilterApply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="searchFilterClearAll">
        <source>Clear filters</source>
        <translation>Cancella filtri</translation>
    </message>
    <message id="searchFilterFrom">
        <source>From date</source>
        <translation>Dalla data</translation>
    </message>
    <message id="searchFilterFromDay">
        <source>From %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Dal %1</translation>
    </message>
    <message id="searchFilterHasAttachment">
        <source>Has attachment</source>
        <translation>Con allegato</translation>
    </message>
    <message id="searchFilterPlace">
        <source>Account or folder</source>
        <translation>Account o cartella</translation>
    </message>
    <message id="searchFilterRemove">
        <source>Remove filter: %1</source>
        <extracomment>%1 = the filter, e.g. "From 1.1.2023"</extracomment>
        <translation>Rimuovi filtro: %1</translation>
    </message>
    <message id="searchFilterSender">
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message id="searchFilterSenderHint">
        <source>Address or name of the sender</source>
        <translation>Indirizzo o nome del mittente</translation>
    </message>
    <message id="searchFilterTo">
        <source>To date</source>
        <translation>Fino alla data</translation>
    </message>
    <message id="searchFilterToDay">
        <source>To %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Fino al %1</translation>
    </message>
    <message id="searchFoundIn">
        <source>in %1</source>
        <extracomment>%1 = the attachment's file name</extracomment>
        <translation>in %1</translation>
    </message>
    <message id="searchHint">
        <source>Search emails...</source>
        <translation>Cerca email...</translation>
    </message>
    <message id="searchNoResults">
        <source>No results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message id="searchResultsCount">
        <source>%1 result%2</source>
        <extracomment>%1 = count, %2 = suffix</extracomment>
        <translation>Risultati: %1</translation>
    </message>
    <message id="searchSortDateAsc">
        <source>Date (oldest first)</source>
        <translation>Data (prima le meno recenti)</translation>
    </message>
    <message id="searchSortDateDesc">
        <source>Date (newest first)</source>
        <translation>Data (prima le più recenti)</translation>
    </message>
    <message id="searchSortRelevance">
        <source>Relevance</source>
        <translation>Pertinenza</translation>
    </message>
    <message id="searchSortSender">
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message id="searchSortSubject">
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message id="settingsAbout">
        <source>About Korvane</source>
        <translation>Informazioni su Korvane</translation>
    </message>
    <message id="settingsAboutDescription">
        <source>Archives emails locally in an SQLite database with full-text search. Supports retention obligations and reduces mailbox load.</source>
        <translation>Archivia le email in locale in un database SQLite con ricerca a testo completo. Aiuta a rispettare gli obblighi di conservazione e alleggerisce la casella di posta.</translation>
    </message>
    <message id="settingsAccountEmails">
        <source>%1: %2 emails</source>
        <extracomment>%1 = name, %2 = count</extracomment>
        <translation>%1: %2 email</translation>
    </message>
    <message id="settingsAccountsCount">
        <source>Accounts: %1</source>
        <extracomment>%1 = count</extracomment>
        <translation>Account: %1</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="settingsAttachmentIndexing">
        <source>Search inside attachments</source>
        <translation>Cerca negli allegati</translation>
    </message>
    <message id="settingsAttachmentIndexingDescription">
        <source>Reads the text of PDF, Word, Excel, PowerPoint, OpenDocument, RTF and text files and of attached emails in the background. Turn off to pause; it continues where it stopped.</source>
        <translation>Legge in background il testo di file PDF, Word, Excel, PowerPoint, OpenDocument, RTF e di testo e delle e-mail allegate. Disattiva per mettere in pausa; riprende da dove si era fermato.</translation>
    </message>
    <message id="settingsAttachmentsIndexed">
        <source>Attachments indexed: %1 of %2</source>
        <extracomment>%1 = attachments read, %2 = all attachments</extracomment>
        <translation>Allegati indicizzati: %1 di %2</translation>
    </message>
    <message id="settingsAutoTrashTimer">
        <source>Auto trash timer</source>
        <translation>Spostamento automatico nel Cestino</translation>
    </message>
    <message id="settingsAutoTrashTimerDescription">
        <source>Automatically move to trash after each batch after 10 seconds and continue.</source>
        <translation>Dopo ogni blocco, sposta automaticamente le email nel Cestino dopo 10 secondi e continua.</translation>
    </message>
    <message id="settingsBatchSize">
        <source>Fetch size per batch</source>
        <translation>Email da scaricare per blocco</translation>
    </message>
    <message id="settingsChangeStorage">
        <source>Change storage location</source>
        <translation>Cambia posizione di salvataggio</translation>
    </message>
    <message id="settingsConnectionHint">
        <source>A stable internet connection is recommended for retrieval. Retrieving and deleting in smaller batches (1,000) is safer and uses less memory.</source>
        <translation>Per il download si consiglia una connessione Internet stabile. Scaricare ed eliminare in blocchi più piccoli (1.000) è più sicuro e richiede meno memoria.</translation>
    </message>
    <message id="settingsContactSupport">
        <source>Contact support</source>
        <translation>Contatta l'assistenza</translation>
    </message>
    <message id="settingsDatabaseUnavailable">
        <source>Database not available</source>
        <translation>Database non disponibile</translation>
    </message>
    <message id="settingsDeletePermanentlyAction">
        <source>Delete permanently</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message id="settingsDeletePermanentlyBody">
        <source>%1 email(s) older than %2 years will be deleted permanently.

Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <extracomment>%1 = count, %2 = years</extracomment>
        <translation>Le email più vecchie di %2 anni (%1) verranno eliminate definitivamente.

Rispetta gli obblighi di conservazione applicabili. In caso di dubbio, rivolgiti al tuo commercialista o avvocato.</translation>
    </message>
    <message id="settingsDeletePermanentlyTitle">
        <source>Delete emails permanently?</source>
        <translation>Eliminare definitivamente le email?</translation>
    </message>
    <message id="settingsDeletedEmails">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Email eliminate: %1.</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settingsNoEmailsInRange">
        <source>No emails found in this period.</source>
        <translation>Nessuna email trovata in questo periodo.</translation>
    </message>
    <message id="settingsOlderThanYears">
        <source>Older than %1 years</source>
        <extracomment>%1 = years</extracomment>
        <translation>Più vecchie di %1 anni</translation>
    </message>
    <message id="settingsPickStorageDialog">
        <source>Choose the storage location for your email archive</source>
        <translation>Scegli la posizione di salvataggio del tuo archivio email</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="settingsRetention">
        <source>Data cleanup</source>
        <translation>Pulizia dati</translation>
    </message>
    <message id="settingsRetentionLegalHint">
        <source>Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <translation>Rispetta gli obblighi di conservazione applicabili. In caso di dubbio, rivolgiti al tuo commercialista o avvocato.</translation>
    </message>
    <message id="settingsStorage">
        <source>Storage location</source>
        <translation>Posizione di salvataggio</translation>
    </message>
    <message id="settingsStorageDescription">
        <source>The database and attachments are stored here. Choose a network or cloud folder for access across locations.</source>
        <translation>Qui vengono salvati il database e gli allegati. Scegli una cartella di rete o cloud per accedervi da più postazioni.</translation>
    </message>
    <message id="settingsStorageNotSet">
        <source>Not set</source>
        <translation>Non impostata</translation>
    </message>
    <message id="settingsStorageStats">
        <source>Storage statistics</source>
        <translation>Statistiche dell'archivio</translation>
    </message>
    <message id="settingsTerms">
        <source>Terms of use (EULA)</source>
        <translation>Condizioni d'uso (EULA)</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="settingsVersion">
        <source>Version %1</source>
        <extracomment>%1 = version called with "1.0.7"</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message id="settingsArchiving">
        <source>Archiving</source>
        <translation>Archiviazione</translation>
    </message>
    <message id="settingsLanguageSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="storageMigrationBody">
        <source>Would you like to copy the database and attachments folder to the new location?</source>
        <translation>Vuoi copiare il database e la cartella degli allegati nella nuova posizione?</translation>
    </message>
    <message id="storageMigrationCopy">
        <source>Copy &amp; Move</source>
        <translation>Copia e sposta</translation>
    </message>
    <message id="storageMigrationError">
        <source>Error copying files: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Errore durante la copia dei file: %1</translation>
    </message>
    <message id="storageMigrationPathOnly">
        <source>Change path only</source>
        <translation>Cambia solo il percorso</translation>
    </message>
    <message id="storageMigrationProgress">
        <source>Copying data…</source>
        <translation>Copia dei dati in corso…</translation>
    </message>
    <message id="storageMigrationProgressDetail">
        <source>Copying: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Copia in corso: %1</translation>
    </message>
    <message id="storageMigrationSuccess">
        <source>%1 files copied successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>File copiati correttamente: %1.</translation>
    </message>
    <message id="storageMigrationTitle">
        <source>Move data?</source>
        <translation>Spostare i dati?</translation>
    </message>
    <message id="syncArchivedDone">
        <source>%1 emails archived successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Email archiviate correttamente: %1.</translation>
    </message>
    <message id="syncBatchCompleted">
        <source>Batch %1 / %2 completed</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Blocco %1 / %2 completato</translation>
    </message>
    <message id="syncBatchDownloadInfo">
        <source>Emails will be downloaded in batches of %1.
No progress is lost if the process is interrupted.</source>
        <extracomment>%1 = batchSize</extracomment>
        <translation>Le email verranno scaricate in blocchi da %1.
Se il processo viene interrotto, i progressi non vanno persi.</translation>
    </message>
    <message id="syncBatchLoadedSummary">
        <source>%1 emails from "%2" loaded.
Total: %3 / %4 archived.</source>
        <extracomment>%1 = count, %2 = folder, %3 = archived, %4 = total</extracomment>
        <translation>Email caricate da "%2": %1.
Totale: %3 / %4 archiviate.</translation>
    </message>
    <message id="syncBatchProgress">
        <source>Batch %1 / %2</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Blocco %1 / %2</translation>
    </message>
    <message id="syncCancelArchiveCountdown">
        <source>Cancel archiving (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Annulla archiviazione (%1)</translation>
    </message>
    <message id="syncConnectionError">
        <source>Connection error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Errore di connessione: %1</translation>
    </message>
    <message id="syncCountCappedInfo">
        <source>More than 10,000 emails found. All %1 emails will be downloaded and archived automatically in batches.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Trovate più di 10.000 email. Tutte le %1 email verranno scaricate e archiviate automaticamente in blocchi.</translation>
    </message>
    <message id="syncCountingMessages">
        <source>Counting messages in %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Conteggio dei messaggi in %1...</translation>
    </message>
    <message id="syncDialogTitle">
        <source>Archiving - %1</source>
        <extracomment>%1 = account</extracomment>
        <translation>Archiviazione - %1</translation>
    </message>
    <message id="syncDownloadAction">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="syncDownloadError">
        <source>Download error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Errore di download: %1</translation>
    </message>
    <message id="syncDownloadingProgress">
        <source>%1 / %2 messages...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 messaggi...</translation>
    </message>
    <message id="syncFoundSummary">
        <source>A total of %1 emails were found.
Should they be downloaded and archived now?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Email trovate in totale: %1.
Scaricarle e archiviarle ora?</translation>
    </message>
    <message id="syncKeep">
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message id="syncKeepAndContinue">
        <source>Keep &amp; continue</source>
        <translation>Mantieni e continua</translation>
    </message>
    <message id="syncLoadingFolder">
        <source>Loading %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Caricamento di %1...</translation>
    </message>
    <message id="syncLoadingMoreFromFolder">
        <source>Loading more emails from %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Caricamento di altre email da %1...</translation>
    </message>
    <message id="syncMailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 email</translation>
    </message>
    <message id="syncMoveBatchToTrashQuestion">
        <source>Should the %1 emails just downloaded now be moved to the trash on the server?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Spostare nel Cestino del server le email appena scaricate (%1)?</translation>
    </message>
    <message id="syncMoveError">
        <source>Error while moving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Errore durante lo spostamento: %1</translation>
    </message>
    <message id="syncMovingFolderToTrash">
        <source>Moving %1 to trash...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Spostamento di %1 nel Cestino...</translation>
    </message>
    <message id="syncNextBatchAfterTrash">
        <source>After that, the next batch will be downloaded.</source>
        <translation>Dopodiché verrà scaricato il blocco successivo.</translation>
    </message>
    <message id="syncNoCredentials">
        <source>No password/token stored. Please edit the account and save the credentials.</source>
        <translation>Nessuna password/token salvato. Modifica l'account e salva le credenziali.</translation>
    </message>
    <message id="syncNoFoldersSelected">
        <source>No folders selected for synchronization.
Please select folders to archive first.</source>
        <translation>Nessuna cartella selezionata per la sincronizzazione.
Seleziona prima le cartelle da archiviare.</translation>
    </message>
    <message id="syncOverallProgress">
        <source>Total: %1 / %2 archived, %3 moved to trash.</source>
        <extracomment>%1 = archived, %2 = total, %3 = trashed</extracomment>
        <translation>Totale: %1 / %2 archiviate, %3 spostate nel Cestino.</translation>
    </message>
    <message id="syncResumeHint">
        <source>Progress is saved after each batch. Archiving can continue after an interruption.</source>
        <translation>I progressi vengono salvati dopo ogni blocco. L'archiviazione può riprendere dopo un'interruzione.</translation>
    </message>
    <message id="syncTrashAndContinue">
        <source>Trash &amp; continue</source>
        <translation>Cestina e continua</translation>
    </message>
    <message id="syncTrashAndContinueCountdown">
        <source>Trash &amp; continue (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Cestina e continua (%1)</translation>
    </message>
    <message id="syncTrashAndDone">
        <source>Trash &amp; finish</source>
        <translation>Cestina e termina</translation>
    </message>
    <message id="syncTrashDoneCountdown">
        <source>Moved to trash. Next batch starts in %1 s ...</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Spostate nel Cestino. Il blocco successivo inizia tra %1 s ...</translation>
    </message>
    <message id="syncTrashMovedDone">
        <source>%1 emails moved to the trash!</source>
        <extracomment>%1 = count</extracomment>
        <translation>Email spostate nel Cestino: %1.</translation>
    </message>
    <message id="syncTrashMovedSoFar">
        <source>So far, %1 emails have been moved to the trash.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Email spostate finora nel Cestino: %1.</translation>
    </message>
    <message id="syncTrashProgress">
        <source>%1 / %2 to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 nel Cestino...</translation>
    </message>
    <message id="syncTrashProgressLabel">
        <source>%1 / %2 moving to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>Spostamento nel Cestino: %1 / %2...</translation>
    </message>
    <message id="syncTrashRestoreHint">
        <source>The emails are now in the trash and can be restored there if needed.</source>
        <translation>Le email ora si trovano nel Cestino e, se necessario, possono essere ripristinate da lì.</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="accountsSignInWith">
        <source>Sign in with %1</source>
        <extracomment>%1 = provider</extracomment>
        <translation>Accedi con %1</translation>
    </message>
    <message id="accountsSignInWaiting">
        <source>Waiting for the sign-in in your browser…</source>
        <translation>In attesa dell'accesso nel browser…</translation>
    </message>
    <message id="accountsReauthenticated">
        <source>Signed in again. The new sign-in is stored.</source>
        <translation>Accesso effettuato di nuovo. Il nuovo accesso è salvato.</translation>
    </message>
    <message id="oauthBrowserDone">
        <source>Korvane has received your sign-in. You can close this tab and return to Korvane.</source>
        <translation>Korvane ha ricevuto il tuo accesso. Puoi chiudere questa scheda e tornare a Korvane.</translation>
    </message>
    <message id="oauthCancelled">
        <source>The sign-in was cancelled. Nothing was stored.</source>
        <translation>L'accesso è stato annullato. Non è stato salvato nulla.</translation>
    </message>
    <message id="oauthTimedOut">
        <source>The browser did not return from the sign-in within 5 minutes. Nothing was stored; please try again.</source>
        <translation>Il browser non è tornato dall'accesso entro 5 minuti. Non è stato salvato nulla; riprova.</translation>
    </message>
    <message id="oauthDenied">
        <source>The sign-in was declined: %1. Nothing was stored.</source>
        <extracomment>%1 = reason given by the provider</extracomment>
        <translation>L'accesso è stato rifiutato: %1. Non è stato salvato nulla.</translation>
    </message>
    <message id="oauthFailed">
        <source>The sign-in failed: %1. Nothing was stored.</source>
        <extracomment>%1 = error</extracomment>
        <translation>L'accesso non è riuscito: %1. Non è stato salvato nulla.</translation>
    </message>
    <message id="oauthWrongAccount">
        <source>In the browser you signed in as %1, not with this address. Nothing was stored; please sign in with the account of this address.</source>
        <extracomment>%1 = the account the browser signed in</extracomment>
        <translation>Nel browser hai effettuato l'accesso come %1, non con questo indirizzo. Non è stato salvato nulla; accedi con l'account di questo indirizzo.</translation>
    </message>
    <message id="oauthSignInAgain">
        <source>The sign-in of %1 is no longer valid. Open the account and choose “Sign in again with OAuth2”.</source>
        <extracomment>%1 = email</extracomment>
        <translation>L'accesso di %1 non è più valido. Apri l'account e scegli «Accedi di nuovo con OAuth2».</translation>
    </message>
    <message id="oauthProviderUnreachable">
        <source>The sign-in server for %1 cannot be reached right now (%2). You stay signed in; please try again later.</source>
        <extracomment>%1 = email, %2 = error</extracomment>
        <translation>Il server di accesso di %1 non è raggiungibile in questo momento (%2). Resti connesso; riprova più tardi.</translation>
    </message>
    <message id="syncFolderSkipped">
        <source>could not be opened, skipped</source>
        <translation>impossibile aprirla, saltata</translation>
    </message>
    <message id="storageFilesNotRemoved">
        <source>%1 attachment files of deleted emails could not be removed, e.g. %2</source>
        <extracomment>%1 = count, %2 = path of the first</extracomment>
        <translation>Non è stato possibile rimuovere %1 file allegati di email eliminate, ad es. %2</translation>
    </message>
    <message id="syncEndedEarlySummary">
        <source>Stopped. %1 emails archived, %2 moved to the trash. The next run continues where this one stopped.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>Interrotto. %1 email archiviate, %2 spostate nel cestino. La prossima esecuzione riprende da dove si è fermata questa.</translation>
    </message>
    <message id="syncDoneArchivedAndTrashed">
        <source>%1 emails archived successfully, %2 of them moved to the trash.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>%1 email archiviate correttamente, %2 delle quali spostate nel cestino.</translation>
    </message>
    <message id="accountsImportPickFolder">
        <source>Choose a folder of EML files</source>
        <translation>Scegli una cartella di file EML</translation>
    </message>
    <message id="accountsImportPickZip">
        <source>Choose ZIP archive</source>
        <translation>Scegli l’archivio ZIP</translation>
    </message>
    <message id="accountsImportPickMbox">
        <source>Choose MBOX file</source>
        <translation>Scegli il file MBOX</translation>
    </message>
    <message id="accountsFailureCredentials">
        <source>The server does not accept this user name and password.</source>
        <translation>Il server non accetta questo nome utente e questa password.</translation>
    </message>
    <message id="accountsFailureUnreachable">
        <source>The server cannot be reached. Check the server name and port.</source>
        <translation>Il server non è raggiungibile. Controlla il nome del server e la porta.</translation>
    </message>
    <message id="accountsFailureNoTls">
        <source>The server does not speak SSL/TLS on this port. Check the port or turn SSL/TLS off for a port with STARTTLS.</source>
        <translation>Il server non usa SSL/TLS su questa porta. Controlla la porta o disattiva SSL/TLS per una porta con STARTTLS.</translation>
    </message>
    <message id="accountsFailureTimedOut">
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message id="accountsFailureCertificate">
        <source>The server's certificate is not trusted. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>Il certificato del server non è attendibile. Emesso da: %1. Impronta SHA-256: %2</translation>
    </message>
    <message id="accountsFailureOther">
        <source>The server ended the connection unexpectedly. The log names the details.</source>
        <translation>Il server ha chiuso la connessione in modo imprevisto. Il registro riporta i dettagli.</translation>
    </message>
    <message id="accountsUserName">
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message id="accountsUserNameHint">
        <source>Only if the server's login differs from the email address</source>
        <translation>Solo se l’accesso al server è diverso dall’indirizzo email</translation>
    </message>
    <message id="accountsAutoDetectNothing">
        <source>No server settings found for %1. Please enter the server and port of your provider.</source>
        <extracomment>%1 = domain of the address</extracomment>
        <translation>Nessuna impostazione del server trovata per %1. Inserisci il server e la porta del tuo provider.</translation>
    </message>
    <message id="emailSaveAttachmentAs">
        <source>Save as… %1</source>
        <extracomment>%1 = attachment name and size</extracomment>
        <translation>Salva con nome… %1</translation>
    </message>
    <message id="emailSaveAttachmentTitle">
        <source>Choose a folder for the attachment</source>
        <translation>Scegli una cartella per l’allegato</translation>
    </message>
    <message id="emailAttachmentSaved">
        <source>Attachment saved to %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Allegato salvato in %1</translation>
    </message>
    <message id="emailNoProgramForAttachment">
        <source>No program on this computer opens this type of file. Use “Save as…” to keep a copy.</source>
        <translation>Nessun programma su questo computer apre questo tipo di file. Usa «Salva con nome…» per conservarne una copia.</translation>
    </message>
    <message id="emailOpenProgramTitle">
        <source>Open a program?</source>
        <translation>Aprire un programma?</translation>
    </message>
    <message id="emailOpenProgramBody">
        <source>“%1” is a file of the type %2, which runs as a program and can change this computer. It came with a mail from %3. Open it only if you expected this file from this sender.</source>
        <extracomment>%1 = file name, %2 = file type (its extension), %3 = sender</extracomment>
        <translation>«%1» è un file di tipo %2, che viene eseguito come programma e può modificare questo computer. È arrivato con un'e-mail di %3. Aprilo solo se aspettavi questo file da questo mittente.</translation>
    </message>
    <message id="emailOpenProgramAnyway">
        <source>Open anyway</source>
        <translation>Apri comunque</translation>
    </message>
    <message id="importSourceTitle">
        <source>Import emails</source>
        <translation>Importa email</translation>
    </message>
    <message id="importSourceFiles">
        <source>Individual EML files</source>
        <translation>Singoli file EML</translation>
    </message>
    <message id="importSourceFilesBody">
        <source>Choose one or more .eml files</source>
        <translation>Scegli uno o più file .eml</translation>
    </message>
    <message id="importSourceFolder">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="importSourceFolderBody">
        <source>All .eml files in a folder and its subfolders</source>
        <translation>Tutti i file .eml di una cartella e delle sue sottocartelle</translation>
    </message>
    <message id="importSourceZip">
        <source>ZIP archive</source>
        <translation>Archivio ZIP</translation>
    </message>
    <message id="importSourceZipBody">
        <source>All .eml files inside a ZIP archive</source>
        <translation>Tutti i file .eml contenuti in un archivio ZIP</translation>
    </message>
    <message id="importSourceMbox">
        <source>MBOX file</source>
        <translation>File MBOX</translation>
    </message>
    <message id="importSourceMboxBody">
        <source>All messages in an .mbox file</source>
        <translation>Tutti i messaggi di un file .mbox</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>È disponibile la versione %1.</translation>
    </message>
    <message id="updateInstallHint">
        <source>Download the installer and run it — your data is kept.</source>
        <translation>Scarica il programma di installazione e avvialo: i tuoi dati restano.</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message id="updateDownloadNow">
        <source>Download now</source>
        <translation>Scarica ora</translation>
    </message>
    <message id="syncProgressLoading">
        <source>Loading messages...</source>
        <translation>Caricamento dei messaggi...</translation>
    </message>
    <message id="syncProgressBatch">
        <source>Batch %1 / %2 ...</source>
        <extracomment>%1 = batch number, %2 = batches</extracomment>
        <translation>Blocco %1 / %2 ...</translation>
    </message>
    <message id="syncProgressCount">
        <source>%1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message id="syncProgressCancelled">
        <source>Cancelled after %1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>Annullato dopo %1 / %2</translation>
    </message>
    <message id="accountsFailureCertificateChanged">
        <source>The server shows another certificate than the one you trusted for it. It may have been renewed, or someone may be intercepting the connection: trust the new one only if you can confirm its fingerprint. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>Il server mostra un certificato diverso da quello che hai accettato per esso. Potrebbe essere stato rinnovato, oppure qualcuno sta intercettando la connessione: fidati del nuovo solo se puoi confermarne l'impronta. Emesso da: %1. Impronta SHA-256: %2</translation>
    </message>
    <message id="accountsTrustCertificate">
        <source>Trust this certificate</source>
        <extracomment>button</extracomment>
        <translation>Fidati di questo certificato</translation>
    </message>
    <message id="accountsTrustCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Fidarsi di questo certificato?</translation>
    </message>
    <message id="accountsTrustCertificateBody">
        <source>Your system does not trust the certificate of %1. Trust it only if you know that this server uses a certificate of its own (a server at home or at work, for example) and the fingerprint below is the one its administrator gave you. Korvane will then accept exactly this certificate for %1, port %2, and refuse any other.</source>
        <extracomment>%1 = server name, %2 = port</extracomment>
        <translation>Il sistema non considera affidabile il certificato di %1. Fidati solo se sai che questo server usa un certificato proprio (per esempio un server di casa o dell'ufficio) e l'impronta qui sotto è quella che ti ha dato il suo amministratore. Korvane accetterà quindi esattamente questo certificato per %1, porta %2, e rifiuterà qualsiasi altro.</translation>
    </message>
    <message id="accountsTrustCertificateDetails">
        <source>Issued to: %1
Issued by: %2
Valid until: %3
SHA-256: %4</source>
        <extracomment>%1 = certificate subject, %2 = issuer, %3 = expiry date, %4 = SHA-256 fingerprint</extracomment>
        <translation>Rilasciato a: %1
Emesso da: %2
Valido fino al: %3
SHA-256: %4</translation>
    </message>
    <message id="folderPickerParent">
        <source>Parent folder</source>
        <translation>Cartella superiore</translation>
    </message>
    <message id="folderPickerHome">
        <source>Home folder</source>
        <translation>Cartella home</translation>
    </message>
    <message id="folderPickerLocation">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="folderPickerSubfolders">
        <source>Subfolders</source>
        <translation>Sottocartelle</translation>
    </message>
    <message id="folderPickerEmpty">
        <source>This folder has no subfolders. Choose it, or make a new one in it.</source>
        <translation>Questa cartella non ha sottocartelle. Sceglila oppure creane una nuova al suo interno.</translation>
    </message>
    <message id="folderPickerNewFolder">
        <source>New folder</source>
        <extracomment>button</extracomment>
        <translation>Nuova cartella</translation>
    </message>
    <message id="folderPickerNewFolderName">
        <source>Name of the new folder</source>
        <translation>Nome della nuova cartella</translation>
    </message>
    <message id="folderPickerCreate">
        <source>Create</source>
        <extracomment>button</extracomment>
        <translation>Crea</translation>
    </message>
    <message id="folderPickerChoose">
        <source>Choose this folder</source>
        <extracomment>button</extracomment>
        <translation>Scegli questa cartella</translation>
    </message>
    <message id="folderPickerNameInvalid">
        <source>A folder name cannot be empty, "." or "..", nor contain / or \.</source>
        <translation>Il nome di una cartella non può essere vuoto, "." o "..", né contenere / o \.</translation>
    </message>
    <message id="folderPickerNotFound">
        <source>There is no folder %1.</source>
        <extracomment>%1 = the typed path</extracomment>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message id="folderPickerExists">
        <source>%1 already exists here.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>%1 esiste già qui.</translation>
    </message>
    <message id="folderPickerCreateFailed">
        <source>The folder %1 could not be created here. Check the name and your access rights.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>Impossibile creare qui la cartella %1. Controlla il nome e i tuoi permessi.</translation>
    </message>
    <message id="syncStopping">
        <source>Stopping after the message being stored…</source>
        <extracomment>Shown after Cancel while the message being stored is finished</extracomment>
        <translation>Interruzione dopo il messaggio in fase di salvataggio…</translation>
    </message>
    <message id="searchSortBy">
        <source>Sort by</source>
        <extracomment>Name of the box that chooses the order of search results, for screen readers</extracomment>
        <translation>Ordina per</translation>
    </message>
    <message id="syncAnotherRunBusy">
        <source>%1 is being archived right now. Only one account can be archived at a time: wait until that run is finished, then start this one again.</source>
        <extracomment>%1 = e-mail address of the account being archived in another window</extracomment>
        <translation>%1 è in fase di archiviazione. Si può archiviare un solo account alla volta: attendi che finisca, poi avvia di nuovo questo.</translation>
    </message>
    <message id="syncKeptToArchiveAgain">
        <source>%1 emails stayed on the server: a file of theirs is missing from the archive. The next run downloads them again.</source>
        <extracomment>%1 = number of e-mails</extracomment>
        <translation>%1 email sono rimaste sul server: manca un loro file nell’archivio. La prossima esecuzione le scaricherà di nuovo.</translation>
    </message>
</context>
</TS>
