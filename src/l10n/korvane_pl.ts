<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="accountsAccountType">
        <source>Account type</source>
        <translation>Typ konta</translation>
    </message>
    <message id="accountsAddLocalImportBody">
        <source>Create a local account only for EML imports without server access.</source>
        <translation>Utwórz konto lokalne służące wyłącznie do importu plików EML, bez dostępu do serwera.</translation>
    </message>
    <message id="accountsAddLocalImportDialogBody">
        <source>This account is only used for local file imports. No server access or synchronization is required.</source>
        <translation>To konto służy wyłącznie do importu plików lokalnych. Dostęp do serwera ani synchronizacja nie są wymagane.</translation>
    </message>
    <message id="accountsAddLocalImportTitle">
        <source>Add import account</source>
        <translation>Dodaj konto importu</translation>
    </message>
    <message id="accountsAddRemoteBody">
        <source>Set up an IMAP, POP3, or OAuth account for server synchronization.</source>
        <translation>Skonfiguruj konto IMAP, POP3 lub OAuth do synchronizacji z serwerem.</translation>
    </message>
    <message id="accountsAddRemoteTitle">
        <source>Add email account</source>
        <translation>Dodaj konto e-mail</translation>
    </message>
    <message id="accountsAddTitle">
        <source>Add account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message id="accountsAppPassword">
        <source>App password</source>
        <translation>Hasło aplikacji</translation>
    </message>
    <message id="accountsAppPasswordHint">
        <source>Use the app password from your provider</source>
        <translation>Użyj hasła aplikacji od swojego dostawcy</translation>
    </message>
    <message id="accountsAppleIdHint">
        <source>iCloud Mail requires an app-specific password. Create one on the Apple Account page under Sign-In and Security → App-Specific Passwords.</source>
        <translation>iCloud Mail wymaga hasła dla aplikacji. Utwórz je na stronie Konta Apple w sekcji Logowanie i bezpieczeństwo → Hasła dla aplikacji.</translation>
    </message>
    <message id="accountsArchiveBefore">
        <source>Archive before</source>
        <translation>Archiwizuj wiadomości sprzed</translation>
    </message>
    <message id="accountsArchiveBeforeHelp">
        <source>Archive before this date</source>
        <translation>Archiwizuj wiadomości sprzed tej daty</translation>
    </message>
    <message id="accountsArchiving">
        <source>Archiving</source>
        <translation>Archiwizacja</translation>
    </message>
    <message id="accountsArchivingDescription">
        <source>Emails BEFORE this date are downloaded during synchronization.</source>
        <translation>Podczas synchronizacji pobierane są wiadomości SPRZED tej daty.</translation>
    </message>
    <message id="accountsAuthLabel">
        <source>Auth: %1</source>
        <extracomment>%1 = method</extracomment>
        <translation>Uwierzytelnianie: %1</translation>
    </message>
    <message id="accountsAutoDetect">
        <source>Auto-detect</source>
        <translation>Wykryj automatycznie</translation>
    </message>
    <message id="accountsChangePassword">
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message id="accountsConnectionFailed">
        <source>✗ Connection failed</source>
        <translation>✗ Nie udało się połączyć</translation>
    </message>
    <message id="accountsConnectionSuccess">
        <source>✓ Connection successful!</source>
        <translation>✓ Połączono pomyślnie!</translation>
    </message>
    <message id="accountsDeleteBody">
        <source>Do you really want to delete the account "%1" (%2) and all archived emails?</source>
        <extracomment>%1 = name, %2 = email</extracomment>
        <translation>Czy na pewno chcesz usunąć konto „%1” (%2) i wszystkie zarchiwizowane wiadomości?</translation>
    </message>
    <message id="accountsDeleteChoiceHint">
        <source>Choose whether to keep or delete the archived emails in the database.</source>
        <translation>Wybierz, czy zachować, czy usunąć zarchiwizowane wiadomości w bazie danych.</translation>
    </message>
    <message id="accountsDeleteError">
        <source>Error while deleting: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Błąd podczas usuwania: %1</translation>
    </message>
    <message id="accountsDeleteKeepEmails">
        <source>Keep emails</source>
        <translation>Zachowaj wiadomości</translation>
    </message>
    <message id="accountsDeleteTitle">
        <source>Delete account?</source>
        <translation>Usunąć konto?</translation>
    </message>
    <message id="accountsDeleteWithEmails">
        <source>Delete with emails</source>
        <translation>Usuń wraz z wiadomościami</translation>
    </message>
    <message id="accountsDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = name</extracomment>
        <translation>Usunięto „%1”</translation>
    </message>
    <message id="accountsDiscoveringSettings">
        <source>Detecting settings...</source>
        <translation>Wykrywanie ustawień...</translation>
    </message>
    <message id="accountsDisplayName">
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message id="accountsDuplicateEmail">
        <source>An account with the address %1 already exists.</source>
        <extracomment>%1 = email</extracomment>
        <translation>Konto z adresem %1 już istnieje.</translation>
    </message>
    <message id="accountsEditTitle">
        <source>Edit account</source>
        <translation>Edytuj konto</translation>
    </message>
    <message id="accountsEmailAddress">
        <source>Email address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message id="accountsEmptyBody">
        <source>Add an email account to get started.</source>
        <translation>Dodaj konto e-mail, aby rozpocząć.</translation>
    </message>
    <message id="accountsEmptyTitle">
        <source>No accounts yet</source>
        <translation>Brak kont</translation>
    </message>
    <message id="accountsEnterName">
        <source>Enter a name</source>
        <translation>Wpisz nazwę</translation>
    </message>
    <message id="accountsEnterPassword">
        <source>Enter password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message id="accountsEnterPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="accountsEnterServer">
        <source>Enter server</source>
        <translation>Wpisz adres serwera</translation>
    </message>
    <message id="accountsFolderFetchFailed">
        <source>Account saved, but folder retrieval failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Konto zostało zapisane, ale nie udało się pobrać folderów: %1</translation>
    </message>
    <message id="accountsGmailAppPasswordHint">
        <source>Gmail requires an App Password. First enable 2-factor authentication in your Google account, then create an App Password and use it here as the password.</source>
        <translation>Gmail wymaga hasła aplikacji. Najpierw włącz weryfikację dwuetapową na swoim koncie Google, a następnie utwórz hasło aplikacji i wpisz je tutaj jako hasło.</translation>
    </message>
    <message id="accountsImapServer">
        <source>IMAP server</source>
        <translation>Serwer IMAP</translation>
    </message>
    <message id="accountsImportCurrentFile">
        <source>Current: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Bieżący plik: %1</translation>
    </message>
    <message id="accountsImportEml">
        <source>Import EML</source>
        <translation>Importuj EML</translation>
    </message>
    <message id="accountsImportError">
        <source>EML import failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Import EML nie powiódł się: %1</translation>
    </message>
    <message id="accountsImportInProgressBody">
        <source>The selected files are being imported into the "%1" folder.</source>
        <extracomment>%1 = folder called with "EML-Import"</extracomment>
        <translation>Wybrane pliki są importowane do folderu „%1”.</translation>
    </message>
    <message id="accountsImportInProgressTitle">
        <source>EML import in progress</source>
        <translation>Trwa import EML</translation>
    </message>
    <message id="accountsImportPickFiles">
        <source>Select EML files</source>
        <translation>Wybierz pliki EML</translation>
    </message>
    <message id="accountsImportProgress">
        <source>Processed %1 of %2 files</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>Przetworzone pliki: %1 z %2</translation>
    </message>
    <message id="accountsImportSuccess">
        <source>Import finished: %1 imported, %2 skipped, %3 failed. Folder: %4.</source>
        <extracomment>%1 = imported, %2 = skipped, %3 = failed, %4 = folder called with "EML-Import"</extracomment>
        <translation>Import zakończony: zaimportowano: %1, pominięto: %2, nieudane: %3. Folder: %4.</translation>
    </message>
    <message id="accountsLastSync">
        <source>Last sync: %1</source>
        <extracomment>%1 = date</extracomment>
        <translation>Ostatnia synchronizacja: %1</translation>
    </message>
    <message id="accountsLoadError">
        <source>Error while loading: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Błąd podczas wczytywania: %1</translation>
    </message>
    <message id="accountsLocalImportCreated">
        <source>Import account created</source>
        <translation>Utworzono konto importu</translation>
    </message>
    <message id="accountsLocalImportDescription">
        <source>This account is used exclusively for the local import of EML files.</source>
        <translation>To konto służy wyłącznie do lokalnego importu plików EML.</translation>
    </message>
    <message id="accountsLocalImportSubtitle">
        <source>Local email import only</source>
        <translation>Tylko lokalny import wiadomości</translation>
    </message>
    <message id="accountsLogin">
        <source>Sign-in</source>
        <translation>Logowanie</translation>
    </message>
    <message id="accountsManageFolders">
        <source>Manage folders</source>
        <translation>Zarządzaj folderami</translation>
    </message>
    <message id="accountsMicrosoftAppPasswordHint">
        <source>Outlook.com, Hotmail, Live and MSN mailboxes no longer accept passwords for IMAP: they need a sign-in with Microsoft in the browser. Work or school mailboxes may still accept your organisation's password.</source>
        <translation>Skrzynki Outlook.com, Hotmail, Live i MSN nie przyjmują już haseł dla IMAP: wymagają logowania przez Microsoft w przeglądarce. Skrzynki służbowe lub szkolne mogą nadal przyjmować hasło Twojej organizacji.</translation>
    </message>
    <message id="accountsMicrosoftOpenSecurity">
        <source>Open Microsoft Security page</source>
        <translation>Otwórz stronę zabezpieczeń Microsoft</translation>
    </message>
    <message id="accountsNewPassword">
        <source>New password (leave empty to keep unchanged)</source>
        <translation>Nowe hasło (pozostaw puste, aby nie zmieniać)</translation>
    </message>
    <message id="accountsNoArchiveDate">
        <source>No date set (all emails)</source>
        <translation>Nie ustawiono daty (wszystkie wiadomości)</translation>
    </message>
    <message id="accountsNotFound">
        <source>Account not found</source>
        <translation>Nie znaleziono konta</translation>
    </message>
    <message id="accountsOAuthProviderUnknown">
        <source>OAuth provider could not be detected.</source>
        <translation>Nie udało się wykryć dostawcy OAuth.</translation>
    </message>
    <message id="accountsOAuthRenewHint">
        <source>After a fresh install or after a longer time, OAuth2 tokens may need to be renewed.</source>
        <translation>Po ponownej instalacji lub po dłuższym czasie może być konieczne odnowienie tokenów OAuth2.</translation>
    </message>
    <message id="accountsPassword">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="accountsReauthenticateWith">
        <source>Sign in again with %1</source>
        <extracomment>%1 = provider called with "OAuth2"</extracomment>
        <translation>Zaloguj się ponownie przez %1</translation>
    </message>
    <message id="accountsSaveAndSelectFolders">
        <source>Save &amp; select folders</source>
        <translation>Zapisz i wybierz foldery</translation>
    </message>
    <message id="accountsSaveError">
        <source>Error while saving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Błąd podczas zapisywania: %1</translation>
    </message>
    <message id="accountsServer">
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message id="accountsSync">
        <source>Synchronize</source>
        <translation>Synchronizuj</translation>
    </message>
    <message id="accountsSyncHint">
        <source>You can start archiving again at any time using the sync icon (🔄).</source>
        <translation>Archiwizację możesz w każdej chwili uruchomić ponownie za pomocą ikony synchronizacji (🔄).</translation>
    </message>
    <message id="accountsTestConnection">
        <source>Test connection</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message id="accountsTestingConnection">
        <source>Testing connection...</source>
        <translation>Testowanie połączenia...</translation>
    </message>
    <message id="accountsTitle">
        <source>Email accounts</source>
        <translation>Konta e-mail</translation>
    </message>
    <message id="accountsUpdated">
        <source>Account updated</source>
        <translation>Zaktualizowano konto</translation>
    </message>
    <message id="accountsUseSsl">
        <source>Use SSL/TLS</source>
        <translation>Użyj SSL/TLS</translation>
    </message>
    <message id="accountsValidEmail">
        <source>Enter a valid email address</source>
        <translation>Wpisz prawidłowy adres e-mail</translation>
    </message>
    <message id="accountsWaitingForBrowserLogin">
        <source>Waiting for sign-in in browser...</source>
        <translation>Oczekiwanie na zalogowanie w przeglądarce...</translation>
    </message>
    <message id="accountsYahooHint">
        <source>Yahoo Mail requires an app password for third-party apps.</source>
        <translation>Yahoo Mail wymaga hasła aplikacji w przypadku aplikacji innych firm.</translation>
    </message>
    <message id="accountsYahooOpenSecurity">
        <source>Create App Password</source>
        <translation>Utwórz hasło aplikacji</translation>
    </message>
    <message id="accountsAddAction">
        <source>Add account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message id="accountsPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="accountsGmailOpenAppPasswords">
        <source>Create App Password</source>
        <translation>Utwórz hasło aplikacji</translation>
    </message>
    <message id="appTitle">
        <source>Korvane</source>
        <translation>Korvane</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="commonErrorWithDetails">
        <source>Error: %1</source>
        <extracomment>%1 = details</extracomment>
        <translation>Błąd: %1</translation>
    </message>
    <message id="commonLoading">
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message id="commonNext">
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message id="commonNoSubject">
        <source>(No subject)</source>
        <translation>(Brak tematu)</translation>
    </message>
    <message id="commonPleaseWait">
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message id="commonSave">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="commonClear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="emailAttachmentMatches">
        <source>Matches the search</source>
        <translation>Pasuje do wyszukiwania</translation>
    </message>
    <message id="emailAttachments">
        <source>Attachments (%1)</source>
        <extracomment>%1 = count</extracomment>
        <translation>Załączniki (%1)</translation>
    </message>
    <message id="emailCc">
        <source>CC</source>
        <translation>DW</translation>
    </message>
    <message id="emailDate">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="emailDeleteBody">
        <source>Should "%1" be permanently deleted from the archive?</source>
        <extracomment>%1 = subject</extracomment>
        <translation>Czy trwale usunąć „%1” z archiwum?</translation>
    </message>
    <message id="emailDeleteTitle">
        <source>Delete email?</source>
        <translation>Usunąć wiadomość?</translation>
    </message>
    <message id="emailDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = subject</extracomment>
        <translation>Usunięto „%1”</translation>
    </message>
    <message id="emailDetailTitle">
        <source>Email</source>
        <translation>Wiadomość</translation>
    </message>
    <message id="emailFileNotFound">
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message id="emailFrom">
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message id="emailNoContent">
        <source>(No content)</source>
        <translation>(Brak treści)</translation>
    </message>
    <message id="emailTo">
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message id="exportAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="exportAsEml">
        <source>As .eml</source>
        <translation>Jako .eml</translation>
    </message>
    <message id="exportAsMbox">
        <source>As .mbox</source>
        <translation>Jako .mbox</translation>
    </message>
    <message id="exportDescription">
        <source>Export archived emails as .eml or .mbox files.</source>
        <translation>Eksportuj zarchiwizowane wiadomości jako pliki .eml lub .mbox.</translation>
    </message>
    <message id="exportError">
        <source>Export failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Eksport nie powiódł się: %1</translation>
    </message>
    <message id="exportFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="exportNoAccounts">
        <source>No accounts available.</source>
        <translation>Brak dostępnych kont.</translation>
    </message>
    <message id="exportPickFolder">
        <source>Choose destination folder for export</source>
        <translation>Wybierz folder docelowy eksportu</translation>
    </message>
    <message id="exportProgress">
        <source>%1 / %2 emails exported</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>Wyeksportowano wiadomości: %1 / %2</translation>
    </message>
    <message id="exportSelectFolder">
        <source>Select folder to export</source>
        <translation>Wybierz folder do eksportu</translation>
    </message>
    <message id="exportSingleTooltip">
        <source>Export as .eml</source>
        <translation>Eksportuj jako .eml</translation>
    </message>
    <message id="exportStart">
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message id="exportSuccess">
        <source>%1 email(s) exported to:
%2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>Wyeksportowano wiadomości (%1) do:
%2</translation>
    </message>
    <message id="exportSkipped">
        <source>%1 email(s) could not be written and were skipped.</source>
        <extracomment>%1 = count of emails whose files could not be created; shown below the export success text</extracomment>
        <translation>Nie udało się zapisać %1 wiadomości e-mail; zostały pominięte.</translation>
    </message>
    <message id="exportTitle">
        <source>Email export</source>
        <translation>Eksport wiadomości</translation>
    </message>
    <message id="folderSelectionArchiveBeforeBody">
        <source>All emails BEFORE this date will be downloaded and archived. Newer emails remain in the mailbox.</source>
        <translation>Wszystkie wiadomości SPRZED tej daty zostaną pobrane i zarchiwizowane. Nowsze wiadomości pozostaną w skrzynce pocztowej.</translation>
    </message>
    <message id="folderSelectionArchiveBeforeTitle">
        <source>Archive emails before:</source>
        <translation>Archiwizuj wiadomości sprzed:</translation>
    </message>
    <message id="folderSelectionBody">
        <source>Select the IMAP folders that should be archived:</source>
        <translation>Wybierz foldery IMAP do archiwizacji:</translation>
    </message>
    <message id="folderSelectionEmpty">
        <source>No folders found.</source>
        <translation>Nie znaleziono folderów.</translation>
    </message>
    <message id="folderSelectionFolderStats">
        <source>%1 messages • %2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>Wiadomości: %1 • %2</translation>
    </message>
    <message id="folderSelectionRefresh">
        <source>Refresh folders from server</source>
        <translation>Odśwież foldery z serwera</translation>
    </message>
    <message id="folderSelectionRefreshError">
        <source>Could not load folders: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Nie udało się wczytać folderów: %1</translation>
    </message>
    <message id="folderSelectionRefreshSuccess">
        <source>%1 folders loaded from server</source>
        <extracomment>%1 = count</extracomment>
        <translation>Wczytano foldery z serwera: %1</translation>
    </message>
    <message id="folderSelectionSave">
        <source>Save selection</source>
        <translation>Zapisz wybór</translation>
    </message>
    <message id="folderSelectionSaved">
        <source>Settings saved</source>
        <translation>Zapisano ustawienia</translation>
    </message>
    <message id="folderSelectionSelectAll">
        <source>Select all</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message id="folderSelectionSelectNone">
        <source>Select none</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message id="folderSelectionTitle">
        <source>Select folders</source>
        <translation>Wybierz foldery</translation>
    </message>
    <message id="importPause">
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="importResume">
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message id="mailboxAddAccountFirst">
        <source>Add an account and synchronize first.</source>
        <translation>Najpierw dodaj konto i przeprowadź synchronizację.</translation>
    </message>
    <message id="mailboxChooseFolder">
        <source>Choose a folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message id="mailboxDeleteSelectedBody">
        <source>%1 selected email(s) will be permanently deleted from this folder.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Zaznaczone wiadomości (%1) zostaną trwale usunięte z tego folderu.</translation>
    </message>
    <message id="mailboxDeleteSelectedTitle">
        <source>Delete selected emails?</source>
        <translation>Usunąć zaznaczone wiadomości?</translation>
    </message>
    <message id="mailboxDeletedSelected">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Usunięto wiadomości: %1.</translation>
    </message>
    <message id="mailboxDeselectAll">
        <source>Clear selection</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message id="mailboxEmailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>Wiadomości: %1</translation>
    </message>
    <message id="mailboxNoEmails">
        <source>No emails</source>
        <translation>Brak wiadomości</translation>
    </message>
    <message id="mailboxNoEmailsInFolder">
        <source>No emails in this folder</source>
        <translation>Brak wiadomości w tym folderze</translation>
    </message>
    <message id="mailboxNoFoldersSyncFirst">
        <source>No folders, please synchronize first</source>
        <translation>Brak folderów – najpierw przeprowadź synchronizację</translation>
    </message>
    <message id="mailboxSelectAll">
        <source>Select all</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message id="mailboxSelectEmails">
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message id="mailboxSelectedCount">
        <source>%1 of %2 emails selected</source>
        <extracomment>%1 = selected, %2 = total</extracomment>
        <translation>Zaznaczone wiadomości: %1 z %2</translation>
    </message>
    <message id="mailboxDeleteSelected">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="mailboxAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="mailboxFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="navigationAccounts">
        <source>Accounts</source>
        <translation>Konta</translation>
    </message>
    <message id="navigationMailbox">
        <source>Mailbox</source>
        <translation>Skrzynka pocztowa</translation>
    </message>
    <message id="navigationSearch">
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message id="navigationShowOnboarding">
        <source>Show introduction</source>
        <translation>Pokaż wprowadzenie</translation>
    </message>
    <message id="navigationSettings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="onboardingAutoBackupBody">
        <source>Choose a location that is automatically backed up, for example a cloud folder (iCloud, Dropbox, OneDrive) or a NAS drive.</source>
        <translation>Wybierz miejsce, którego kopia zapasowa jest tworzona automatycznie, np. folder w chmurze (iCloud, Dropbox, OneDrive) lub dysk NAS.</translation>
    </message>
    <message id="onboardingAutoBackupTitle">
        <source>Automatically backed up</source>
        <translation>Automatyczna kopia zapasowa</translation>
    </message>
    <message id="onboardingChooseStorageAction">
        <source>Choose storage location</source>
        <translation>Wybierz miejsce przechowywania</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsBody">
        <source>Two things are stored at the selected location:
• An SQLite database with all email contents
• An "attachments" folder with file attachments</source>
        <translation>W wybranym miejscu zapisywane są dwa elementy:
• Baza danych SQLite z pełną treścią wszystkich wiadomości
• Folder „attachments” z załącznikami</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsTitle">
        <source>Database &amp; attachments</source>
        <translation>Baza danych i załączniki</translation>
    </message>
    <message id="onboardingDefaultStorageHint">
        <source>The default storage location is in the Documents folder.</source>
        <translation>Domyślne miejsce przechowywania znajduje się w folderze Dokumenty.</translation>
    </message>
    <message id="onboardingDoneBody">
        <source>You can change the storage location at any time in Settings.</source>
        <translation>Miejsce przechowywania możesz w każdej chwili zmienić w Ustawieniach.</translation>
    </message>
    <message id="onboardingDoneTitle">
        <source>Done!</source>
        <translation>Gotowe!</translation>
    </message>
    <message id="onboardingKeepTogetherBody">
        <source>The database and attachments folder can be moved, but they must always remain in the same folder so everything continues to work correctly.</source>
        <translation>Bazę danych i folder załączników można przenieść, ale zawsze muszą znajdować się w tym samym folderze, aby wszystko nadal działało poprawnie.</translation>
    </message>
    <message id="onboardingKeepTogetherTitle">
        <source>Always together</source>
        <translation>Zawsze razem</translation>
    </message>
    <message id="onboardingPickStorageBody">
        <source>Now choose the folder in which your email archive will be stored.</source>
        <translation>Teraz wybierz folder, w którym będzie przechowywane archiwum wiadomości.</translation>
    </message>
    <message id="onboardingPickStorageTitle">
        <source>Choose storage location</source>
        <translation>Wybierz miejsce przechowywania</translation>
    </message>
    <message id="onboardingStorageTitle">
        <source>The right storage location</source>
        <translation>Właściwe miejsce przechowywania</translation>
    </message>
    <message id="onboardingTip">
        <source>Tip: Do not choose an internal app folder, because you will not have easy access to backups there.</source>
        <translation>Wskazówka: nie wybieraj wewnętrznego folderu aplikacji, ponieważ nie będziesz mieć tam łatwego dostępu do kopii zapasowych.</translation>
    </message>
    <message id="onboardingUseDefaultStorageAction">
        <source>Use default storage location</source>
        <translation>Użyj domyślnego miejsca przechowywania</translation>
    </message>
    <message id="onboardingWelcomeBody">
        <source>Korvane stores your emails permanently and searchable on your own storage, independent of your email provider.

In the next step, you will choose the storage location. Please read the following notes carefully.</source>
        <translation>Korvane przechowuje wiadomości trwale, z możliwością wyszukiwania, na Twoim własnym nośniku – niezależnie od dostawcy poczty.

W następnym kroku wybierzesz miejsce przechowywania. Przeczytaj uważnie poniższe wskazówki.</translation>
    </message>
    <message id="onboardingWelcomeTitle">
        <source>Welcome to Korvane</source>
        <translation>Witamy w Korvane</translation>
    </message>
    <message id="recoveryChooseNewStorageDialog">
        <source>Choose new storage location</source>
        <translation>Wybierz nowe miejsce przechowywania</translation>
    </message>
    <message id="recoveryCreateNewArchive">
        <source>Create new archive</source>
        <translation>Utwórz nowe archiwum</translation>
    </message>
    <message id="recoveryExternalDriveHint">
        <source>Is the database on an external drive?
Make sure it is connected and select the folder again.</source>
        <translation>Czy baza danych znajduje się na dysku zewnętrznym?
Upewnij się, że dysk jest podłączony, i ponownie wybierz folder.</translation>
    </message>
    <message id="recoveryOpenFailedBody">
        <source>The folder exists, but the archive in it cannot be opened:</source>
        <translation>Folder istnieje, ale znajdującego się w nim archiwum nie można otworzyć:</translation>
    </message>
    <message id="recoveryOpenFailedHint">
        <source>The database file may be damaged or may not be a Korvane archive. Select another folder or create a new archive; the file is left as it is.</source>
        <translation>Plik bazy danych może być uszkodzony lub nie być archiwum Korvane. Wybierz inny folder lub utwórz nowe archiwum; plik pozostaje bez zmian.</translation>
    </message>
    <message id="recoveryOpenFailedTitle">
        <source>Archive cannot be opened</source>
        <translation>Nie można otworzyć archiwum</translation>
    </message>
    <message id="recoveryRetry">
        <source>Check again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message id="recoverySavedPathUnavailable">
        <source>The saved path is no longer accessible:</source>
        <translation>Zapisana ścieżka nie jest już dostępna:</translation>
    </message>
    <message id="recoverySelectExistingDatabase">
        <source>Select existing database</source>
        <translation>Wybierz istniejącą bazę danych</translation>
    </message>
    <message id="recoverySelectExistingDatabaseDialog">
        <source>Select folder with existing database</source>
        <translation>Wybierz folder z istniejącą bazą danych</translation>
    </message>
    <message id="recoveryTechnicalDetails">
        <source>Technical details</source>
        <translation>Szczegóły techniczne</translation>
    </message>
    <message id="recoveryTitle">
        <source>Database not found</source>
        <translation>Nie znaleziono bazy danych</translation>
    </message>
    <message id="searchAllAccounts">
        <source>All accounts</source>
        <translation>Wszystkie konta</translation>
    </message>
    <message id="searchArchiveBody">
        <source>Search by subject, sender, or content</source>
        <translation>Szukaj według tematu, nadawcy lub treści</translation>
    </message>
    <message id="searchArchiveTitle">
        <source>Search your archive</source>
        <translation>Przeszukaj archiwum</translation>
    </message>
    <message id="searchFilterApply">
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message id="searchFilterClearAll">
        <source>Clear filters</source>
        <translation>Wyczyść filtry</translation>
    </message>
    <message id="searchFilterFrom">
        <source>From date</source>
        <translation>Od daty</translation>
    </message>
    <message id="searchFilterFromDay">
        <source>From %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Od %1</translation>
    </message>
    <message id="searchFilterHasAttachment">
        <source>Has attachment</source>
        <translation>Z załącznikiem</translation>
    </message>
    <message id="searchFilterPlace">
        <source>Account or folder</source>
        <translation>Konto lub folder</translation>
    </message>
    <message id="searchFilterRemove">
        <source>Remove filter: %1</source>
        <extracomment>%1 = the filter, e.g. "From 1.1.2023"</extracomment>
        <translation>Usuń filtr: %1</translation>
    </message>
    <message id="searchFilterSender">
        <source>Sender</source>
        <translation>Nadawca</translation>
    </message>
    <message id="searchFilterSenderHint">
        <source>Address or name of the sender</source>
        <translation>Adres lub nazwa nadawcy</translation>
    </message>
    <message id="searchFilterTo">
        <source>To date</source>
        <translation>Do daty</translation>
    </message>
    <message id="searchFilterToDay">
        <source>To %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Do %1</translation>
    </message>
    <message id="searchFoundIn">
        <source>in %1</source>
        <extracomment>%1 = the attachment's file name</extracomment>
        <translation>w %1</translation>
    </message>
    <message id="searchHint">
        <source>Search emails...</source>
        <translation>Szukaj wiadomości...</translation>
    </message>
    <message id="searchNoResults">
        <source>No results</source>
        <translation>Brak wyników</translation>
    </message>
    <message id="searchResultsCount">
        <source>%1 result%2</source>
        <extracomment>%1 = count, %2 = suffix</extracomment>
        <translation>Wyniki: %1</translation>
    </message>
    <message id="searchSortDateAsc">
        <source>Date (oldest first)</source>
        <translation>Data (od najstarszych)</translation>
    </message>
    <message id="searchSortDateDesc">
        <source>Date (newest first)</source>
        <translation>Data (od najnowszych)</translation>
    </message>
    <message id="searchSortRelevance">
        <source>Relevance</source>
        <translation>Trafność</translation>
    </message>
    <message id="searchSortSender">
        <source>Sender</source>
        <translation>Nadawca</translation>
    </message>
    <message id="searchSortSubject">
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message id="settingsAbout">
        <source>About Korvane</source>
        <translation>O aplikacji Korvane</translation>
    </message>
    <message id="settingsAboutDescription">
        <source>Archives emails locally in an SQLite database with full-text search. Supports retention obligations and reduces mailbox load.</source>
        <translation>Archiwizuje wiadomości lokalnie w bazie danych SQLite z wyszukiwaniem pełnotekstowym. Pomaga spełniać obowiązki przechowywania dokumentów i odciąża skrzynkę pocztową.</translation>
    </message>
    <message id="settingsAccountEmails">
        <source>%1: %2 emails</source>
        <extracomment>%1 = name, %2 = count</extracomment>
        <translation>%1 (wiadomości: %2)</translation>
    </message>
    <message id="settingsAccountsCount">
        <source>Accounts: %1</source>
        <extracomment>%1 = count</extracomment>
        <translation>Konta: %1</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="settingsAttachmentIndexing">
        <source>Search inside attachments</source>
        <translation>Szukaj w załącznikach</translation>
    </message>
    <message id="settingsAttachmentIndexingDescription">
        <source>Reads the text of PDF, Word, Excel, PowerPoint, OpenDocument, RTF and text files and of attached emails in the background. Turn off to pause; it continues where it stopped.</source>
        <translation>Odczytuje w tle tekst plików PDF, Word, Excel, PowerPoint, OpenDocument, RTF i tekstowych oraz załączonych e-maili. Wyłącz, aby wstrzymać; później wznowi od miejsca zatrzymania.</translation>
    </message>
    <message id="settingsAttachmentsIndexed">
        <source>Attachments indexed: %1 of %2</source>
        <extracomment>%1 = attachments read, %2 = all attachments</extracomment>
        <translation>Zindeksowane załączniki: %1 z %2</translation>
    </message>
    <message id="settingsAutoTrashTimer">
        <source>Auto trash timer</source>
        <translation>Automatyczne przenoszenie do kosza</translation>
    </message>
    <message id="settingsAutoTrashTimerDescription">
        <source>Automatically move to trash after each batch after 10 seconds and continue.</source>
        <translation>Po każdej partii automatycznie przenoś wiadomości do kosza po 10 sekundach i kontynuuj.</translation>
    </message>
    <message id="settingsBatchSize">
        <source>Fetch size per batch</source>
        <translation>Liczba wiadomości w partii</translation>
    </message>
    <message id="settingsChangeStorage">
        <source>Change storage location</source>
        <translation>Zmień miejsce przechowywania</translation>
    </message>
    <message id="settingsConnectionHint">
        <source>A stable internet connection is recommended for retrieval. Retrieving and deleting in smaller batches (1,000) is safer and uses less memory.</source>
        <translation>Do pobierania zalecane jest stabilne połączenie z internetem. Pobieranie i usuwanie mniejszymi partiami (1000) jest bezpieczniejsze i zużywa mniej pamięci.</translation>
    </message>
    <message id="settingsContactSupport">
        <source>Contact support</source>
        <translation>Skontaktuj się z pomocą techniczną</translation>
    </message>
    <message id="settingsDatabaseUnavailable">
        <source>Database not available</source>
        <translation>Baza danych jest niedostępna</translation>
    </message>
    <message id="settingsDeletePermanentlyAction">
        <source>Delete permanently</source>
        <translation>Usuń trwale</translation>
    </message>
    <message id="settingsDeletePermanentlyBody">
        <source>%1 email(s) older than %2 years will be deleted permanently.

Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <extracomment>%1 = count, %2 = years</extracomment>
        <translation>Wiadomości starsze niż %2 lat (%1) zostaną trwale usunięte.

Przestrzegaj obowiązujących wymogów dotyczących przechowywania dokumentów. W razie wątpliwości skonsultuj się z doradcą podatkowym lub prawnikiem.</translation>
    </message>
    <message id="settingsDeletePermanentlyTitle">
        <source>Delete emails permanently?</source>
        <translation>Trwale usunąć wiadomości?</translation>
    </message>
    <message id="settingsDeletedEmails">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Usunięto wiadomości: %1.</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="settingsNoEmailsInRange">
        <source>No emails found in this period.</source>
        <translation>Nie znaleziono wiadomości z tego okresu.</translation>
    </message>
    <message id="settingsOlderThanYears">
        <source>Older than %1 years</source>
        <extracomment>%1 = years</extracomment>
        <translation>Starsze niż %1 lat</translation>
    </message>
    <message id="settingsPickStorageDialog">
        <source>Choose the storage location for your email archive</source>
        <translation>Wybierz miejsce przechowywania archiwum wiadomości</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message id="settingsRetention">
        <source>Data cleanup</source>
        <translation>Czyszczenie danych</translation>
    </message>
    <message id="settingsRetentionLegalHint">
        <source>Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <translation>Przestrzegaj obowiązujących wymogów dotyczących przechowywania dokumentów. W razie wątpliwości skonsultuj się z doradcą podatkowym lub prawnikiem.</translation>
    </message>
    <message id="settingsStorage">
        <source>Storage location</source>
        <translation>Miejsce przechowywania</translation>
    </message>
    <message id="settingsStorageDescription">
        <source>The database and attachments are stored here. Choose a network or cloud folder for access across locations.</source>
        <translation>Tutaj przechowywane są baza danych i załączniki. Aby mieć do nich dostęp z różnych miejsc, wybierz folder sieciowy lub folder w chmurze.</translation>
    </message>
    <message id="settingsStorageNotSet">
        <source>Not set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message id="settingsStorageStats">
        <source>Storage statistics</source>
        <translation>Statystyki przechowywania</translation>
    </message>
    <message id="settingsTerms">
        <source>Terms of use (EULA)</source>
        <translation>Warunki użytkowania (EULA)</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="settingsVersion">
        <source>Version %1</source>
        <extracomment>%1 = version called with "1.0.7"</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message id="settingsArchiving">
        <source>Archiving</source>
        <translation>Archiwizacja</translation>
    </message>
    <message id="settingsLanguageSystem">
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message id="storageMigrationBody">
        <source>Would you like to copy the database and attachments folder to the new location?</source>
        <translation>Czy skopiować bazę danych i folder załączników do nowego miejsca?</translation>
    </message>
    <message id="storageMigrationCopy">
        <source>Copy &amp; Move</source>
        <translation>Kopiuj i przenieś</translation>
    </message>
    <message id="storageMigrationError">
        <source>Error copying files: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Błąd podczas kopiowania plików: %1</translation>
    </message>
    <message id="storageMigrationPathOnly">
        <source>Change path only</source>
        <translation>Zmień tylko ścieżkę</translation>
    </message>
    <message id="storageMigrationProgress">
        <source>Copying data…</source>
        <translation>Kopiowanie danych…</translation>
    </message>
    <message id="storageMigrationProgressDetail">
        <source>Copying: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Kopiowanie: %1</translation>
    </message>
    <message id="storageMigrationSuccess">
        <source>%1 files copied successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Pomyślnie skopiowano pliki: %1.</translation>
    </message>
    <message id="storageMigrationTitle">
        <source>Move data?</source>
        <translation>Przenieść dane?</translation>
    </message>
    <message id="syncArchivedDone">
        <source>%1 emails archived successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Pomyślnie zarchiwizowano wiadomości: %1.</translation>
    </message>
    <message id="syncBatchCompleted">
        <source>Batch %1 / %2 completed</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Ukończono partię %1 / %2</translation>
    </message>
    <message id="syncBatchDownloadInfo">
        <source>Emails will be downloaded in batches of %1.
No progress is lost if the process is interrupted.</source>
        <extracomment>%1 = batchSize</extracomment>
        <translation>Wiadomości będą pobierane partiami po %1.
W razie przerwania procesu postęp nie zostanie utracony.</translation>
    </message>
    <message id="syncBatchLoadedSummary">
        <source>%1 emails from "%2" loaded.
Total: %3 / %4 archived.</source>
        <extracomment>%1 = count, %2 = folder, %3 = archived, %4 = total</extracomment>
        <translation>Wczytano wiadomości z folderu „%2”: %1.
Łącznie zarchiwizowano: %3 / %4.</translation>
    </message>
    <message id="syncBatchProgress">
        <source>Batch %1 / %2</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Partia %1 / %2</translation>
    </message>
    <message id="syncCancelArchiveCountdown">
        <source>Cancel archiving (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Anuluj archiwizację (%1)</translation>
    </message>
    <message id="syncConnectionError">
        <source>Connection error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Błąd połączenia: %1</translation>
    </message>
    <message id="syncCountCappedInfo">
        <source>More than 10,000 emails found. All %1 emails will be downloaded and archived automatically in batches.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Znaleziono ponad 10 000 wiadomości. Wszystkie wiadomości (%1) zostaną automatycznie pobrane i zarchiwizowane partiami.</translation>
    </message>
    <message id="syncCountingMessages">
        <source>Counting messages in %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Liczenie wiadomości w folderze %1...</translation>
    </message>
    <message id="syncDialogTitle">
        <source>Archiving - %1</source>
        <extracomment>%1 = account</extracomment>
        <translation>Archiwizacja – %1</translation>
    </message>
    <message id="syncDownloadAction">
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message id="syncDownloadError">
        <source>Download error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Błąd pobierania: %1</translation>
    </message>
    <message id="syncDownloadingProgress">
        <source>%1 / %2 messages...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>Wiadomości: %1 / %2...</translation>
    </message>
    <message id="syncFoundSummary">
        <source>A total of %1 emails were found.
Should they be downloaded and archived now?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Łącznie znaleziono wiadomości: %1.
Czy pobrać je i zarchiwizować teraz?</translation>
    </message>
    <message id="syncKeep">
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message id="syncKeepAndContinue">
        <source>Keep &amp; continue</source>
        <translation>Zachowaj i kontynuuj</translation>
    </message>
    <message id="syncLoadingFolder">
        <source>Loading %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Wczytywanie folderu %1...</translation>
    </message>
    <message id="syncLoadingMoreFromFolder">
        <source>Loading more emails from %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Wczytywanie kolejnych wiadomości z folderu %1...</translation>
    </message>
    <message id="syncMailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>Wiadomości: %1</translation>
    </message>
    <message id="syncMoveBatchToTrashQuestion">
        <source>Should the %1 emails just downloaded now be moved to the trash on the server?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Czy przenieść właśnie pobrane wiadomości (%1) do kosza na serwerze?</translation>
    </message>
    <message id="syncMoveError">
        <source>Error while moving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Błąd podczas przenoszenia: %1</translation>
    </message>
    <message id="syncMovingFolderToTrash">
        <source>Moving %1 to trash...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Przenoszenie folderu %1 do kosza...</translation>
    </message>
    <message id="syncNextBatchAfterTrash">
        <source>After that, the next batch will be downloaded.</source>
        <translation>Następnie zostanie pobrana kolejna partia.</translation>
    </message>
    <message id="syncNoCredentials">
        <source>No password/token stored. Please edit the account and save the credentials.</source>
        <translation>Nie zapisano hasła/tokenu. Edytuj konto i zapisz dane logowania.</translation>
    </message>
    <message id="syncNoFoldersSelected">
        <source>No folders selected for synchronization.
Please select folders to archive first.</source>
        <translation>Nie wybrano folderów do synchronizacji.
Najpierw wybierz foldery do archiwizacji.</translation>
    </message>
    <message id="syncOverallProgress">
        <source>Total: %1 / %2 archived, %3 moved to trash.</source>
        <extracomment>%1 = archived, %2 = total, %3 = trashed</extracomment>
        <translation>Łącznie: zarchiwizowano %1 / %2, przeniesiono do kosza: %3.</translation>
    </message>
    <message id="syncResumeHint">
        <source>Progress is saved after each batch. Archiving can continue after an interruption.</source>
        <translation>Postęp jest zapisywany po każdej partii. Po przerwaniu archiwizację można kontynuować.</translation>
    </message>
    <message id="syncTrashAndContinue">
        <source>Trash &amp; continue</source>
        <translation>Do kosza i kontynuuj</translation>
    </message>
    <message id="syncTrashAndContinueCountdown">
        <source>Trash &amp; continue (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Do kosza i kontynuuj (%1)</translation>
    </message>
    <message id="syncTrashAndDone">
        <source>Trash &amp; finish</source>
        <translation>Do kosza i zakończ</translation>
    </message>
    <message id="syncTrashDoneCountdown">
        <source>Moved to trash. Next batch starts in %1 s ...</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Przeniesiono do kosza. Następna partia rozpocznie się za %1 s ...</translation>
    </message>
    <message id="syncTrashMovedDone">
        <source>%1 emails moved to the trash!</source>
        <extracomment>%1 = count</extracomment>
        <translation>Przeniesiono do kosza wiadomości: %1.</translation>
    </message>
    <message id="syncTrashMovedSoFar">
        <source>So far, %1 emails have been moved to the trash.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Dotychczas przeniesiono do kosza wiadomości: %1.</translation>
    </message>
    <message id="syncTrashProgress">
        <source>%1 / %2 to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>Do kosza: %1 / %2...</translation>
    </message>
    <message id="syncTrashProgressLabel">
        <source>%1 / %2 moving to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>Przenoszenie do kosza: %1 / %2...</translation>
    </message>
    <message id="syncTrashRestoreHint">
        <source>The emails are now in the trash and can be restored there if needed.</source>
        <translation>Wiadomości znajdują się teraz w koszu i w razie potrzeby można je stamtąd przywrócić.</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message id="accountsSignInWith">
        <source>Sign in with %1</source>
        <extracomment>%1 = provider</extracomment>
        <translation>Zaloguj się przez %1</translation>
    </message>
    <message id="accountsSignInWaiting">
        <source>Waiting for the sign-in in your browser…</source>
        <translation>Oczekiwanie na logowanie w przeglądarce…</translation>
    </message>
    <message id="accountsReauthenticated">
        <source>Signed in again. The new sign-in is stored.</source>
        <translation>Zalogowano ponownie. Nowe logowanie zostało zapisane.</translation>
    </message>
    <message id="oauthBrowserDone">
        <source>Korvane has received your sign-in. You can close this tab and return to Korvane.</source>
        <translation>Korvane otrzymał Twoje logowanie. Możesz zamknąć tę kartę i wrócić do Korvane.</translation>
    </message>
    <message id="oauthCancelled">
        <source>The sign-in was cancelled. Nothing was stored.</source>
        <translation>Logowanie zostało anulowane. Nic nie zapisano.</translation>
    </message>
    <message id="oauthTimedOut">
        <source>The browser did not return from the sign-in within 5 minutes. Nothing was stored; please try again.</source>
        <translation>Przeglądarka nie wróciła z logowania w ciągu 5 minut. Nic nie zapisano; spróbuj ponownie.</translation>
    </message>
    <message id="oauthDenied">
        <source>The sign-in was declined: %1. Nothing was stored.</source>
        <extracomment>%1 = reason given by the provider</extracomment>
        <translation>Logowanie zostało odrzucone: %1. Nic nie zapisano.</translation>
    </message>
    <message id="oauthFailed">
        <source>The sign-in failed: %1. Nothing was stored.</source>
        <extracomment>%1 = error</extracomment>
        <translation>Logowanie nie powiodło się: %1. Nic nie zapisano.</translation>
    </message>
    <message id="oauthWrongAccount">
        <source>In the browser you signed in as %1, not with this address. Nothing was stored; please sign in with the account of this address.</source>
        <extracomment>%1 = the account the browser signed in</extracomment>
        <translation>W przeglądarce zalogowano się jako %1, a nie tym adresem. Nic nie zapisano; zaloguj się kontem tego adresu.</translation>
    </message>
    <message id="oauthSignInAgain">
        <source>The sign-in of %1 is no longer valid. Open the account and choose “Sign in again with OAuth2”.</source>
        <extracomment>%1 = email</extracomment>
        <translation>Logowanie %1 nie jest już ważne. Otwórz konto i wybierz „Zaloguj się ponownie przez OAuth2”.</translation>
    </message>
    <message id="oauthProviderUnreachable">
        <source>The sign-in server for %1 cannot be reached right now (%2). You stay signed in; please try again later.</source>
        <extracomment>%1 = email, %2 = error</extracomment>
        <translation>Serwer logowania dla %1 jest teraz nieosiągalny (%2). Pozostajesz zalogowany; spróbuj ponownie później.</translation>
    </message>
    <message id="syncFolderSkipped">
        <source>could not be opened, skipped</source>
        <translation>nie można otworzyć, pominięto</translation>
    </message>
    <message id="storageFilesNotRemoved">
        <source>%1 attachment files of deleted emails could not be removed, e.g. %2</source>
        <extracomment>%1 = count, %2 = path of the first</extracomment>
        <translation>Nie można usunąć %1 plików załączników usuniętych e-maili, np. %2</translation>
    </message>
    <message id="syncEndedEarlySummary">
        <source>Stopped. %1 emails archived, %2 moved to the trash. The next run continues where this one stopped.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>Zatrzymano. Zarchiwizowano e-maile: %1, przeniesiono do kosza: %2. Następne uruchomienie będzie kontynuować od tego miejsca.</translation>
    </message>
    <message id="syncDoneArchivedAndTrashed">
        <source>%1 emails archived successfully, %2 of them moved to the trash.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>Pomyślnie zarchiwizowano e-maile: %1, w tym przeniesiono do kosza: %2.</translation>
    </message>
    <message id="accountsImportPickFolder">
        <source>Choose a folder of EML files</source>
        <translation>Wybierz folder z plikami EML</translation>
    </message>
    <message id="accountsImportPickZip">
        <source>Choose ZIP archive</source>
        <translation>Wybierz archiwum ZIP</translation>
    </message>
    <message id="accountsImportPickMbox">
        <source>Choose MBOX file</source>
        <translation>Wybierz plik MBOX</translation>
    </message>
    <message id="accountsFailureCredentials">
        <source>The server does not accept this user name and password.</source>
        <translation>Serwer nie akceptuje tej nazwy użytkownika i hasła.</translation>
    </message>
    <message id="accountsFailureUnreachable">
        <source>The server cannot be reached. Check the server name and port.</source>
        <translation>Nie można połączyć się z serwerem. Sprawdź nazwę serwera i port.</translation>
    </message>
    <message id="accountsFailureNoTls">
        <source>The server does not speak SSL/TLS on this port. Check the port or turn SSL/TLS off for a port with STARTTLS.</source>
        <translation>Serwer nie używa SSL/TLS na tym porcie. Sprawdź port lub wyłącz SSL/TLS dla portu ze STARTTLS.</translation>
    </message>
    <message id="accountsFailureTimedOut">
        <source>The server did not answer in time.</source>
        <translation>Serwer nie odpowiedział na czas.</translation>
    </message>
    <message id="accountsFailureCertificate">
        <source>The server's certificate is not trusted. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>Certyfikat serwera nie jest zaufany. Wystawca: %1. Odcisk SHA-256: %2</translation>
    </message>
    <message id="accountsFailureOther">
        <source>The server ended the connection unexpectedly. The log names the details.</source>
        <translation>Serwer nieoczekiwanie zakończył połączenie. Szczegóły są w dzienniku.</translation>
    </message>
    <message id="accountsUserName">
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message id="accountsUserNameHint">
        <source>Only if the server's login differs from the email address</source>
        <translation>Tylko jeśli login na serwerze różni się od adresu e-mail</translation>
    </message>
    <message id="accountsAutoDetectNothing">
        <source>No server settings found for %1. Please enter the server and port of your provider.</source>
        <extracomment>%1 = domain of the address</extracomment>
        <translation>Nie znaleziono ustawień serwera dla %1. Wpisz serwer i port swojego dostawcy.</translation>
    </message>
    <message id="emailSaveAttachmentAs">
        <source>Save as… %1</source>
        <extracomment>%1 = attachment name and size</extracomment>
        <translation>Zapisz jako… %1</translation>
    </message>
    <message id="emailSaveAttachmentTitle">
        <source>Choose a folder for the attachment</source>
        <translation>Wybierz folder dla załącznika</translation>
    </message>
    <message id="emailAttachmentSaved">
        <source>Attachment saved to %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Załącznik zapisano w %1</translation>
    </message>
    <message id="emailNoProgramForAttachment">
        <source>No program on this computer opens this type of file. Use “Save as…” to keep a copy.</source>
        <translation>Żaden program na tym komputerze nie otwiera tego typu pliku. Użyj „Zapisz jako…”, aby zachować kopię.</translation>
    </message>
    <message id="emailOpenProgramTitle">
        <source>Open a program?</source>
        <translation>Otworzyć program?</translation>
    </message>
    <message id="emailOpenProgramBody">
        <source>“%1” is a file of the type %2, which runs as a program and can change this computer. It came with a mail from %3. Open it only if you expected this file from this sender.</source>
        <extracomment>%1 = file name, %2 = file type (its extension), %3 = sender</extracomment>
        <translation>„%1” to plik typu %2, który uruchamia się jako program i może zmienić ten komputer. Przyszedł w wiadomości od %3. Otwórz go tylko wtedy, gdy oczekiwano tego pliku od tego nadawcy.</translation>
    </message>
    <message id="emailOpenProgramAnyway">
        <source>Open anyway</source>
        <translation>Otwórz mimo to</translation>
    </message>
    <message id="importSourceTitle">
        <source>Import emails</source>
        <translation>Importuj e-maile</translation>
    </message>
    <message id="importSourceFiles">
        <source>Individual EML files</source>
        <translation>Pojedyncze pliki EML</translation>
    </message>
    <message id="importSourceFilesBody">
        <source>Choose one or more .eml files</source>
        <translation>Wybierz jeden lub więcej plików .eml</translation>
    </message>
    <message id="importSourceFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="importSourceFolderBody">
        <source>All .eml files in a folder and its subfolders</source>
        <translation>Wszystkie pliki .eml z folderu i jego podfolderów</translation>
    </message>
    <message id="importSourceZip">
        <source>ZIP archive</source>
        <translation>Archiwum ZIP</translation>
    </message>
    <message id="importSourceZipBody">
        <source>All .eml files inside a ZIP archive</source>
        <translation>Wszystkie pliki .eml z archiwum ZIP</translation>
    </message>
    <message id="importSourceMbox">
        <source>MBOX file</source>
        <translation>Plik MBOX</translation>
    </message>
    <message id="importSourceMboxBody">
        <source>All messages in an .mbox file</source>
        <translation>Wszystkie wiadomości z pliku .mbox</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>Dostępna jest wersja %1.</translation>
    </message>
    <message id="updateInstallHint">
        <source>Download the installer and run it — your data is kept.</source>
        <translation>Pobierz instalator i uruchom go — Twoje dane zostaną zachowane.</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message id="updateDownloadNow">
        <source>Download now</source>
        <translation>Pobierz teraz</translation>
    </message>
    <message id="syncProgressLoading">
        <source>Loading messages...</source>
        <translation>Wczytywanie wiadomości...</translation>
    </message>
    <message id="syncProgressBatch">
        <source>Batch %1 / %2 ...</source>
        <extracomment>%1 = batch number, %2 = batches</extracomment>
        <translation>Partia %1 / %2 ...</translation>
    </message>
    <message id="syncProgressCount">
        <source>%1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message id="syncProgressCancelled">
        <source>Cancelled after %1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>Anulowano po %1 / %2</translation>
    </message>
    <message id="accountsFailureCertificateChanged">
        <source>The server shows another certificate than the one you trusted for it. It may have been renewed, or someone may be intercepting the connection: trust the new one only if you can confirm its fingerprint. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>Serwer przedstawia inny certyfikat niż ten, któremu zaufano dla niego. Mógł zostać odnowiony albo ktoś przechwytuje połączenie: ufaj nowemu tylko wtedy, gdy możesz potwierdzić jego odcisk. Wystawca: %1. Odcisk SHA-256: %2</translation>
    </message>
    <message id="accountsTrustCertificate">
        <source>Trust this certificate</source>
        <extracomment>button</extracomment>
        <translation>Zaufaj temu certyfikatowi</translation>
    </message>
    <message id="accountsTrustCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Zaufać temu certyfikatowi?</translation>
    </message>
    <message id="accountsTrustCertificateBody">
        <source>Your system does not trust the certificate of %1. Trust it only if you know that this server uses a certificate of its own (a server at home or at work, for example) and the fingerprint below is the one its administrator gave you. Korvane will then accept exactly this certificate for %1, port %2, and refuse any other.</source>
        <extracomment>%1 = server name, %2 = port</extracomment>
        <translation>System nie ufa certyfikatowi serwera %1. Zaufaj mu tylko wtedy, gdy wiesz, że ten serwer używa własnego certyfikatu (np. serwer w domu lub w pracy), a poniższy odcisk jest tym, który podał jego administrator. Korvane będzie wtedy akceptować dokładnie ten certyfikat dla %1, port %2, i odrzucać każdy inny.</translation>
    </message>
    <message id="accountsTrustCertificateDetails">
        <source>Issued to: %1
Issued by: %2
Valid until: %3
SHA-256: %4</source>
        <extracomment>%1 = certificate subject, %2 = issuer, %3 = expiry date, %4 = SHA-256 fingerprint</extracomment>
        <translation>Wystawiony dla: %1
Wystawca: %2
Ważny do: %3
SHA-256: %4</translation>
    </message>
    <message id="folderPickerParent">
        <source>Parent folder</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message id="folderPickerHome">
        <source>Home folder</source>
        <translation>Folder domowy</translation>
    </message>
    <message id="folderPickerLocation">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="folderPickerSubfolders">
        <source>Subfolders</source>
        <translation>Podfoldery</translation>
    </message>
    <message id="folderPickerEmpty">
        <source>This folder has no subfolders. Choose it, or make a new one in it.</source>
        <translation>Ten folder nie ma podfolderów. Wybierz go lub utwórz w nim nowy.</translation>
    </message>
    <message id="folderPickerNewFolder">
        <source>New folder</source>
        <extracomment>button</extracomment>
        <translation>Nowy folder</translation>
    </message>
    <message id="folderPickerNewFolderName">
        <source>Name of the new folder</source>
        <translation>Nazwa nowego folderu</translation>
    </message>
    <message id="folderPickerCreate">
        <source>Create</source>
        <extracomment>button</extracomment>
        <translation>Utwórz</translation>
    </message>
    <message id="folderPickerChoose">
        <source>Choose this folder</source>
        <extracomment>button</extracomment>
        <translation>Wybierz ten folder</translation>
    </message>
    <message id="folderPickerNameInvalid">
        <source>A folder name cannot be empty, "." or "..", nor contain / or \.</source>
        <translation>Nazwa folderu nie może być pusta, nie może być "." ani ".." ani zawierać / lub \.</translation>
    </message>
    <message id="folderPickerNotFound">
        <source>There is no folder %1.</source>
        <extracomment>%1 = the typed path</extracomment>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message id="folderPickerExists">
        <source>%1 already exists here.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>%1 już tu istnieje.</translation>
    </message>
    <message id="folderPickerCreateFailed">
        <source>The folder %1 could not be created here. Check the name and your access rights.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>Nie udało się utworzyć tutaj folderu %1. Sprawdź nazwę i swoje uprawnienia.</translation>
    </message>
    <message id="syncStopping">
        <source>Stopping after the message being stored…</source>
        <extracomment>Shown after Cancel while the message being stored is finished</extracomment>
        <translation>Zatrzymywanie po zapisaniu bieżącej wiadomości…</translation>
    </message>
    <message id="searchSortBy">
        <source>Sort by</source>
        <extracomment>Name of the box that chooses the order of search results, for screen readers</extracomment>
        <translation>Sortuj według</translation>
    </message>
    <message id="syncAnotherRunBusy">
        <source>%1 is being archived right now. Only one account can be archived at a time: wait until that run is finished, then start this one again.</source>
        <extracomment>%1 = e-mail address of the account being archived in another window</extracomment>
        <translation>%1 jest teraz archiwizowane. Naraz można archiwizować tylko jedno konto: poczekaj, aż się zakończy, i uruchom to ponownie.</translation>
    </message>
    <message id="syncKeptToArchiveAgain">
        <source>%1 emails stayed on the server: a file of theirs is missing from the archive. The next run downloads them again.</source>
        <extracomment>%1 = number of e-mails</extracomment>
        <translation>%1 e-maili zostało na serwerze: w archiwum brakuje jednego z ich plików. Następne uruchomienie pobierze je ponownie.</translation>
    </message>
</context>
</TS>
