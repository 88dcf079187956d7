<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="accountsAccountType">
        <source>Account type</source>
        <translation>Type de compte</translation>
    </message>
    <message id="accountsAddLocalImportBody">
        <source>Create a local account only for EML imports without server access.</source>
        <translation>Créez un compte local réservé aux importations EML, sans accès au serveur.</translation>
    </message>
    <message id="accountsAddLocalImportDialogBody">
        <source>This account is only used for local file imports. No server access or synchronization is required.</source>
        <translation>Ce compte sert uniquement à importer des fichiers locaux. Aucun accès au serveur ni aucune synchronisation n'est nécessaire.</translation>
    </message>
    <message id="accountsAddLocalImportTitle">
        <source>Add import account</source>
        <translation>Ajouter un compte d'importation</translation>
    </message>
    <message id="accountsAddRemoteBody">
        <source>Set up an IMAP, POP3, or OAuth account for server synchronization.</source>
        <translation>Configurez un compte IMAP, POP3 ou OAuth pour la synchronisation avec le serveur.</translation>
    </message>
    <message id="accountsAddRemoteTitle">
        <source>Add email account</source>
        <translation>Ajouter un compte de messagerie</translation>
    </message>
    <message id="accountsAddTitle">
        <source>Add account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message id="accountsAppPassword">
        <source>App password</source>
        <translation>Mot de passe d'application</translation>
    </message>
    <message id="accountsAppPasswordHint">
        <source>Use the app password from your provider</source>
        <translation>Utilisez le mot de passe d'application de votre fournisseur de messagerie</translation>
    </message>
    <message id="accountsAppleIdHint">
        <source>iCloud Mail requires an app-specific password. Create one on the Apple Account page under Sign-In and Security → App-Specific Passwords.</source>
        <translation>iCloud Mail exige un mot de passe d'application. Créez-en un sur la page Compte Apple, sous Connexion et sécurité → Mots de passe pour app.</translation>
    </message>
    <message id="accountsArchiveBefore">
        <source>Archive before</source>
        <translation>Archiver avant le</translation>
    </message>
    <message id="accountsArchiveBeforeHelp">
        <source>Archive before this date</source>
        <translation>Archiver avant cette date</translation>
    </message>
    <message id="accountsArchiving">
        <source>Archiving</source>
        <translation>Archivage</translation>
    </message>
    <message id="accountsArchivingDescription">
        <source>Emails BEFORE this date are downloaded during synchronization.</source>
        <translation>Les e-mails ANTÉRIEURS à cette date sont téléchargés lors de la synchronisation.</translation>
    </message>
    <message id="accountsAuthLabel">
        <source>Auth: %1</source>
        <extracomment>%1 = method</extracomment>
        <translation>Authentification : %1</translation>
    </message>
    <message id="accountsAutoDetect">
        <source>Auto-detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message id="accountsChangePassword">
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message id="accountsConnectionFailed">
        <source>✗ Connection failed</source>
        <translation>✗ Échec de la connexion</translation>
    </message>
    <message id="accountsConnectionSuccess">
        <source>✓ Connection successful!</source>
        <translation>✓ Connexion réussie !</translation>
    </message>
    <message id="accountsDeleteBody">
        <source>Do you really want to delete the account "%1" (%2) and all archived emails?</source>
        <extracomment>%1 = name, %2 = email</extracomment>
        <translation>Voulez-vous vraiment supprimer le compte « %1 » (%2) ainsi que tous les e-mails archivés ?</translation>
    </message>
    <message id="accountsDeleteChoiceHint">
        <source>Choose whether to keep or delete the archived emails in the database.</source>
        <translation>Choisissez de conserver ou de supprimer les e-mails archivés dans la base de données.</translation>
    </message>
    <message id="accountsDeleteError">
        <source>Error while deleting: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erreur lors de la suppression : %1</translation>
    </message>
    <message id="accountsDeleteKeepEmails">
        <source>Keep emails</source>
        <translation>Conserver les e-mails</translation>
    </message>
    <message id="accountsDeleteTitle">
        <source>Delete account?</source>
        <translation>Supprimer le compte ?</translation>
    </message>
    <message id="accountsDeleteWithEmails">
        <source>Delete with emails</source>
        <translation>Supprimer avec les e-mails</translation>
    </message>
    <message id="accountsDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = name</extracomment>
        <translation>« %1 » supprimé</translation>
    </message>
    <message id="accountsDiscoveringSettings">
        <source>Detecting settings...</source>
        <translation>Détection des paramètres...</translation>
    </message>
    <message id="accountsDisplayName">
        <source>Display name</source>
        <translation>Nom d'affichage</translation>
    </message>
    <message id="accountsDuplicateEmail">
        <source>An account with the address %1 already exists.</source>
        <extracomment>%1 = email</extracomment>
        <translation>Un compte avec l'adresse %1 existe déjà.</translation>
    </message>
    <message id="accountsEditTitle">
        <source>Edit account</source>
        <translation>Modifier le compte</translation>
    </message>
    <message id="accountsEmailAddress">
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message id="accountsEmptyBody">
        <source>Add an email account to get started.</source>
        <translation>Ajoutez un compte de messagerie pour commencer.</translation>
    </message>
    <message id="accountsEmptyTitle">
        <source>No accounts yet</source>
        <translation>Aucun compte pour l'instant</translation>
    </message>
    <message id="accountsEnterName">
        <source>Enter a name</source>
        <translation>Saisissez un nom</translation>
    </message>
    <message id="accountsEnterPassword">
        <source>Enter password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message id="accountsEnterPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="accountsEnterServer">
        <source>Enter server</source>
        <translation>Saisissez le serveur</translation>
    </message>
    <message id="accountsFolderFetchFailed">
        <source>Account saved, but folder retrieval failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Compte enregistré, mais la récupération des dossiers a échoué : %1</translation>
    </message>
    <message id="accountsGmailAppPasswordHint">
        <source>Gmail requires an App Password. First enable 2-factor authentication in your Google account, then create an App Password and use it here as the password.</source>
        <translation>Gmail exige un mot de passe d'application. Activez d'abord la validation en deux étapes dans votre compte Google, puis créez un mot de passe d'application et utilisez-le ici comme mot de passe.</translation>
    </message>
    <message id="accountsImapServer">
        <source>IMAP server</source>
        <translation>Serveur IMAP</translation>
    </message>
    <message id="accountsImportCurrentFile">
        <source>Current: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Fichier en cours : %1</translation>
    </message>
    <message id="accountsImportEml">
        <source>Import EML</source>
        <translation>Importer des fichiers EML</translation>
    </message>
    <message id="accountsImportError">
        <source>EML import failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Échec de l'importation EML : %1</translation>
    </message>
    <message id="accountsImportInProgressBody">
        <source>The selected files are being imported into the "%1" folder.</source>
        <extracomment>%1 = folder called with "EML-Import"</extracomment>
        <translation>Les fichiers sélectionnés sont en cours d'importation dans le dossier « %1 ».</translation>
    </message>
    <message id="accountsImportInProgressTitle">
        <source>EML import in progress</source>
        <translation>Importation EML en cours</translation>
    </message>
    <message id="accountsImportPickFiles">
        <source>Select EML files</source>
        <translation>Sélectionner des fichiers EML</translation>
    </message>
    <message id="accountsImportProgress">
        <source>Processed %1 of %2 files</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 fichiers traités sur %2</translation>
    </message>
    <message id="accountsImportSuccess">
        <source>Import finished: %1 imported, %2 skipped, %3 failed. Folder: %4.</source>
        <extracomment>%1 = imported, %2 = skipped, %3 = failed, %4 = folder called with "EML-Import"</extracomment>
        <translation>Importation terminée : %1 importé(s), %2 ignoré(s), %3 en échec. Dossier : %4.</translation>
    </message>
    <message id="accountsLastSync">
        <source>Last sync: %1</source>
        <extracomment>%1 = date</extracomment>
        <translation>Dernière synchronisation : %1</translation>
    </message>
    <message id="accountsLoadError">
        <source>Error while loading: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erreur lors du chargement : %1</translation>
    </message>
    <message id="accountsLocalImportCreated">
        <source>Import account created</source>
        <translation>Compte d'importation créé</translation>
    </message>
    <message id="accountsLocalImportDescription">
        <source>This account is used exclusively for the local import of EML files.</source>
        <translation>Ce compte sert exclusivement à l'importation locale de fichiers EML.</translation>
    </message>
    <message id="accountsLocalImportSubtitle">
        <source>Local email import only</source>
        <translation>Importation locale d'e-mails uniquement</translation>
    </message>
    <message id="accountsLogin">
        <source>Sign-in</source>
        <translation>Connexion</translation>
    </message>
    <message id="accountsManageFolders">
        <source>Manage folders</source>
        <translation>Gérer les dossiers</translation>
    </message>
    <message id="accountsMicrosoftAppPasswordHint">
        <source>Outlook.com, Hotmail, Live and MSN mailboxes no longer accept passwords for IMAP: they need a sign-in with Microsoft in the browser. Work or school mailboxes may still accept your organisation's password.</source>
        <translation>Les boîtes Outlook.com, Hotmail, Live et MSN n'acceptent plus de mot de passe pour IMAP : elles exigent une connexion avec Microsoft dans le navigateur. Les boîtes professionnelles ou scolaires acceptent peut-être encore le mot de passe de votre organisation.</translation>
    </message>
    <message id="accountsMicrosoftOpenSecurity">
        <source>Open Microsoft Security page</source>
        <translation>Ouvrir la page Sécurité de Microsoft</translation>
    </message>
    <message id="accountsNewPassword">
        <source>New password (leave empty to keep unchanged)</source>
        <translation>Nouveau mot de passe (laisser vide pour ne pas le modifier)</translation>
    </message>
    <message id="accountsNoArchiveDate">
        <source>No date set (all emails)</source>
        <translation>Aucune date définie (tous les e-mails)</translation>
    </message>
    <message id="accountsNotFound">
        <source>Account not found</source>
        <translation>Compte introuvable</translation>
    </message>
    <message id="accountsOAuthProviderUnknown">
        <source>OAuth provider could not be detected.</source>
        <translation>Impossible de détecter le fournisseur OAuth.</translation>
    </message>
    <message id="accountsOAuthRenewHint">
        <source>After a fresh install or after a longer time, OAuth2 tokens may need to be renewed.</source>
        <translation>Après une réinstallation ou au bout d'un certain temps, il peut être nécessaire de renouveler les jetons OAuth2.</translation>
    </message>
    <message id="accountsPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="accountsReauthenticateWith">
        <source>Sign in again with %1</source>
        <extracomment>%1 = provider called with "OAuth2"</extracomment>
        <translation>Se reconnecter avec %1</translation>
    </message>
    <message id="accountsSaveAndSelectFolders">
        <source>Save &amp; select folders</source>
        <translation>Enregistrer et sélectionner les dossiers</translation>
    </message>
    <message id="accountsSaveError">
        <source>Error while saving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erreur lors de l'enregistrement : %1</translation>
    </message>
    <message id="accountsServer">
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message id="accountsSync">
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message id="accountsSyncHint">
        <source>You can start archiving again at any time using the sync icon (🔄).</source>
        <translation>Vous pouvez relancer l'archivage à tout moment avec l'icône de synchronisation (🔄).</translation>
    </message>
    <message id="accountsTestConnection">
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message id="accountsTestingConnection">
        <source>Testing connection...</source>
        <translation>Test de la connexion...</translation>
    </message>
    <message id="accountsTitle">
        <source>Email accounts</source>
        <translation>Comptes de messagerie</translation>
    </message>
    <message id="accountsUpdated">
        <source>Account updated</source>
        <translation>Compte mis à jour</translation>
    </message>
    <message id="accountsUseSsl">
        <source>Use SSL/TLS</source>
        <translation>Utiliser SSL/TLS</translation>
    </message>
    <message id="accountsValidEmail">
        <source>Enter a valid email address</source>
        <translation>Saisissez une adresse e-mail valide</translation>
    </message>
    <message id="accountsWaitingForBrowserLogin">
        <source>Waiting for sign-in in browser...</source>
        <translation>En attente de la connexion dans le navigateur...</translation>
    </message>
    <message id="accountsYahooHint">
        <source>Yahoo Mail requires an app password for third-party apps.</source>
        <translation>Yahoo Mail exige un mot de passe d'application pour les applications tierces.</translation>
    </message>
    <message id="accountsYahooOpenSecurity">
        <source>Create App Password</source>
        <translation>Créer un mot de passe d'application</translation>
    </message>
    <message id="accountsAddAction">
        <source>Add account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message id="accountsPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="accountsGmailOpenAppPasswords">
        <source>Create App Password</source>
        <translation>Créer un mot de passe d'application</translation>
    </message>
    <message id="appTitle">
        <source>Korvane</source>
        <translation>Korvane</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="commonErrorWithDetails">
        <source>Error: %1</source>
        <extracomment>%1 = details</extracomment>
        <translation>Erreur : %1</translation>
    </message>
    <message id="commonLoading">
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message id="commonNext">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="commonNoSubject">
        <source>(No subject)</source>
        <translation>(Sans objet)</translation>
    </message>
    <message id="commonPleaseWait">
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message id="commonSave">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="commonClear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="emailAttachmentMatches">
        <source>Matches the search</source>
        <translation>Correspond à la recherche</translation>
    </message>
    <message id="emailAttachments">
        <source>Attachments (%1)</source>
        <extracomment>%1 = count</extracomment>
        <translation>Pièces jointes (%1)</translation>
    </message>
    <message id="emailCc">
        <source>CC</source>
        <translation>Cc</translation>
    </message>
    <message id="emailDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="emailDeleteBody">
        <source>Should "%1" be permanently deleted from the archive?</source>
        <extracomment>%1 = subject</extracomment>
        <translation>Supprimer définitivement « %1 » de l'archive ?</translation>
    </message>
    <message id="emailDeleteTitle">
        <source>Delete email?</source>
        <translation>Supprimer l'e-mail ?</translation>
    </message>
    <message id="emailDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = subject</extracomment>
        <translation>« %1 » supprimé</translation>
    </message>
    <message id="emailDetailTitle">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="emailFileNotFound">
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message id="emailFrom">
        <source>From</source>
        <translation>De</translation>
    </message>
    <message id="emailNoContent">
        <source>(No content)</source>
        <translation>(Aucun contenu)</translation>
    </message>
    <message id="emailTo">
        <source>To</source>
        <translation>À</translation>
    </message>
    <message id="exportAccount">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="exportAsEml">
        <source>As .eml</source>
        <translation>Au format .eml</translation>
    </message>
    <message id="exportAsMbox">
        <source>As .mbox</source>
        <translation>Au format .mbox</translation>
    </message>
    <message id="exportDescription">
        <source>Export archived emails as .eml or .mbox files.</source>
        <translation>Exportez les e-mails archivés sous forme de fichiers .eml ou .mbox.</translation>
    </message>
    <message id="exportError">
        <source>Export failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Échec de l'exportation : %1</translation>
    </message>
    <message id="exportFolder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="exportNoAccounts">
        <source>No accounts available.</source>
        <translation>Aucun compte disponible.</translation>
    </message>
    <message id="exportPickFolder">
        <source>Choose destination folder for export</source>
        <translation>Choisir le dossier de destination de l'exportation</translation>
    </message>
    <message id="exportProgress">
        <source>%1 / %2 emails exported</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 e-mails exportés</translation>
    </message>
    <message id="exportSelectFolder">
        <source>Select folder to export</source>
        <translation>Sélectionner le dossier à exporter</translation>
    </message>
    <message id="exportSingleTooltip">
        <source>Export as .eml</source>
        <translation>Exporter au format .eml</translation>
    </message>
    <message id="exportStart">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="exportSuccess">
        <source>%1 email(s) exported to:
%2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 e-mail(s) exporté(s) vers :
%2</translation>
    </message>
    <message id="exportSkipped">
        <source>%1 email(s) could not be written and were skipped.</source>
        <extracomment>%1 = count of emails whose files could not be created; shown below the export success text</extracomment>
        <translation>%1 e-mail(s) n'ont pas pu être écrits et ont été ignorés.</translation>
    </message>
    <message id="exportTitle">
        <source>Email export</source>
        <translation>Exportation d'e-mails</translation>
    </message>
    <message id="folderSelectionArchiveBeforeBody">
        <source>All emails BEFORE this date will be downloaded and archived. Newer emails remain in the mailbox.</source>
        <translation>Tous les e-mails ANTÉRIEURS à cette date seront téléchargés et archivés. Les e-mails plus récents restent dans la boîte aux lettres.</translation>
    </message>
    <message id="folderSelectionArchiveBeforeTitle">
        <source>Archive emails before:</source>
        <translation>Archiver les e-mails antérieurs au :</translation>
    </message>
    <message id="folderSelectionBody">
        <source>Select the IMAP folders that should be archived:</source>
        <translation>Sélectionnez les dossiers IMAP à archiver :</translation>
    </message>
    <message id="folderSelectionEmpty">
        <source>No folders found.</source>
        <translation>Aucun dossier trouvé.</translation>
    </message>
    <message id="folderSelectionFolderStats">
        <source>%1 messages • %2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 messages • %2</translation>
    </message>
    <message id="folderSelectionRefresh">
        <source>Refresh folders from server</source>
        <translation>Actualiser les dossiers depuis le serveur</translation>
    </message>
    <message id="folderSelectionRefreshError">
        <source>Could not load folders: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Impossible de charger les dossiers : %1</translation>
    </message>
    <message id="folderSelectionRefreshSuccess">
        <source>%1 folders loaded from server</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 dossiers chargés depuis le serveur</translation>
    </message>
    <message id="folderSelectionSave">
        <source>Save selection</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message id="folderSelectionSaved">
        <source>Settings saved</source>
        <translation>Paramètres enregistrés</translation>
    </message>
    <message id="folderSelectionSelectAll">
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="folderSelectionSelectNone">
        <source>Select none</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message id="folderSelectionTitle">
        <source>Select folders</source>
        <translation>Sélectionner les dossiers</translation>
    </message>
    <message id="importPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="importResume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="mailboxAddAccountFirst">
        <source>Add an account and synchronize first.</source>
        <translation>Ajoutez d'abord un compte et lancez une synchronisation.</translation>
    </message>
    <message id="mailboxChooseFolder">
        <source>Choose a folder</source>
        <translation>Choisissez un dossier</translation>
    </message>
    <message id="mailboxDeleteSelectedBody">
        <source>%1 selected email(s) will be permanently deleted from this folder.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Les e-mails sélectionnés (%1) seront définitivement supprimés de ce dossier.</translation>
    </message>
    <message id="mailboxDeleteSelectedTitle">
        <source>Delete selected emails?</source>
        <translation>Supprimer les e-mails sélectionnés ?</translation>
    </message>
    <message id="mailboxDeletedSelected">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mail(s) supprimé(s).</translation>
    </message>
    <message id="mailboxDeselectAll">
        <source>Clear selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message id="mailboxEmailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails</translation>
    </message>
    <message id="mailboxNoEmails">
        <source>No emails</source>
        <translation>Aucun e-mail</translation>
    </message>
    <message id="mailboxNoEmailsInFolder">
        <source>No emails in this folder</source>
        <translation>Aucun e-mail dans ce dossier</translation>
    </message>
    <message id="mailboxNoFoldersSyncFirst">
        <source>No folders, please synchronize first</source>
        <translation>Aucun dossier, lancez d'abord une synchronisation</translation>
    </message>
    <message id="mailboxSelectAll">
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="mailboxSelectEmails">
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message id="mailboxSelectedCount">
        <source>%1 of %2 emails selected</source>
        <extracomment>%1 = selected, %2 = total</extracomment>
        <translation>%1 sur %2 e-mails sélectionnés</translation>
    </message>
    <message id="mailboxDeleteSelected">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="mailboxAccount">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="mailboxFolder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="navigationAccounts">
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message id="navigationMailbox">
        <source>Mailbox</source>
        <translation>Boîte aux lettres</translation>
    </message>
    <message id="navigationSearch">
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message id="navigationShowOnboarding">
        <source>Show introduction</source>
        <translation>Afficher l'introduction</translation>
    </message>
    <message id="navigationSettings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="onboardingAutoBackupBody">
        <source>Choose a location that is automatically backed up, for example a cloud folder (iCloud, Dropbox, OneDrive) or a NAS drive.</source>
        <translation>Choisissez un emplacement sauvegardé automatiquement, par exemple un dossier cloud (iCloud, Dropbox, OneDrive) ou un lecteur NAS.</translation>
    </message>
    <message id="onboardingAutoBackupTitle">
        <source>Automatically backed up</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message id="onboardingChooseStorageAction">
        <source>Choose storage location</source>
        <translation>Choisir l'emplacement de stockage</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsBody">
        <source>Two things are stored at the selected location:
• An SQLite database with all email contents
• An "attachments" folder with file attachments</source>
        <translation>Deux éléments sont enregistrés à l'emplacement choisi :
• Une base de données SQLite contenant tout le contenu des e-mails
• Un dossier « attachments » contenant les pièces jointes</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsTitle">
        <source>Database &amp; attachments</source>
        <translation>Base de données et pièces jointes</translation>
    </message>
    <message id="onboardingDefaultStorageHint">
        <source>The default storage location is in the Documents folder.</source>
        <translation>L'emplacement de stockage par défaut se trouve dans le dossier Documents.</translation>
    </message>
    <message id="onboardingDoneBody">
        <source>You can change the storage location at any time in Settings.</source>
        <translation>Vous pouvez modifier l'emplacement de stockage à tout moment dans les paramètres.</translation>
    </message>
    <message id="onboardingDoneTitle">
        <source>Done!</source>
        <translation>Terminé !</translation>
    </message>
    <message id="onboardingKeepTogetherBody">
        <source>The database and attachments folder can be moved, but they must always remain in the same folder so everything continues to work correctly.</source>
        <translation>La base de données et le dossier des pièces jointes peuvent être déplacés, mais ils doivent toujours rester dans le même dossier pour que tout continue de fonctionner correctement.</translation>
    </message>
    <message id="onboardingKeepTogetherTitle">
        <source>Always together</source>
        <translation>Toujours ensemble</translation>
    </message>
    <message id="onboardingPickStorageBody">
        <source>Now choose the folder in which your email archive will be stored.</source>
        <translation>Choisissez maintenant le dossier dans lequel votre archive d'e-mails sera enregistrée.</translation>
    </message>
    <message id="onboardingPickStorageTitle">
        <source>Choose storage location</source>
        <translation>Choisir l'emplacement de stockage</translation>
    </message>
    <message id="onboardingStorageTitle">
        <source>The right storage location</source>
        <translation>Le bon emplacement de stockage</translation>
    </message>
    <message id="onboardingTip">
        <source>Tip: Do not choose an internal app folder, because you will not have easy access to backups there.</source>
        <translation>Conseil : ne choisissez pas un dossier interne à l'application, car vous n'y auriez pas facilement accès pour vos sauvegardes.</translation>
    </message>
    <message id="onboardingUseDefaultStorageAction">
        <source>Use default storage location</source>
        <translation>Utiliser l'emplacement de stockage par défaut</translation>
    </message>
    <message id="onboardingWelcomeBody">
        <source>Korvane stores your emails permanently and searchable on your own storage, independent of your email provider.

In the next step, you will choose the storage location. Please read the following notes carefully.</source>
        <translation>Korvane conserve vos e-mails de façon permanente sur votre propre espace de stockage, où vous pouvez les rechercher à tout moment, indépendamment de votre fournisseur de messagerie.

À l'étape suivante, vous choisirez l'emplacement de stockage. Veuillez lire attentivement les remarques qui suivent.</translation>
    </message>
    <message id="onboardingWelcomeTitle">
        <source>Welcome to Korvane</source>
        <translation>Bienvenue dans Korvane</translation>
    </message>
    <message id="recoveryChooseNewStorageDialog">
        <source>Choose new storage location</source>
        <translation>Choisir un nouvel emplacement de stockage</translation>
    </message>
    <message id="recoveryCreateNewArchive">
        <source>Create new archive</source>
        <translation>Créer une nouvelle archive</translation>
    </message>
    <message id="recoveryExternalDriveHint">
        <source>Is the database on an external drive?
Make sure it is connected and select the folder again.</source>
        <translation>La base de données se trouve-t-elle sur un lecteur externe ?
Vérifiez qu'il est connecté, puis sélectionnez à nouveau le dossier.</translation>
    </message>
    <message id="recoveryOpenFailedBody">
        <source>The folder exists, but the archive in it cannot be opened:</source>
        <translation>Le dossier existe, mais l'archive qu'il contient ne peut pas être ouverte :</translation>
    </message>
    <message id="recoveryOpenFailedHint">
        <source>The database file may be damaged or may not be a Korvane archive. Select another folder or create a new archive; the file is left as it is.</source>
        <translation>Le fichier de base de données est peut-être endommagé ou n'est pas une archive Korvane. Sélectionnez un autre dossier ou créez une nouvelle archive ; le fichier reste inchangé.</translation>
    </message>
    <message id="recoveryOpenFailedTitle">
        <source>Archive cannot be opened</source>
        <translation>Impossible d'ouvrir l'archive</translation>
    </message>
    <message id="recoveryRetry">
        <source>Check again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message id="recoverySavedPathUnavailable">
        <source>The saved path is no longer accessible:</source>
        <translation>Le chemin enregistré n'est plus accessible :</translation>
    </message>
    <message id="recoverySelectExistingDatabase">
        <source>Select existing database</source>
        <translation>Sélectionner une base de données existante</translation>
    </message>
    <message id="recoverySelectExistingDatabaseDialog">
        <source>Select folder with existing database</source>
        <translation>Sélectionner le dossier contenant la base de données existante</translation>
    </message>
    <message id="recoveryTechnicalDetails">
        <source>Technical details</source>
        <translation>Détails techniques</translation>
    </message>
    <message id="recoveryTitle">
        <source>Database not found</source>
        <translation>Base de données introuvable</translation>
    </message>
    <message id="searchAllAccounts">
        <source>All accounts</source>
        <translation>Tous les comptes</translation>
    </message>
    <message id="searchArchiveBody">
        <source>Search by subject, sender, or content</source>
        <translation>Recherchez par objet, expéditeur ou contenu</translation>
    </message>
    <message id="searchArchiveTitle">
        <source>Search your archive</source>
        <translation>Rechercher dans votre archive</translation>
    </message>
    <message id="searchFilterApply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="searchFilterClearAll">
        <source>Clear filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message id="searchFilterFrom">
        <source>From date</source>
        <translation>À partir du</translation>
    </message>
    <message id="searchFilterFromDay">
        <source>From %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>À partir du %1</translation>
    </message>
    <message id="searchFilterHasAttachment">
        <source>Has attachment</source>
        <translation>Avec pièce jointe</translation>
    </message>
    <message id="searchFilterPlace">
        <source>Account or folder</source>
        <translation>Compte ou dossier</translation>
    </message>
    <message id="searchFilterRemove">
        <source>Remove filter: %1</source>
        <extracomment>%1 = the filter, e.g. "From 1.1.2023"</extracomment>
        <translation>Retirer le filtre : %1</translation>
    </message>
    <message id="searchFilterSender">
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message id="searchFilterSenderHint">
        <source>Address or name of the sender</source>
        <translation>Adresse ou nom de l’expéditeur</translation>
    </message>
    <message id="searchFilterTo">
        <source>To date</source>
        <translation>Jusqu’au</translation>
    </message>
    <message id="searchFilterToDay">
        <source>To %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Jusqu’au %1</translation>
    </message>
    <message id="searchFoundIn">
        <source>in %1</source>
        <extracomment>%1 = the attachment's file name</extracomment>
        <translation>dans %1</translation>
    </message>
    <message id="searchHint">
        <source>Search emails...</source>
        <translation>Rechercher des e-mails...</translation>
    </message>
    <message id="searchNoResults">
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="searchResultsCount">
        <source>%1 result%2</source>
        <extracomment>%1 = count, %2 = suffix</extracomment>
        <translation>%1 résultat%2</translation>
    </message>
    <message id="searchSortDateAsc">
        <source>Date (oldest first)</source>
        <translation>Date (plus anciens d'abord)</translation>
    </message>
    <message id="searchSortDateDesc">
        <source>Date (newest first)</source>
        <translation>Date (plus récents d'abord)</translation>
    </message>
    <message id="searchSortRelevance">
        <source>Relevance</source>
        <translation>Pertinence</translation>
    </message>
    <message id="searchSortSender">
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message id="searchSortSubject">
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message id="settingsAbout">
        <source>About Korvane</source>
        <translation>À propos de Korvane</translation>
    </message>
    <message id="settingsAboutDescription">
        <source>Archives emails locally in an SQLite database with full-text search. Supports retention obligations and reduces mailbox load.</source>
        <translation>Archive les e-mails localement dans une base de données SQLite avec recherche en texte intégral. Aide à respecter les obligations de conservation et allège la boîte aux lettres.</translation>
    </message>
    <message id="settingsAccountEmails">
        <source>%1: %2 emails</source>
        <extracomment>%1 = name, %2 = count</extracomment>
        <translation>%1 : %2 e-mails</translation>
    </message>
    <message id="settingsAccountsCount">
        <source>Accounts: %1</source>
        <extracomment>%1 = count</extracomment>
        <translation>Comptes : %1</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="settingsAttachmentIndexing">
        <source>Search inside attachments</source>
        <translation>Rechercher dans les pièces jointes</translation>
    </message>
    <message id="settingsAttachmentIndexingDescription">
        <source>Reads the text of PDF, Word, Excel, PowerPoint, OpenDocument, RTF and text files and of attached emails in the background. Turn off to pause; it continues where it stopped.</source>
        <translation>Lit en arrière-plan le texte des fichiers PDF, Word, Excel, PowerPoint, OpenDocument, RTF et texte, ainsi que des e-mails joints. Désactivez pour mettre en pause ; la lecture reprend là où elle s’est arrêtée.</translation>
    </message>
    <message id="settingsAttachmentsIndexed">
        <source>Attachments indexed: %1 of %2</source>
        <extracomment>%1 = attachments read, %2 = all attachments</extracomment>
        <translation>Pièces jointes indexées : %1 sur %2</translation>
    </message>
    <message id="settingsAutoTrashTimer">
        <source>Auto trash timer</source>
        <translation>Mise à la corbeille automatique</translation>
    </message>
    <message id="settingsAutoTrashTimerDescription">
        <source>Automatically move to trash after each batch after 10 seconds and continue.</source>
        <translation>Après chaque lot, déplacer automatiquement les e-mails vers la corbeille au bout de 10 secondes, puis continuer.</translation>
    </message>
    <message id="settingsBatchSize">
        <source>Fetch size per batch</source>
        <translation>Nombre d'e-mails récupérés par lot</translation>
    </message>
    <message id="settingsChangeStorage">
        <source>Change storage location</source>
        <translation>Modifier l'emplacement de stockage</translation>
    </message>
    <message id="settingsConnectionHint">
        <source>A stable internet connection is recommended for retrieval. Retrieving and deleting in smaller batches (1,000) is safer and uses less memory.</source>
        <translation>Une connexion Internet stable est recommandée pour la récupération. Récupérer et supprimer par lots plus petits (1 000) est plus sûr et consomme moins de mémoire.</translation>
    </message>
    <message id="settingsContactSupport">
        <source>Contact support</source>
        <translation>Contacter le support</translation>
    </message>
    <message id="settingsDatabaseUnavailable">
        <source>Database not available</source>
        <translation>Base de données indisponible</translation>
    </message>
    <message id="settingsDeletePermanentlyAction">
        <source>Delete permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message id="settingsDeletePermanentlyBody">
        <source>%1 email(s) older than %2 years will be deleted permanently.

Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <extracomment>%1 = count, %2 = years</extracomment>
        <translation>Les e-mails datant de plus de %2 ans (%1) seront définitivement supprimés.

Veuillez respecter les obligations de conservation applicables. En cas de doute, consultez votre conseiller fiscal ou votre avocat.</translation>
    </message>
    <message id="settingsDeletePermanentlyTitle">
        <source>Delete emails permanently?</source>
        <translation>Supprimer définitivement les e-mails ?</translation>
    </message>
    <message id="settingsDeletedEmails">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mail(s) supprimé(s).</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settingsNoEmailsInRange">
        <source>No emails found in this period.</source>
        <translation>Aucun e-mail trouvé pour cette période.</translation>
    </message>
    <message id="settingsOlderThanYears">
        <source>Older than %1 years</source>
        <extracomment>%1 = years</extracomment>
        <translation>Datant de plus de %1 ans</translation>
    </message>
    <message id="settingsPickStorageDialog">
        <source>Choose the storage location for your email archive</source>
        <translation>Choisissez l'emplacement de stockage de votre archive d'e-mails</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="settingsRetention">
        <source>Data cleanup</source>
        <translation>Nettoyage des données</translation>
    </message>
    <message id="settingsRetentionLegalHint">
        <source>Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <translation>Veuillez respecter les obligations de conservation applicables. En cas de doute, consultez votre conseiller fiscal ou votre avocat.</translation>
    </message>
    <message id="settingsStorage">
        <source>Storage location</source>
        <translation>Emplacement de stockage</translation>
    </message>
    <message id="settingsStorageDescription">
        <source>The database and attachments are stored here. Choose a network or cloud folder for access across locations.</source>
        <translation>La base de données et les pièces jointes sont enregistrées ici. Choisissez un dossier réseau ou cloud pour y accéder depuis plusieurs endroits.</translation>
    </message>
    <message id="settingsStorageNotSet">
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message id="settingsStorageStats">
        <source>Storage statistics</source>
        <translation>Statistiques de stockage</translation>
    </message>
    <message id="settingsTerms">
        <source>Terms of use (EULA)</source>
        <translation>Conditions d'utilisation (CLUF)</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="settingsVersion">
        <source>Version %1</source>
        <extracomment>%1 = version called with "1.0.7"</extracomment>
        <translation>Version %1</translation>
    </message>
    <message id="settingsArchiving">
        <source>Archiving</source>
        <translation>Archivage</translation>
    </message>
    <message id="settingsLanguageSystem">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="storageMigrationBody">
        <source>Would you like to copy the database and attachments folder to the new location?</source>
        <translation>Voulez-vous copier la base de données et le dossier des pièces jointes vers le nouvel emplacement ?</translation>
    </message>
    <message id="storageMigrationCopy">
        <source>Copy &amp; Move</source>
        <translation>Copier et déplacer</translation>
    </message>
    <message id="storageMigrationError">
        <source>Error copying files: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erreur lors de la copie des fichiers : %1</translation>
    </message>
    <message id="storageMigrationPathOnly">
        <source>Change path only</source>
        <translation>Modifier uniquement le chemin</translation>
    </message>
    <message id="storageMigrationProgress">
        <source>Copying data…</source>
        <translation>Copie des données…</translation>
    </message>
    <message id="storageMigrationProgressDetail">
        <source>Copying: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Copie en cours : %1</translation>
    </message>
    <message id="storageMigrationSuccess">
        <source>%1 files copied successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 fichiers copiés avec succès.</translation>
    </message>
    <message id="storageMigrationTitle">
        <source>Move data?</source>
        <translation>Déplacer les données ?</translation>
    </message>
    <message id="syncArchivedDone">
        <source>%1 emails archived successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails archivés avec succès.</translation>
    </message>
    <message id="syncBatchCompleted">
        <source>Batch %1 / %2 completed</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Lot %1 / %2 terminé</translation>
    </message>
    <message id="syncBatchDownloadInfo">
        <source>Emails will be downloaded in batches of %1.
No progress is lost if the process is interrupted.</source>
        <extracomment>%1 = batchSize</extracomment>
        <translation>Les e-mails seront téléchargés par lots de %1.
Aucune progression n'est perdue si le processus est interrompu.</translation>
    </message>
    <message id="syncBatchLoadedSummary">
        <source>%1 emails from "%2" loaded.
Total: %3 / %4 archived.</source>
        <extracomment>%1 = count, %2 = folder, %3 = archived, %4 = total</extracomment>
        <translation>%1 e-mails chargés depuis « %2 ».
Total : %3 / %4 archivés.</translation>
    </message>
    <message id="syncBatchProgress">
        <source>Batch %1 / %2</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Lot %1 / %2</translation>
    </message>
    <message id="syncCancelArchiveCountdown">
        <source>Cancel archiving (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Annuler l'archivage (%1)</translation>
    </message>
    <message id="syncConnectionError">
        <source>Connection error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erreur de connexion : %1</translation>
    </message>
    <message id="syncCountCappedInfo">
        <source>More than 10,000 emails found. All %1 emails will be downloaded and archived automatically in batches.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Plus de 10 000 e-mails trouvés. Les %1 e-mails seront tous téléchargés et archivés automatiquement par lots.</translation>
    </message>
    <message id="syncCountingMessages">
        <source>Counting messages in %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Comptage des messages dans %1...</translation>
    </message>
    <message id="syncDialogTitle">
        <source>Archiving - %1</source>
        <extracomment>%1 = account</extracomment>
        <translation>Archivage - %1</translation>
    </message>
    <message id="syncDownloadAction">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="syncDownloadError">
        <source>Download error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erreur de téléchargement : %1</translation>
    </message>
    <message id="syncDownloadingProgress">
        <source>%1 / %2 messages...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 messages...</translation>
    </message>
    <message id="syncFoundSummary">
        <source>A total of %1 emails were found.
Should they be downloaded and archived now?</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails ont été trouvés au total.
Voulez-vous les télécharger et les archiver maintenant ?</translation>
    </message>
    <message id="syncKeep">
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message id="syncKeepAndContinue">
        <source>Keep &amp; continue</source>
        <translation>Conserver et continuer</translation>
    </message>
    <message id="syncLoadingFolder">
        <source>Loading %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Chargement de %1...</translation>
    </message>
    <message id="syncLoadingMoreFromFolder">
        <source>Loading more emails from %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Chargement d'autres e-mails depuis %1...</translation>
    </message>
    <message id="syncMailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails</translation>
    </message>
    <message id="syncMoveBatchToTrashQuestion">
        <source>Should the %1 emails just downloaded now be moved to the trash on the server?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Déplacer maintenant les %1 e-mails qui viennent d'être téléchargés vers la corbeille du serveur ?</translation>
    </message>
    <message id="syncMoveError">
        <source>Error while moving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erreur lors du déplacement : %1</translation>
    </message>
    <message id="syncMovingFolderToTrash">
        <source>Moving %1 to trash...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Déplacement de %1 vers la corbeille...</translation>
    </message>
    <message id="syncNextBatchAfterTrash">
        <source>After that, the next batch will be downloaded.</source>
        <translation>Le lot suivant sera ensuite téléchargé.</translation>
    </message>
    <message id="syncNoCredentials">
        <source>No password/token stored. Please edit the account and save the credentials.</source>
        <translation>Aucun mot de passe ni jeton enregistré. Modifiez le compte et enregistrez les identifiants.</translation>
    </message>
    <message id="syncNoFoldersSelected">
        <source>No folders selected for synchronization.
Please select folders to archive first.</source>
        <translation>Aucun dossier sélectionné pour la synchronisation.
Sélectionnez d'abord les dossiers à archiver.</translation>
    </message>
    <message id="syncOverallProgress">
        <source>Total: %1 / %2 archived, %3 moved to trash.</source>
        <extracomment>%1 = archived, %2 = total, %3 = trashed</extracomment>
        <translation>Total : %1 / %2 archivés, %3 déplacés vers la corbeille.</translation>
    </message>
    <message id="syncResumeHint">
        <source>Progress is saved after each batch. Archiving can continue after an interruption.</source>
        <translation>La progression est enregistrée après chaque lot. L'archivage peut reprendre après une interruption.</translation>
    </message>
    <message id="syncTrashAndContinue">
        <source>Trash &amp; continue</source>
        <translation>Mettre à la corbeille et continuer</translation>
    </message>
    <message id="syncTrashAndContinueCountdown">
        <source>Trash &amp; continue (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Mettre à la corbeille et continuer (%1)</translation>
    </message>
    <message id="syncTrashAndDone">
        <source>Trash &amp; finish</source>
        <translation>Mettre à la corbeille et terminer</translation>
    </message>
    <message id="syncTrashDoneCountdown">
        <source>Moved to trash. Next batch starts in %1 s ...</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Déplacés vers la corbeille. Le lot suivant démarre dans %1 s...</translation>
    </message>
    <message id="syncTrashMovedDone">
        <source>%1 emails moved to the trash!</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails déplacés vers la corbeille !</translation>
    </message>
    <message id="syncTrashMovedSoFar">
        <source>So far, %1 emails have been moved to the trash.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Jusqu'à présent, %1 e-mails ont été déplacés vers la corbeille.</translation>
    </message>
    <message id="syncTrashProgress">
        <source>%1 / %2 to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 vers la corbeille...</translation>
    </message>
    <message id="syncTrashProgressLabel">
        <source>%1 / %2 moving to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 en cours de déplacement vers la corbeille...</translation>
    </message>
    <message id="syncTrashRestoreHint">
        <source>The emails are now in the trash and can be restored there if needed.</source>
        <translation>Les e-mails se trouvent maintenant dans la corbeille et peuvent y être restaurés si nécessaire.</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="accountsSignInWith">
        <source>Sign in with %1</source>
        <extracomment>%1 = provider</extracomment>
        <translation>Se connecter avec %1</translation>
    </message>
    <message id="accountsSignInWaiting">
        <source>Waiting for the sign-in in your browser…</source>
        <translation>En attente de la connexion dans votre navigateur…</translation>
    </message>
    <message id="accountsReauthenticated">
        <source>Signed in again. The new sign-in is stored.</source>
        <translation>Reconnecté. La nouvelle connexion est enregistrée.</translation>
    </message>
    <message id="oauthBrowserDone">
        <source>Korvane has received your sign-in. You can close this tab and return to Korvane.</source>
        <translation>Korvane a reçu votre connexion. Vous pouvez fermer cet onglet et revenir à Korvane.</translation>
    </message>
    <message id="oauthCancelled">
        <source>The sign-in was cancelled. Nothing was stored.</source>
        <translation>La connexion a été annulée. Rien n'a été enregistré.</translation>
    </message>
    <message id="oauthTimedOut">
        <source>The browser did not return from the sign-in within 5 minutes. Nothing was stored; please try again.</source>
        <translation>Le navigateur n'est pas revenu de la connexion dans les 5 minutes. Rien n'a été enregistré ; veuillez réessayer.</translation>
    </message>
    <message id="oauthDenied">
        <source>The sign-in was declined: %1. Nothing was stored.</source>
        <extracomment>%1 = reason given by the provider</extracomment>
        <translation>La connexion a été refusée : %1. Rien n'a été enregistré.</translation>
    </message>
    <message id="oauthFailed">
        <source>The sign-in failed: %1. Nothing was stored.</source>
        <extracomment>%1 = error</extracomment>
        <translation>La connexion a échoué : %1. Rien n'a été enregistré.</translation>
    </message>
    <message id="oauthWrongAccount">
        <source>In the browser you signed in as %1, not with this address. Nothing was stored; please sign in with the account of this address.</source>
        <extracomment>%1 = the account the browser signed in</extracomment>
        <translation>Dans le navigateur, vous vous êtes connecté en tant que %1 et non avec cette adresse. Rien n'a été enregistré ; veuillez vous connecter avec le compte de cette adresse.</translation>
    </message>
    <message id="oauthSignInAgain">
        <source>The sign-in of %1 is no longer valid. Open the account and choose “Sign in again with OAuth2”.</source>
        <extracomment>%1 = email</extracomment>
        <translation>La connexion de %1 n'est plus valide. Ouvrez le compte et choisissez « Se reconnecter avec OAuth2 ».</translation>
    </message>
    <message id="oauthProviderUnreachable">
        <source>The sign-in server for %1 cannot be reached right now (%2). You stay signed in; please try again later.</source>
        <extracomment>%1 = email, %2 = error</extracomment>
        <translation>Le serveur de connexion de %1 est injoignable pour le moment (%2). Vous restez connecté ; veuillez réessayer plus tard.</translation>
    </message>
    <message id="syncFolderSkipped">
        <source>could not be opened, skipped</source>
        <translation>impossible à ouvrir, ignoré</translation>
    </message>
    <message id="storageFilesNotRemoved">
        <source>%1 attachment files of deleted emails could not be removed, e.g. %2</source>
        <extracomment>%1 = count, %2 = path of the first</extracomment>
        <translation>%1 fichiers joints d’e-mails supprimés n’ont pas pu être supprimés, p. ex. %2</translation>
    </message>
    <message id="syncEndedEarlySummary">
        <source>Stopped. %1 emails archived, %2 moved to the trash. The next run continues where this one stopped.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>Arrêté. %1 e-mails archivés, %2 déplacés vers la corbeille. La prochaine exécution reprendra là où celle-ci s’est arrêtée.</translation>
    </message>
    <message id="syncDoneArchivedAndTrashed">
        <source>%1 emails archived successfully, %2 of them moved to the trash.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>%1 e-mails archivés avec succès, dont %2 déplacés vers la corbeille.</translation>
    </message>
    <message id="accountsImportPickFolder">
        <source>Choose a folder of EML files</source>
        <translation>Choisir un dossier de fichiers EML</translation>
    </message>
    <message id="accountsImportPickZip">
        <source>Choose ZIP archive</source>
        <translation>Choisir l’archive ZIP</translation>
    </message>
    <message id="accountsImportPickMbox">
        <source>Choose MBOX file</source>
        <translation>Choisir le fichier MBOX</translation>
    </message>
    <message id="accountsFailureCredentials">
        <source>The server does not accept this user name and password.</source>
        <translation>Le serveur n’accepte pas ce nom d’utilisateur et ce mot de passe.</translation>
    </message>
    <message id="accountsFailureUnreachable">
        <source>The server cannot be reached. Check the server name and port.</source>
        <translation>Le serveur est injoignable. Vérifiez le nom du serveur et le port.</translation>
    </message>
    <message id="accountsFailureNoTls">
        <source>The server does not speak SSL/TLS on this port. Check the port or turn SSL/TLS off for a port with STARTTLS.</source>
        <translation>Le serveur ne parle pas SSL/TLS sur ce port. Vérifiez le port ou désactivez SSL/TLS pour un port avec STARTTLS.</translation>
    </message>
    <message id="accountsFailureTimedOut">
        <source>The server did not answer in time.</source>
        <translation>Le serveur n’a pas répondu à temps.</translation>
    </message>
    <message id="accountsFailureCertificate">
        <source>The server's certificate is not trusted. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>Le certificat du serveur n’est pas approuvé. Émis par : %1. Empreinte SHA-256 : %2</translation>
    </message>
    <message id="accountsFailureOther">
        <source>The server ended the connection unexpectedly. The log names the details.</source>
        <translation>Le serveur a mis fin à la connexion de manière inattendue. Le journal donne les détails.</translation>
    </message>
    <message id="accountsUserName">
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message id="accountsUserNameHint">
        <source>Only if the server's login differs from the email address</source>
        <translation>Seulement si l’identifiant du serveur diffère de l’adresse e-mail</translation>
    </message>
    <message id="accountsAutoDetectNothing">
        <source>No server settings found for %1. Please enter the server and port of your provider.</source>
        <extracomment>%1 = domain of the address</extracomment>
        <translation>Aucun réglage de serveur trouvé pour %1. Saisissez le serveur et le port de votre fournisseur.</translation>
    </message>
    <message id="emailSaveAttachmentAs">
        <source>Save as… %1</source>
        <extracomment>%1 = attachment name and size</extracomment>
        <translation>Enregistrer sous… %1</translation>
    </message>
    <message id="emailSaveAttachmentTitle">
        <source>Choose a folder for the attachment</source>
        <translation>Choisir un dossier pour la pièce jointe</translation>
    </message>
    <message id="emailAttachmentSaved">
        <source>Attachment saved to %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Pièce jointe enregistrée dans %1</translation>
    </message>
    <message id="emailNoProgramForAttachment">
        <source>No program on this computer opens this type of file. Use “Save as…” to keep a copy.</source>
        <translation>Aucun programme de cet ordinateur n’ouvre ce type de fichier. Utilisez « Enregistrer sous… » pour en garder une copie.</translation>
    </message>
    <message id="emailOpenProgramTitle">
        <source>Open a program?</source>
        <translation>Ouvrir un programme ?</translation>
    </message>
    <message id="emailOpenProgramBody">
        <source>“%1” is a file of the type %2, which runs as a program and can change this computer. It came with a mail from %3. Open it only if you expected this file from this sender.</source>
        <extracomment>%1 = file name, %2 = file type (its extension), %3 = sender</extracomment>
        <translation>« %1 » est un fichier de type %2, qui s’exécute comme un programme et peut modifier cet ordinateur. Il est arrivé avec un e-mail de %3. Ne l’ouvrez que si vous attendiez ce fichier de cet expéditeur.</translation>
    </message>
    <message id="emailOpenProgramAnyway">
        <source>Open anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message id="importSourceTitle">
        <source>Import emails</source>
        <translation>Importer des e-mails</translation>
    </message>
    <message id="importSourceFiles">
        <source>Individual EML files</source>
        <translation>Fichiers EML individuels</translation>
    </message>
    <message id="importSourceFilesBody">
        <source>Choose one or more .eml files</source>
        <translation>Choisir un ou plusieurs fichiers .eml</translation>
    </message>
    <message id="importSourceFolder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="importSourceFolderBody">
        <source>All .eml files in a folder and its subfolders</source>
        <translation>Tous les fichiers .eml d’un dossier et de ses sous-dossiers</translation>
    </message>
    <message id="importSourceZip">
        <source>ZIP archive</source>
        <translation>Archive ZIP</translation>
    </message>
    <message id="importSourceZipBody">
        <source>All .eml files inside a ZIP archive</source>
        <translation>Tous les fichiers .eml d’une archive ZIP</translation>
    </message>
    <message id="importSourceMbox">
        <source>MBOX file</source>
        <translation>Fichier MBOX</translation>
    </message>
    <message id="importSourceMboxBody">
        <source>All messages in an .mbox file</source>
        <translation>Tous les messages d’un fichier .mbox</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>La version %1 est disponible.</translation>
    </message>
    <message id="updateInstallHint">
        <source>Download the installer and run it — your data is kept.</source>
        <translation>Téléchargez le programme d’installation et lancez-le — vos données sont conservées.</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="updateDownloadNow">
        <source>Download now</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message id="syncProgressLoading">
        <source>Loading messages...</source>
        <translation>Chargement des messages...</translation>
    </message>
    <message id="syncProgressBatch">
        <source>Batch %1 / %2 ...</source>
        <extracomment>%1 = batch number, %2 = batches</extracomment>
        <translation>Lot %1 / %2 ...</translation>
    </message>
    <message id="syncProgressCount">
        <source>%1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message id="syncProgressCancelled">
        <source>Cancelled after %1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>Annulé après %1 / %2</translation>
    </message>
    <message id="accountsFailureCertificateChanged">
        <source>The server shows another certificate than the one you trusted for it. It may have been renewed, or someone may be intercepting the connection: trust the new one only if you can confirm its fingerprint. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>Le serveur présente un autre certificat que celui auquel vous avez fait confiance pour lui. Il a peut-être été renouvelé, ou quelqu'un intercepte la connexion : ne faites confiance au nouveau que si vous pouvez confirmer son empreinte. Émis par : %1. Empreinte SHA-256 : %2</translation>
    </message>
    <message id="accountsTrustCertificate">
        <source>Trust this certificate</source>
        <extracomment>button</extracomment>
        <translation>Faire confiance à ce certificat</translation>
    </message>
    <message id="accountsTrustCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Faire confiance à ce certificat ?</translation>
    </message>
    <message id="accountsTrustCertificateBody">
        <source>Your system does not trust the certificate of %1. Trust it only if you know that this server uses a certificate of its own (a server at home or at work, for example) and the fingerprint below is the one its administrator gave you. Korvane will then accept exactly this certificate for %1, port %2, and refuse any other.</source>
        <extracomment>%1 = server name, %2 = port</extracomment>
        <translation>Votre système ne fait pas confiance au certificat de %1. Ne lui faites confiance que si vous savez que ce serveur utilise son propre certificat (un serveur à la maison ou au travail, par exemple) et que l'empreinte ci-dessous est celle que son administrateur vous a donnée. Korvane acceptera alors exactement ce certificat pour %1, port %2, et refusera tout autre.</translation>
    </message>
    <message id="accountsTrustCertificateDetails">
        <source>Issued to: %1
Issued by: %2
Valid until: %3
SHA-256: %4</source>
        <extracomment>%1 = certificate subject, %2 = issuer, %3 = expiry date, %4 = SHA-256 fingerprint</extracomment>
        <translation>Émis pour : %1
Émis par : %2
Valide jusqu'au : %3
SHA-256 : %4</translation>
    </message>
    <message id="folderPickerParent">
        <source>Parent folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message id="folderPickerHome">
        <source>Home folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message id="folderPickerLocation">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="folderPickerSubfolders">
        <source>Subfolders</source>
        <translation>Sous-dossiers</translation>
    </message>
    <message id="folderPickerEmpty">
        <source>This folder has no subfolders. Choose it, or make a new one in it.</source>
        <translation>Ce dossier n'a pas de sous-dossier. Choisissez-le ou créez-en un nouveau à l'intérieur.</translation>
    </message>
    <message id="folderPickerNewFolder">
        <source>New folder</source>
        <extracomment>button</extracomment>
        <translation>Nouveau dossier</translation>
    </message>
    <message id="folderPickerNewFolderName">
        <source>Name of the new folder</source>
        <translation>Nom du nouveau dossier</translation>
    </message>
    <message id="folderPickerCreate">
        <source>Create</source>
        <extracomment>button</extracomment>
        <translation>Créer</translation>
    </message>
    <message id="folderPickerChoose">
        <source>Choose this folder</source>
        <extracomment>button</extracomment>
        <translation>Choisir ce dossier</translation>
    </message>
    <message id="folderPickerNameInvalid">
        <source>A folder name cannot be empty, "." or "..", nor contain / or \.</source>
        <translation>Un nom de dossier ne peut être ni vide, ni "." ou "..", ni contenir / ou \.</translation>
    </message>
    <message id="folderPickerNotFound">
        <source>There is no folder %1.</source>
        <extracomment>%1 = the typed path</extracomment>
        <translation>Le dossier %1 n'existe pas.</translation>
    </message>
    <message id="folderPickerExists">
        <source>%1 already exists here.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>%1 existe déjà ici.</translation>
    </message>
    <message id="folderPickerCreateFailed">
        <source>The folder %1 could not be created here. Check the name and your access rights.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>Le dossier %1 n'a pas pu être créé ici. Vérifiez le nom et vos droits d'accès.</translation>
    </message>
    <message id="syncStopping">
        <source>Stopping after the message being stored…</source>
        <extracomment>Shown after Cancel while the message being stored is finished</extracomment>
        <translation>Arrêt après le message en cours d’enregistrement…</translation>
    </message>
    <message id="searchSortBy">
        <source>Sort by</source>
        <extracomment>Name of the box that chooses the order of search results, for screen readers</extracomment>
        <translation>Trier par</translation>
    </message>
    <message id="syncAnotherRunBusy">
        <source>%1 is being archived right now. Only one account can be archived at a time: wait until that run is finished, then start this one again.</source>
        <extracomment>%1 = e-mail address of the account being archived in another window</extracomment>
        <translation>%1 est en cours d’archivage. Un seul compte peut être archivé à la fois : attendez la fin de cet archivage, puis relancez celui-ci.</translation>
    </message>
    <message id="syncKeptToArchiveAgain">
        <source>%1 emails stayed on the server: a file of theirs is missing from the archive. The next run downloads them again.</source>
        <extracomment>%1 = number of e-mails</extracomment>
        <translation>%1 e-mails sont restés sur le serveur : un de leurs fichiers manque dans l’archive. Le prochain passage les téléchargera à nouveau.</translation>
    </message>
</context>
</TS>
