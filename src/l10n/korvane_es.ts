<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="accountsAccountType">
        <source>Account type</source>
        <translation>Tipo de cuenta</translation>
    </message>
    <message id="accountsAddLocalImportBody">
        <source>Create a local account only for EML imports without server access.</source>
        <translation>Crea una cuenta local solo para importaciones EML, sin acceso al servidor.</translation>
    </message>
    <message id="accountsAddLocalImportDialogBody">
        <source>This account is only used for local file imports. No server access or synchronization is required.</source>
        <translation>Esta cuenta solo se usa para importar archivos locales. No requiere acceso al servidor ni sincronización.</translation>
    </message>
    <message id="accountsAddLocalImportTitle">
        <source>Add import account</source>
        <translation>Añadir cuenta de importación</translation>
    </message>
    <message id="accountsAddRemoteBody">
        <source>Set up an IMAP, POP3, or OAuth account for server synchronization.</source>
        <translation>Configura una cuenta IMAP, POP3 u OAuth para sincronizarla con el servidor.</translation>
    </message>
    <message id="accountsAddRemoteTitle">
        <source>Add email account</source>
        <translation>Añadir cuenta de correo</translation>
    </message>
    <message id="accountsAddTitle">
        <source>Add account</source>
        <translation>Añadir cuenta</translation>
    </message>
    <message id="accountsAppPassword">
        <source>App password</source>
        <translation>Contraseña de aplicación</translation>
    </message>
    <message id="accountsAppPasswordHint">
        <source>Use the app password from your provider</source>
        <translation>Usa la contraseña de aplicación de tu proveedor</translation>
    </message>
    <message id="accountsAppleIdHint">
        <source>iCloud Mail requires an app-specific password. Create one on the Apple Account page under Sign-In and Security → App-Specific Passwords.</source>
        <translation>iCloud Mail requiere una contraseña de aplicación. Crea una en la página Cuenta de Apple, en Inicio de sesión y seguridad → Contraseñas específicas de app.</translation>
    </message>
    <message id="accountsArchiveBefore">
        <source>Archive before</source>
        <translation>Archivar antes del</translation>
    </message>
    <message id="accountsArchiveBeforeHelp">
        <source>Archive before this date</source>
        <translation>Archivar antes de esta fecha</translation>
    </message>
    <message id="accountsArchiving">
        <source>Archiving</source>
        <translation>Archivado</translation>
    </message>
    <message id="accountsArchivingDescription">
        <source>Emails BEFORE this date are downloaded during synchronization.</source>
        <translation>Durante la sincronización se descargan los correos ANTERIORES a esta fecha.</translation>
    </message>
    <message id="accountsAuthLabel">
        <source>Auth: %1</source>
        <extracomment>%1 = method</extracomment>
        <translation>Autenticación: %1</translation>
    </message>
    <message id="accountsAutoDetect">
        <source>Auto-detect</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message id="accountsChangePassword">
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message id="accountsConnectionFailed">
        <source>✗ Connection failed</source>
        <translation>✗ Error de conexión</translation>
    </message>
    <message id="accountsConnectionSuccess">
        <source>✓ Connection successful!</source>
        <translation>✓ ¡Conexión correcta!</translation>
    </message>
    <message id="accountsDeleteBody">
        <source>Do you really want to delete the account "%1" (%2) and all archived emails?</source>
        <extracomment>%1 = name, %2 = email</extracomment>
        <translation>¿Seguro que quieres eliminar la cuenta "%1" (%2) y todos los correos archivados?</translation>
    </message>
    <message id="accountsDeleteChoiceHint">
        <source>Choose whether to keep or delete the archived emails in the database.</source>
        <translation>Elige si quieres conservar o eliminar los correos archivados en la base de datos.</translation>
    </message>
    <message id="accountsDeleteError">
        <source>Error while deleting: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Error al eliminar: %1</translation>
    </message>
    <message id="accountsDeleteKeepEmails">
        <source>Keep emails</source>
        <translation>Conservar correos</translation>
    </message>
    <message id="accountsDeleteTitle">
        <source>Delete account?</source>
        <translation>¿Eliminar cuenta?</translation>
    </message>
    <message id="accountsDeleteWithEmails">
        <source>Delete with emails</source>
        <translation>Eliminar con los correos</translation>
    </message>
    <message id="accountsDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = name</extracomment>
        <translation>"%1" eliminada</translation>
    </message>
    <message id="accountsDiscoveringSettings">
        <source>Detecting settings...</source>
        <translation>Detectando configuración...</translation>
    </message>
    <message id="accountsDisplayName">
        <source>Display name</source>
        <translation>Nombre visible</translation>
    </message>
    <message id="accountsDuplicateEmail">
        <source>An account with the address %1 already exists.</source>
        <extracomment>%1 = email</extracomment>
        <translation>Ya existe una cuenta con la dirección %1.</translation>
    </message>
    <message id="accountsEditTitle">
        <source>Edit account</source>
        <translation>Editar cuenta</translation>
    </message>
    <message id="accountsEmailAddress">
        <source>Email address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message id="accountsEmptyBody">
        <source>Add an email account to get started.</source>
        <translation>Añade una cuenta de correo para empezar.</translation>
    </message>
    <message id="accountsEmptyTitle">
        <source>No accounts yet</source>
        <translation>Aún no hay cuentas</translation>
    </message>
    <message id="accountsEnterName">
        <source>Enter a name</source>
        <translation>Introduce un nombre</translation>
    </message>
    <message id="accountsEnterPassword">
        <source>Enter password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message id="accountsEnterPort">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="accountsEnterServer">
        <source>Enter server</source>
        <translation>Introduce el servidor</translation>
    </message>
    <message id="accountsFolderFetchFailed">
        <source>Account saved, but folder retrieval failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Cuenta guardada, pero no se pudieron obtener las carpetas: %1</translation>
    </message>
    <message id="accountsGmailAppPasswordHint">
        <source>Gmail requires an App Password. First enable 2-factor authentication in your Google account, then create an App Password and use it here as the password.</source>
        <translation>Gmail requiere una contraseña de aplicación. Primero activa la verificación en dos pasos en tu cuenta de Google; después crea una contraseña de aplicación y úsala aquí como contraseña.</translation>
    </message>
    <message id="accountsImapServer">
        <source>IMAP server</source>
        <translation>Servidor IMAP</translation>
    </message>
    <message id="accountsImportCurrentFile">
        <source>Current: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Archivo actual: %1</translation>
    </message>
    <message id="accountsImportEml">
        <source>Import EML</source>
        <translation>Importar EML</translation>
    </message>
    <message id="accountsImportError">
        <source>EML import failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Error en la importación EML: %1</translation>
    </message>
    <message id="accountsImportInProgressBody">
        <source>The selected files are being imported into the "%1" folder.</source>
        <extracomment>%1 = folder called with "EML-Import"</extracomment>
        <translation>Los archivos seleccionados se están importando en la carpeta "%1".</translation>
    </message>
    <message id="accountsImportInProgressTitle">
        <source>EML import in progress</source>
        <translation>Importación EML en curso</translation>
    </message>
    <message id="accountsImportPickFiles">
        <source>Select EML files</source>
        <translation>Seleccionar archivos EML</translation>
    </message>
    <message id="accountsImportProgress">
        <source>Processed %1 of %2 files</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 de %2 archivos procesados</translation>
    </message>
    <message id="accountsImportSuccess">
        <source>Import finished: %1 imported, %2 skipped, %3 failed. Folder: %4.</source>
        <extracomment>%1 = imported, %2 = skipped, %3 = failed, %4 = folder called with "EML-Import"</extracomment>
        <translation>Importación finalizada: %1 importados, %2 omitidos, %3 con errores. Carpeta: %4.</translation>
    </message>
    <message id="accountsLastSync">
        <source>Last sync: %1</source>
        <extracomment>%1 = date</extracomment>
        <translation>Última sincronización: %1</translation>
    </message>
    <message id="accountsLoadError">
        <source>Error while loading: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Error al cargar: %1</translation>
    </message>
    <message id="accountsLocalImportCreated">
        <source>Import account created</source>
        <translation>Cuenta de importación creada</translation>
    </message>
    <message id="accountsLocalImportDescription">
        <source>This account is used exclusively for the local import of EML files.</source>
        <translation>Esta cuenta se usa exclusivamente para importar archivos EML de forma local.</translation>
    </message>
    <message id="accountsLocalImportSubtitle">
        <source>Local email import only</source>
        <translation>Solo importación local de correos</translation>
    </message>
    <message id="accountsLogin">
        <source>Sign-in</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message id="accountsManageFolders">
        <source>Manage folders</source>
        <translation>Administrar carpetas</translation>
    </message>
    <message id="accountsMicrosoftAppPasswordHint">
        <source>Outlook.com, Hotmail, Live and MSN mailboxes no longer accept passwords for IMAP: they need a sign-in with Microsoft in the browser. Work or school mailboxes may still accept your organisation's password.</source>
        <translation>Los buzones de Outlook.com, Hotmail, Live y MSN ya no aceptan contraseñas para IMAP: necesitan un inicio de sesión con Microsoft en el navegador. Los buzones de trabajo o de centro educativo quizá aún acepten la contraseña de tu organización.</translation>
    </message>
    <message id="accountsMicrosoftOpenSecurity">
        <source>Open Microsoft Security page</source>
        <translation>Abrir la página de seguridad de Microsoft</translation>
    </message>
    <message id="accountsNewPassword">
        <source>New password (leave empty to keep unchanged)</source>
        <translation>Nueva contraseña (déjala vacía para no cambiarla)</translation>
    </message>
    <message id="accountsNoArchiveDate">
        <source>No date set (all emails)</source>
        <translation>Sin fecha definida (todos los correos)</translation>
    </message>
    <message id="accountsNotFound">
        <source>Account not found</source>
        <translation>Cuenta no encontrada</translation>
    </message>
    <message id="accountsOAuthProviderUnknown">
        <source>OAuth provider could not be detected.</source>
        <translation>No se pudo detectar el proveedor OAuth.</translation>
    </message>
    <message id="accountsOAuthRenewHint">
        <source>After a fresh install or after a longer time, OAuth2 tokens may need to be renewed.</source>
        <translation>Tras una instalación nueva o después de bastante tiempo, puede ser necesario renovar los tokens OAuth2.</translation>
    </message>
    <message id="accountsPassword">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="accountsReauthenticateWith">
        <source>Sign in again with %1</source>
        <extracomment>%1 = provider called with "OAuth2"</extracomment>
        <translation>Volver a iniciar sesión con %1</translation>
    </message>
    <message id="accountsSaveAndSelectFolders">
        <source>Save &amp; select folders</source>
        <translation>Guardar y seleccionar carpetas</translation>
    </message>
    <message id="accountsSaveError">
        <source>Error while saving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Error al guardar: %1</translation>
    </message>
    <message id="accountsServer">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="accountsSync">
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message id="accountsSyncHint">
        <source>You can start archiving again at any time using the sync icon (🔄).</source>
        <translation>Puedes volver a iniciar el archivado en cualquier momento con el icono de sincronización (🔄).</translation>
    </message>
    <message id="accountsTestConnection">
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message id="accountsTestingConnection">
        <source>Testing connection...</source>
        <translation>Probando conexión...</translation>
    </message>
    <message id="accountsTitle">
        <source>Email accounts</source>
        <translation>Cuentas de correo</translation>
    </message>
    <message id="accountsUpdated">
        <source>Account updated</source>
        <translation>Cuenta actualizada</translation>
    </message>
    <message id="accountsUseSsl">
        <source>Use SSL/TLS</source>
        <translation>Usar SSL/TLS</translation>
    </message>
    <message id="accountsValidEmail">
        <source>Enter a valid email address</source>
        <translation>Introduce una dirección de correo electrónico válida</translation>
    </message>
    <message id="accountsWaitingForBrowserLogin">
        <source>Waiting for sign-in in browser...</source>
        <translation>Esperando el inicio de sesión en el navegador...</translation>
    </message>
    <message id="accountsYahooHint">
        <source>Yahoo Mail requires an app password for third-party apps.</source>
        <translation>Yahoo Mail requiere una contraseña de aplicación para apps de terceros.</translation>
    </message>
    <message id="accountsYahooOpenSecurity">
        <source>Create App Password</source>
        <translation>Crear contraseña de aplicación</translation>
    </message>
    <message id="accountsAddAction">
        <source>Add account</source>
        <translation>Añadir cuenta</translation>
    </message>
    <message id="accountsPort">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="accountsGmailOpenAppPasswords">
        <source>Create App Password</source>
        <translation>Crear contraseña de aplicación</translation>
    </message>
    <message id="appTitle">
        <source>Korvane</source>
        <translation>Korvane</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="commonErrorWithDetails">
        <source>Error: %1</source>
        <extracomment>%1 = details</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message id="commonLoading">
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message id="commonNext">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="commonNoSubject">
        <source>(No subject)</source>
        <translation>(Sin asunto)</translation>
    </message>
    <message id="commonPleaseWait">
        <source>Please wait...</source>
        <translation>Espera un momento...</translation>
    </message>
    <message id="commonSave">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="commonClear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="emailAttachmentMatches">
        <source>Matches the search</source>
        <translation>Coincide con la búsqueda</translation>
    </message>
    <message id="emailAttachments">
        <source>Attachments (%1)</source>
        <extracomment>%1 = count</extracomment>
        <translation>Archivos adjuntos (%1)</translation>
    </message>
    <message id="emailCc">
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message id="emailDate">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="emailDeleteBody">
        <source>Should "%1" be permanently deleted from the archive?</source>
        <extracomment>%1 = subject</extracomment>
        <translation>¿Quieres eliminar "%1" del archivo de forma permanente?</translation>
    </message>
    <message id="emailDeleteTitle">
        <source>Delete email?</source>
        <translation>¿Eliminar correo?</translation>
    </message>
    <message id="emailDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = subject</extracomment>
        <translation>"%1" eliminado</translation>
    </message>
    <message id="emailDetailTitle">
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message id="emailFileNotFound">
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message id="emailFrom">
        <source>From</source>
        <translation>De</translation>
    </message>
    <message id="emailNoContent">
        <source>(No content)</source>
        <translation>(Sin contenido)</translation>
    </message>
    <message id="emailTo">
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message id="exportAccount">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="exportAsEml">
        <source>As .eml</source>
        <translation>Como .eml</translation>
    </message>
    <message id="exportAsMbox">
        <source>As .mbox</source>
        <translation>Como .mbox</translation>
    </message>
    <message id="exportDescription">
        <source>Export archived emails as .eml or .mbox files.</source>
        <translation>Exporta los correos archivados como archivos .eml o .mbox.</translation>
    </message>
    <message id="exportError">
        <source>Export failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Error en la exportación: %1</translation>
    </message>
    <message id="exportFolder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="exportNoAccounts">
        <source>No accounts available.</source>
        <translation>No hay cuentas disponibles.</translation>
    </message>
    <message id="exportPickFolder">
        <source>Choose destination folder for export</source>
        <translation>Elegir la carpeta de destino de la exportación</translation>
    </message>
    <message id="exportProgress">
        <source>%1 / %2 emails exported</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 correos exportados</translation>
    </message>
    <message id="exportSelectFolder">
        <source>Select folder to export</source>
        <translation>Seleccionar la carpeta que se exportará</translation>
    </message>
    <message id="exportSingleTooltip">
        <source>Export as .eml</source>
        <translation>Exportar como .eml</translation>
    </message>
    <message id="exportStart">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="exportSuccess">
        <source>%1 email(s) exported to:
%2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 correo(s) exportado(s) a:
%2</translation>
    </message>
    <message id="exportSkipped">
        <source>%1 email(s) could not be written and were skipped.</source>
        <extracomment>%1 = count of emails whose files could not be created; shown below the export success text</extracomment>
        <translation>No se pudieron escribir %1 correo(s); se han omitido.</translation>
    </message>
    <message id="exportTitle">
        <source>Email export</source>
        <translation>Exportación de correos</translation>
    </message>
    <message id="folderSelectionArchiveBeforeBody">
        <source>All emails BEFORE this date will be downloaded and archived. Newer emails remain in the mailbox.</source>
        <translation>Se descargarán y archivarán todos los correos ANTERIORES a esta fecha. Los correos más recientes permanecen en el buzón.</translation>
    </message>
    <message id="folderSelectionArchiveBeforeTitle">
        <source>Archive emails before:</source>
        <translation>Archivar correos anteriores al:</translation>
    </message>
    <message id="folderSelectionBody">
        <source>Select the IMAP folders that should be archived:</source>
        <translation>Selecciona las carpetas IMAP que quieres archivar:</translation>
    </message>
    <message id="folderSelectionEmpty">
        <source>No folders found.</source>
        <translation>No se encontraron carpetas.</translation>
    </message>
    <message id="folderSelectionFolderStats">
        <source>%1 messages • %2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 mensajes • %2</translation>
    </message>
    <message id="folderSelectionRefresh">
        <source>Refresh folders from server</source>
        <translation>Actualizar carpetas desde el servidor</translation>
    </message>
    <message id="folderSelectionRefreshError">
        <source>Could not load folders: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>No se pudieron cargar las carpetas: %1</translation>
    </message>
    <message id="folderSelectionRefreshSuccess">
        <source>%1 folders loaded from server</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 carpetas cargadas desde el servidor</translation>
    </message>
    <message id="folderSelectionSave">
        <source>Save selection</source>
        <translation>Guardar selección</translation>
    </message>
    <message id="folderSelectionSaved">
        <source>Settings saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message id="folderSelectionSelectAll">
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="folderSelectionSelectNone">
        <source>Select none</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message id="folderSelectionTitle">
        <source>Select folders</source>
        <translation>Seleccionar carpetas</translation>
    </message>
    <message id="importPause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="importResume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="mailboxAddAccountFirst">
        <source>Add an account and synchronize first.</source>
        <translation>Primero añade una cuenta y sincronízala.</translation>
    </message>
    <message id="mailboxChooseFolder">
        <source>Choose a folder</source>
        <translation>Elige una carpeta</translation>
    </message>
    <message id="mailboxDeleteSelectedBody">
        <source>%1 selected email(s) will be permanently deleted from this folder.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Se eliminarán de forma permanente de esta carpeta los correos seleccionados (%1).</translation>
    </message>
    <message id="mailboxDeleteSelectedTitle">
        <source>Delete selected emails?</source>
        <translation>¿Eliminar los correos seleccionados?</translation>
    </message>
    <message id="mailboxDeletedSelected">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 correo(s) eliminado(s).</translation>
    </message>
    <message id="mailboxDeselectAll">
        <source>Clear selection</source>
        <translation>Anular selección</translation>
    </message>
    <message id="mailboxEmailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 correos</translation>
    </message>
    <message id="mailboxNoEmails">
        <source>No emails</source>
        <translation>No hay correos</translation>
    </message>
    <message id="mailboxNoEmailsInFolder">
        <source>No emails in this folder</source>
        <translation>No hay correos en esta carpeta</translation>
    </message>
    <message id="mailboxNoFoldersSyncFirst">
        <source>No folders, please synchronize first</source>
        <translation>No hay carpetas; sincroniza primero</translation>
    </message>
    <message id="mailboxSelectAll">
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="mailboxSelectEmails">
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message id="mailboxSelectedCount">
        <source>%1 of %2 emails selected</source>
        <extracomment>%1 = selected, %2 = total</extracomment>
        <translation>%1 de %2 correos seleccionados</translation>
    </message>
    <message id="mailboxDeleteSelected">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="mailboxAccount">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="mailboxFolder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="navigationAccounts">
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message id="navigationMailbox">
        <source>Mailbox</source>
        <translation>Buzón</translation>
    </message>
    <message id="navigationSearch">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="navigationShowOnboarding">
        <source>Show introduction</source>
        <translation>Mostrar introducción</translation>
    </message>
    <message id="navigationSettings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="onboardingAutoBackupBody">
        <source>Choose a location that is automatically backed up, for example a cloud folder (iCloud, Dropbox, OneDrive) or a NAS drive.</source>
        <translation>Elige una ubicación con copia de seguridad automática, por ejemplo, una carpeta en la nube (iCloud, Dropbox, OneDrive) o una unidad NAS.</translation>
    </message>
    <message id="onboardingAutoBackupTitle">
        <source>Automatically backed up</source>
        <translation>Copia de seguridad automática</translation>
    </message>
    <message id="onboardingChooseStorageAction">
        <source>Choose storage location</source>
        <translation>Elegir ubicación de almacenamiento</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsBody">
        <source>Two things are stored at the selected location:
• An SQLite database with all email contents
• An "attachments" folder with file attachments</source>
        <translation>En la ubicación seleccionada se guardan dos cosas:
• Una base de datos SQLite con todo el contenido de los correos
• Una carpeta "attachments" con los archivos adjuntos</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsTitle">
        <source>Database &amp; attachments</source>
        <translation>Base de datos y archivos adjuntos</translation>
    </message>
    <message id="onboardingDefaultStorageHint">
        <source>The default storage location is in the Documents folder.</source>
        <translation>La ubicación de almacenamiento predeterminada está en la carpeta Documentos.</translation>
    </message>
    <message id="onboardingDoneBody">
        <source>You can change the storage location at any time in Settings.</source>
        <translation>Puedes cambiar la ubicación de almacenamiento en cualquier momento en Configuración.</translation>
    </message>
    <message id="onboardingDoneTitle">
        <source>Done!</source>
        <translation>¡Listo!</translation>
    </message>
    <message id="onboardingKeepTogetherBody">
        <source>The database and attachments folder can be moved, but they must always remain in the same folder so everything continues to work correctly.</source>
        <translation>La base de datos y la carpeta de archivos adjuntos se pueden mover, pero siempre deben estar en la misma carpeta para que todo siga funcionando correctamente.</translation>
    </message>
    <message id="onboardingKeepTogetherTitle">
        <source>Always together</source>
        <translation>Siempre juntas</translation>
    </message>
    <message id="onboardingPickStorageBody">
        <source>Now choose the folder in which your email archive will be stored.</source>
        <translation>Ahora elige la carpeta en la que se guardará tu archivo de correo.</translation>
    </message>
    <message id="onboardingPickStorageTitle">
        <source>Choose storage location</source>
        <translation>Elegir ubicación de almacenamiento</translation>
    </message>
    <message id="onboardingStorageTitle">
        <source>The right storage location</source>
        <translation>La ubicación de almacenamiento adecuada</translation>
    </message>
    <message id="onboardingTip">
        <source>Tip: Do not choose an internal app folder, because you will not have easy access to backups there.</source>
        <translation>Consejo: no elijas una carpeta interna de la aplicación, porque allí no tendrás fácil acceso a las copias de seguridad.</translation>
    </message>
    <message id="onboardingUseDefaultStorageAction">
        <source>Use default storage location</source>
        <translation>Usar ubicación de almacenamiento predeterminada</translation>
    </message>
    <message id="onboardingWelcomeBody">
        <source>Korvane stores your emails permanently and searchable on your own storage, independent of your email provider.

In the next step, you will choose the storage location. Please read the following notes carefully.</source>
        <translation>Korvane guarda tus correos de forma permanente en tu propio almacenamiento, donde puedes buscar en ellos, independientemente de tu proveedor de correo.

En el siguiente paso elegirás la ubicación de almacenamiento. Lee con atención las indicaciones que aparecen a continuación.</translation>
    </message>
    <message id="onboardingWelcomeTitle">
        <source>Welcome to Korvane</source>
        <translation>Te damos la bienvenida a Korvane</translation>
    </message>
    <message id="recoveryChooseNewStorageDialog">
        <source>Choose new storage location</source>
        <translation>Elegir nueva ubicación de almacenamiento</translation>
    </message>
    <message id="recoveryCreateNewArchive">
        <source>Create new archive</source>
        <translation>Crear nuevo archivo de correo</translation>
    </message>
    <message id="recoveryExternalDriveHint">
        <source>Is the database on an external drive?
Make sure it is connected and select the folder again.</source>
        <translation>¿La base de datos está en una unidad externa?
Asegúrate de que esté conectada y vuelve a seleccionar la carpeta.</translation>
    </message>
    <message id="recoveryOpenFailedBody">
        <source>The folder exists, but the archive in it cannot be opened:</source>
        <translation>La carpeta existe, pero el archivo de correo que contiene no se puede abrir:</translation>
    </message>
    <message id="recoveryOpenFailedHint">
        <source>The database file may be damaged or may not be a Korvane archive. Select another folder or create a new archive; the file is left as it is.</source>
        <translation>Es posible que el archivo de la base de datos esté dañado o que no sea un archivo de correo de Korvane. Selecciona otra carpeta o crea un nuevo archivo de correo; el archivo no se modifica.</translation>
    </message>
    <message id="recoveryOpenFailedTitle">
        <source>Archive cannot be opened</source>
        <translation>No se puede abrir el archivo de correo</translation>
    </message>
    <message id="recoveryRetry">
        <source>Check again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message id="recoverySavedPathUnavailable">
        <source>The saved path is no longer accessible:</source>
        <translation>La ruta guardada ya no es accesible:</translation>
    </message>
    <message id="recoverySelectExistingDatabase">
        <source>Select existing database</source>
        <translation>Seleccionar base de datos existente</translation>
    </message>
    <message id="recoverySelectExistingDatabaseDialog">
        <source>Select folder with existing database</source>
        <translation>Seleccionar la carpeta con la base de datos existente</translation>
    </message>
    <message id="recoveryTechnicalDetails">
        <source>Technical details</source>
        <translation>Detalles técnicos</translation>
    </message>
    <message id="recoveryTitle">
        <source>Database not found</source>
        <translation>Base de datos no encontrada</translation>
    </message>
    <message id="searchAllAccounts">
        <source>All accounts</source>
        <translation>Todas las cuentas</translation>
    </message>
    <message id="searchArchiveBody">
        <source>Search by subject, sender, or content</source>
        <translation>Busca por asunto, remitente o contenido</translation>
    </message>
    <message id="searchArchiveTitle">
        <source>Search your archive</source>
        <translation>Buscar en tu archivo</translation>
    </message>
    <message id="searchFilterApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="searchFilterClearAll">
        <source>Clear filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message id="searchFilterFrom">
        <source>From date</source>
        <translation>Desde la fecha</translation>
    </message>
    <message id="searchFilterFromDay">
        <source>From %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Desde %1</translation>
    </message>
    <message id="searchFilterHasAttachment">
        <source>Has attachment</source>
        <translation>Con adjunto</translation>
    </message>
    <message id="searchFilterPlace">
        <source>Account or folder</source>
        <translation>Cuenta o carpeta</translation>
    </message>
    <message id="searchFilterRemove">
        <source>Remove filter: %1</source>
        <extracomment>%1 = the filter, e.g. "From 1.1.2023"</extracomment>
        <translation>Quitar filtro: %1</translation>
    </message>
    <message id="searchFilterSender">
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message id="searchFilterSenderHint">
        <source>Address or name of the sender</source>
        <translation>Dirección o nombre del remitente</translation>
    </message>
    <message id="searchFilterTo">
        <source>To date</source>
        <translation>Hasta la fecha</translation>
    </message>
    <message id="searchFilterToDay">
        <source>To %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Hasta %1</translation>
    </message>
    <message id="searchFoundIn">
        <source>in %1</source>
        <extracomment>%1 = the attachment's file name</extracomment>
        <translation>en %1</translation>
    </message>
    <message id="searchHint">
        <source>Search emails...</source>
        <translation>Buscar correos...</translation>
    </message>
    <message id="searchNoResults">
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message id="searchResultsCount">
        <source>%1 result%2</source>
        <extracomment>%1 = count, %2 = suffix</extracomment>
        <translation>%1 resultado%2</translation>
    </message>
    <message id="searchSortDateAsc">
        <source>Date (oldest first)</source>
        <translation>Fecha (más antiguos primero)</translation>
    </message>
    <message id="searchSortDateDesc">
        <source>Date (newest first)</source>
        <translation>Fecha (más recientes primero)</translation>
    </message>
    <message id="searchSortRelevance">
        <source>Relevance</source>
        <translation>Relevancia</translation>
    </message>
    <message id="searchSortSender">
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message id="searchSortSubject">
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message id="settingsAbout">
        <source>About Korvane</source>
        <translation>Acerca de Korvane</translation>
    </message>
    <message id="settingsAboutDescription">
        <source>Archives emails locally in an SQLite database with full-text search. Supports retention obligations and reduces mailbox load.</source>
        <translation>Archiva correos localmente en una base de datos SQLite con búsqueda de texto completo. Ayuda a cumplir las obligaciones de conservación y reduce la carga del buzón.</translation>
    </message>
    <message id="settingsAccountEmails">
        <source>%1: %2 emails</source>
        <extracomment>%1 = name, %2 = count</extracomment>
        <translation>%1: %2 correos</translation>
    </message>
    <message id="settingsAccountsCount">
        <source>Accounts: %1</source>
        <extracomment>%1 = count</extracomment>
        <translation>Cuentas: %1</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="settingsAttachmentIndexing">
        <source>Search inside attachments</source>
        <translation>Buscar dentro de los adjuntos</translation>
    </message>
    <message id="settingsAttachmentIndexingDescription">
        <source>Reads the text of PDF, Word, Excel, PowerPoint, OpenDocument, RTF and text files and of attached emails in the background. Turn off to pause; it continues where it stopped.</source>
        <translation>Lee en segundo plano el texto de archivos PDF, Word, Excel, PowerPoint, OpenDocument, RTF y de texto, y de los correos adjuntos. Desactívelo para pausar; continúa donde se detuvo.</translation>
    </message>
    <message id="settingsAttachmentsIndexed">
        <source>Attachments indexed: %1 of %2</source>
        <extracomment>%1 = attachments read, %2 = all attachments</extracomment>
        <translation>Adjuntos indexados: %1 de %2</translation>
    </message>
    <message id="settingsAutoTrashTimer">
        <source>Auto trash timer</source>
        <translation>Temporizador de papelera automática</translation>
    </message>
    <message id="settingsAutoTrashTimerDescription">
        <source>Automatically move to trash after each batch after 10 seconds and continue.</source>
        <translation>Tras cada lote, mover automáticamente los correos a la papelera a los 10 segundos y continuar.</translation>
    </message>
    <message id="settingsBatchSize">
        <source>Fetch size per batch</source>
        <translation>Tamaño de descarga por lote</translation>
    </message>
    <message id="settingsChangeStorage">
        <source>Change storage location</source>
        <translation>Cambiar ubicación de almacenamiento</translation>
    </message>
    <message id="settingsConnectionHint">
        <source>A stable internet connection is recommended for retrieval. Retrieving and deleting in smaller batches (1,000) is safer and uses less memory.</source>
        <translation>Se recomienda una conexión a internet estable para la descarga. Descargar y eliminar en lotes más pequeños (1000) es más seguro y consume menos memoria.</translation>
    </message>
    <message id="settingsContactSupport">
        <source>Contact support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message id="settingsDatabaseUnavailable">
        <source>Database not available</source>
        <translation>Base de datos no disponible</translation>
    </message>
    <message id="settingsDeletePermanentlyAction">
        <source>Delete permanently</source>
        <translation>Eliminar de forma permanente</translation>
    </message>
    <message id="settingsDeletePermanentlyBody">
        <source>%1 email(s) older than %2 years will be deleted permanently.

Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <extracomment>%1 = count, %2 = years</extracomment>
        <translation>Se eliminarán de forma permanente %1 correo(s) con más de %2 años de antigüedad.

Respeta las obligaciones de conservación aplicables. En caso de duda, consulta a tu asesor fiscal o abogado.</translation>
    </message>
    <message id="settingsDeletePermanentlyTitle">
        <source>Delete emails permanently?</source>
        <translation>¿Eliminar correos de forma permanente?</translation>
    </message>
    <message id="settingsDeletedEmails">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 correo(s) eliminado(s).</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsNoEmailsInRange">
        <source>No emails found in this period.</source>
        <translation>No se encontraron correos en este período.</translation>
    </message>
    <message id="settingsOlderThanYears">
        <source>Older than %1 years</source>
        <extracomment>%1 = years</extracomment>
        <translation>Más de %1 años de antigüedad</translation>
    </message>
    <message id="settingsPickStorageDialog">
        <source>Choose the storage location for your email archive</source>
        <translation>Elige la ubicación de almacenamiento de tu archivo de correo</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="settingsRetention">
        <source>Data cleanup</source>
        <translation>Limpieza de datos</translation>
    </message>
    <message id="settingsRetentionLegalHint">
        <source>Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <translation>Respeta las obligaciones de conservación aplicables. En caso de duda, consulta a tu asesor fiscal o abogado.</translation>
    </message>
    <message id="settingsStorage">
        <source>Storage location</source>
        <translation>Ubicación de almacenamiento</translation>
    </message>
    <message id="settingsStorageDescription">
        <source>The database and attachments are stored here. Choose a network or cloud folder for access across locations.</source>
        <translation>Aquí se guardan la base de datos y los archivos adjuntos. Elige una carpeta de red o en la nube para acceder desde distintos lugares.</translation>
    </message>
    <message id="settingsStorageNotSet">
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message id="settingsStorageStats">
        <source>Storage statistics</source>
        <translation>Estadísticas de almacenamiento</translation>
    </message>
    <message id="settingsTerms">
        <source>Terms of use (EULA)</source>
        <translation>Condiciones de uso (CLUF)</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="settingsVersion">
        <source>Version %1</source>
        <extracomment>%1 = version called with "1.0.7"</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message id="settingsArchiving">
        <source>Archiving</source>
        <translation>Archivado</translation>
    </message>
    <message id="settingsLanguageSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="storageMigrationBody">
        <source>Would you like to copy the database and attachments folder to the new location?</source>
        <translation>¿Quieres copiar la base de datos y la carpeta de archivos adjuntos a la nueva ubicación?</translation>
    </message>
    <message id="storageMigrationCopy">
        <source>Copy &amp; Move</source>
        <translation>Copiar y mover</translation>
    </message>
    <message id="storageMigrationError">
        <source>Error copying files: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Error al copiar los archivos: %1</translation>
    </message>
    <message id="storageMigrationPathOnly">
        <source>Change path only</source>
        <translation>Cambiar solo la ruta</translation>
    </message>
    <message id="storageMigrationProgress">
        <source>Copying data…</source>
        <translation>Copiando datos…</translation>
    </message>
    <message id="storageMigrationProgressDetail">
        <source>Copying: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Copiando: %1</translation>
    </message>
    <message id="storageMigrationSuccess">
        <source>%1 files copied successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 archivos copiados correctamente.</translation>
    </message>
    <message id="storageMigrationTitle">
        <source>Move data?</source>
        <translation>¿Mover los datos?</translation>
    </message>
    <message id="syncArchivedDone">
        <source>%1 emails archived successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 correos archivados correctamente.</translation>
    </message>
    <message id="syncBatchCompleted">
        <source>Batch %1 / %2 completed</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Lote %1 / %2 completado</translation>
    </message>
    <message id="syncBatchDownloadInfo">
        <source>Emails will be downloaded in batches of %1.
No progress is lost if the process is interrupted.</source>
        <extracomment>%1 = batchSize</extracomment>
        <translation>Los correos se descargarán en lotes de %1.
No se pierde ningún progreso si el proceso se interrumpe.</translation>
    </message>
    <message id="syncBatchLoadedSummary">
        <source>%1 emails from "%2" loaded.
Total: %3 / %4 archived.</source>
        <extracomment>%1 = count, %2 = folder, %3 = archived, %4 = total</extracomment>
        <translation>%1 correos cargados de "%2".
Total: %3 / %4 archivados.</translation>
    </message>
    <message id="syncBatchProgress">
        <source>Batch %1 / %2</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Lote %1 / %2</translation>
    </message>
    <message id="syncCancelArchiveCountdown">
        <source>Cancel archiving (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Cancelar archivado (%1)</translation>
    </message>
    <message id="syncConnectionError">
        <source>Connection error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Error de conexión: %1</translation>
    </message>
    <message id="syncCountCappedInfo">
        <source>More than 10,000 emails found. All %1 emails will be downloaded and archived automatically in batches.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Se encontraron más de 10 000 correos. Los %1 correos se descargarán y archivarán automáticamente en lotes.</translation>
    </message>
    <message id="syncCountingMessages">
        <source>Counting messages in %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Contando mensajes en %1...</translation>
    </message>
    <message id="syncDialogTitle">
        <source>Archiving - %1</source>
        <extracomment>%1 = account</extracomment>
        <translation>Archivado - %1</translation>
    </message>
    <message id="syncDownloadAction">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="syncDownloadError">
        <source>Download error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Error de descarga: %1</translation>
    </message>
    <message id="syncDownloadingProgress">
        <source>%1 / %2 messages...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 mensajes...</translation>
    </message>
    <message id="syncFoundSummary">
        <source>A total of %1 emails were found.
Should they be downloaded and archived now?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Se encontraron %1 correos en total.
¿Quieres descargarlos y archivarlos ahora?</translation>
    </message>
    <message id="syncKeep">
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message id="syncKeepAndContinue">
        <source>Keep &amp; continue</source>
        <translation>Conservar y continuar</translation>
    </message>
    <message id="syncLoadingFolder">
        <source>Loading %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Cargando %1...</translation>
    </message>
    <message id="syncLoadingMoreFromFolder">
        <source>Loading more emails from %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Cargando más correos de %1...</translation>
    </message>
    <message id="syncMailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 correos</translation>
    </message>
    <message id="syncMoveBatchToTrashQuestion">
        <source>Should the %1 emails just downloaded now be moved to the trash on the server?</source>
        <extracomment>%1 = count</extracomment>
        <translation>¿Quieres mover ahora a la papelera del servidor los %1 correos que acabas de descargar?</translation>
    </message>
    <message id="syncMoveError">
        <source>Error while moving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Error al mover: %1</translation>
    </message>
    <message id="syncMovingFolderToTrash">
        <source>Moving %1 to trash...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Moviendo %1 a la papelera...</translation>
    </message>
    <message id="syncNextBatchAfterTrash">
        <source>After that, the next batch will be downloaded.</source>
        <translation>Después se descargará el siguiente lote.</translation>
    </message>
    <message id="syncNoCredentials">
        <source>No password/token stored. Please edit the account and save the credentials.</source>
        <translation>No hay ninguna contraseña ni token guardados. Edita la cuenta y guarda las credenciales.</translation>
    </message>
    <message id="syncNoFoldersSelected">
        <source>No folders selected for synchronization.
Please select folders to archive first.</source>
        <translation>No hay carpetas seleccionadas para sincronizar.
Primero selecciona las carpetas que quieres archivar.</translation>
    </message>
    <message id="syncOverallProgress">
        <source>Total: %1 / %2 archived, %3 moved to trash.</source>
        <extracomment>%1 = archived, %2 = total, %3 = trashed</extracomment>
        <translation>Total: %1 / %2 archivados, %3 movidos a la papelera.</translation>
    </message>
    <message id="syncResumeHint">
        <source>Progress is saved after each batch. Archiving can continue after an interruption.</source>
        <translation>El progreso se guarda después de cada lote. El archivado puede continuar tras una interrupción.</translation>
    </message>
    <message id="syncTrashAndContinue">
        <source>Trash &amp; continue</source>
        <translation>Mover a la papelera y continuar</translation>
    </message>
    <message id="syncTrashAndContinueCountdown">
        <source>Trash &amp; continue (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Mover a la papelera y continuar (%1)</translation>
    </message>
    <message id="syncTrashAndDone">
        <source>Trash &amp; finish</source>
        <translation>Mover a la papelera y finalizar</translation>
    </message>
    <message id="syncTrashDoneCountdown">
        <source>Moved to trash. Next batch starts in %1 s ...</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Movidos a la papelera. El siguiente lote empieza en %1 s...</translation>
    </message>
    <message id="syncTrashMovedDone">
        <source>%1 emails moved to the trash!</source>
        <extracomment>%1 = count</extracomment>
        <translation>¡%1 correos movidos a la papelera!</translation>
    </message>
    <message id="syncTrashMovedSoFar">
        <source>So far, %1 emails have been moved to the trash.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Hasta ahora se han movido %1 correos a la papelera.</translation>
    </message>
    <message id="syncTrashProgress">
        <source>%1 / %2 to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 a la papelera...</translation>
    </message>
    <message id="syncTrashProgressLabel">
        <source>%1 / %2 moving to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>Moviendo %1 / %2 a la papelera...</translation>
    </message>
    <message id="syncTrashRestoreHint">
        <source>The emails are now in the trash and can be restored there if needed.</source>
        <translation>Los correos están ahora en la papelera y, si es necesario, puedes restaurarlos desde allí.</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="accountsSignInWith">
        <source>Sign in with %1</source>
        <extracomment>%1 = provider</extracomment>
        <translation>Iniciar sesión con %1</translation>
    </message>
    <message id="accountsSignInWaiting">
        <source>Waiting for the sign-in in your browser…</source>
        <translation>Esperando el inicio de sesión en tu navegador…</translation>
    </message>
    <message id="accountsReauthenticated">
        <source>Signed in again. The new sign-in is stored.</source>
        <translation>Sesión iniciada de nuevo. El nuevo inicio de sesión se ha guardado.</translation>
    </message>
    <message id="oauthBrowserDone">
        <source>Korvane has received your sign-in. You can close this tab and return to Korvane.</source>
        <translation>Korvane ha recibido tu inicio de sesión. Puedes cerrar esta pestaña y volver a Korvane.</translation>
    </message>
    <message id="oauthCancelled">
        <source>The sign-in was cancelled. Nothing was stored.</source>
        <translation>Se canceló el inicio de sesión. No se ha guardado nada.</translation>
    </message>
    <message id="oauthTimedOut">
        <source>The browser did not return from the sign-in within 5 minutes. Nothing was stored; please try again.</source>
        <translation>El navegador no volvió del inicio de sesión en 5 minutos. No se ha guardado nada; inténtalo de nuevo.</translation>
    </message>
    <message id="oauthDenied">
        <source>The sign-in was declined: %1. Nothing was stored.</source>
        <extracomment>%1 = reason given by the provider</extracomment>
        <translation>Se rechazó el inicio de sesión: %1. No se ha guardado nada.</translation>
    </message>
    <message id="oauthFailed">
        <source>The sign-in failed: %1. Nothing was stored.</source>
        <extracomment>%1 = error</extracomment>
        <translation>El inicio de sesión falló: %1. No se ha guardado nada.</translation>
    </message>
    <message id="oauthWrongAccount">
        <source>In the browser you signed in as %1, not with this address. Nothing was stored; please sign in with the account of this address.</source>
        <extracomment>%1 = the account the browser signed in</extracomment>
        <translation>En el navegador iniciaste sesión como %1, no con esta dirección. No se ha guardado nada; inicia sesión con la cuenta de esta dirección.</translation>
    </message>
    <message id="oauthSignInAgain">
        <source>The sign-in of %1 is no longer valid. Open the account and choose “Sign in again with OAuth2”.</source>
        <extracomment>%1 = email</extracomment>
        <translation>El inicio de sesión de %1 ya no es válido. Abre la cuenta y elige «Volver a iniciar sesión con OAuth2».</translation>
    </message>
    <message id="oauthProviderUnreachable">
        <source>The sign-in server for %1 cannot be reached right now (%2). You stay signed in; please try again later.</source>
        <extracomment>%1 = email, %2 = error</extracomment>
        <translation>El servidor de inicio de sesión de %1 no está disponible ahora mismo (%2). Sigues con la sesión iniciada; inténtalo de nuevo más tarde.</translation>
    </message>
    <message id="syncFolderSkipped">
        <source>could not be opened, skipped</source>
        <translation>no se pudo abrir, omitida</translation>
    </message>
    <message id="storageFilesNotRemoved">
        <source>%1 attachment files of deleted emails could not be removed, e.g. %2</source>
        <extracomment>%1 = count, %2 = path of the first</extracomment>
        <translation>No se pudieron quitar %1 archivos adjuntos de correos eliminados, p. ej. %2</translation>
    </message>
    <message id="syncEndedEarlySummary">
        <source>Stopped. %1 emails archived, %2 moved to the trash. The next run continues where this one stopped.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>Detenido. %1 correos archivados, %2 movidos a la papelera. La próxima ejecución continúa donde se detuvo esta.</translation>
    </message>
    <message id="syncDoneArchivedAndTrashed">
        <source>%1 emails archived successfully, %2 of them moved to the trash.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>%1 correos archivados correctamente, %2 de ellos movidos a la papelera.</translation>
    </message>
    <message id="accountsImportPickFolder">
        <source>Choose a folder of EML files</source>
        <translation>Elegir una carpeta con archivos EML</translation>
    </message>
    <message id="accountsImportPickZip">
        <source>Choose ZIP archive</source>
        <translation>Elegir archivo ZIP</translation>
    </message>
    <message id="accountsImportPickMbox">
        <source>Choose MBOX file</source>
        <translation>Elegir archivo MBOX</translation>
    </message>
    <message id="accountsFailureCredentials">
        <source>The server does not accept this user name and password.</source>
        <translation>El servidor no acepta este nombre de usuario y contraseña.</translation>
    </message>
    <message id="accountsFailureUnreachable">
        <source>The server cannot be reached. Check the server name and port.</source>
        <translation>No se puede contactar con el servidor. Comprueba el nombre del servidor y el puerto.</translation>
    </message>
    <message id="accountsFailureNoTls">
        <source>The server does not speak SSL/TLS on this port. Check the port or turn SSL/TLS off for a port with STARTTLS.</source>
        <translation>El servidor no usa SSL/TLS en este puerto. Comprueba el puerto o desactiva SSL/TLS para un puerto con STARTTLS.</translation>
    </message>
    <message id="accountsFailureTimedOut">
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message id="accountsFailureCertificate">
        <source>The server's certificate is not trusted. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>El certificado del servidor no es de confianza. Emitido por: %1. Huella SHA-256: %2</translation>
    </message>
    <message id="accountsFailureOther">
        <source>The server ended the connection unexpectedly. The log names the details.</source>
        <translation>El servidor cerró la conexión de forma inesperada. El registro indica los detalles.</translation>
    </message>
    <message id="accountsUserName">
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="accountsUserNameHint">
        <source>Only if the server's login differs from the email address</source>
        <translation>Solo si el inicio de sesión del servidor difiere de la dirección de correo</translation>
    </message>
    <message id="accountsAutoDetectNothing">
        <source>No server settings found for %1. Please enter the server and port of your provider.</source>
        <extracomment>%1 = domain of the address</extracomment>
        <translation>No se encontró la configuración del servidor para %1. Introduce el servidor y el puerto de tu proveedor.</translation>
    </message>
    <message id="emailSaveAttachmentAs">
        <source>Save as… %1</source>
        <extracomment>%1 = attachment name and size</extracomment>
        <translation>Guardar como… %1</translation>
    </message>
    <message id="emailSaveAttachmentTitle">
        <source>Choose a folder for the attachment</source>
        <translation>Elige una carpeta para el adjunto</translation>
    </message>
    <message id="emailAttachmentSaved">
        <source>Attachment saved to %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Adjunto guardado en %1</translation>
    </message>
    <message id="emailNoProgramForAttachment">
        <source>No program on this computer opens this type of file. Use “Save as…” to keep a copy.</source>
        <translation>Ningún programa de este equipo abre este tipo de archivo. Usa «Guardar como…» para conservar una copia.</translation>
    </message>
    <message id="emailOpenProgramTitle">
        <source>Open a program?</source>
        <translation>¿Abrir un programa?</translation>
    </message>
    <message id="emailOpenProgramBody">
        <source>“%1” is a file of the type %2, which runs as a program and can change this computer. It came with a mail from %3. Open it only if you expected this file from this sender.</source>
        <extracomment>%1 = file name, %2 = file type (its extension), %3 = sender</extracomment>
        <translation>«%1» es un archivo de tipo %2, que se ejecuta como un programa y puede modificar este equipo. Llegó con un correo de %3. Ábrelo solo si esperabas este archivo de este remitente.</translation>
    </message>
    <message id="emailOpenProgramAnyway">
        <source>Open anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message id="importSourceTitle">
        <source>Import emails</source>
        <translation>Importar correos</translation>
    </message>
    <message id="importSourceFiles">
        <source>Individual EML files</source>
        <translation>Archivos EML sueltos</translation>
    </message>
    <message id="importSourceFilesBody">
        <source>Choose one or more .eml files</source>
        <translation>Elige uno o varios archivos .eml</translation>
    </message>
    <message id="importSourceFolder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="importSourceFolderBody">
        <source>All .eml files in a folder and its subfolders</source>
        <translation>Todos los archivos .eml de una carpeta y sus subcarpetas</translation>
    </message>
    <message id="importSourceZip">
        <source>ZIP archive</source>
        <translation>Archivo ZIP</translation>
    </message>
    <message id="importSourceZipBody">
        <source>All .eml files inside a ZIP archive</source>
        <translation>Todos los archivos .eml de un archivo ZIP</translation>
    </message>
    <message id="importSourceMbox">
        <source>MBOX file</source>
        <translation>Archivo MBOX</translation>
    </message>
    <message id="importSourceMboxBody">
        <source>All messages in an .mbox file</source>
        <translation>Todos los mensajes de un archivo .mbox</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>La versión %1 está disponible.</translation>
    </message>
    <message id="updateInstallHint">
        <source>Download the installer and run it — your data is kept.</source>
        <translation>Descarga el instalador y ejecútalo; tus datos se conservan.</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="updateDownloadNow">
        <source>Download now</source>
        <translation>Descargar ahora</translation>
    </message>
    <message id="syncProgressLoading">
        <source>Loading messages...</source>
        <translation>Cargando mensajes...</translation>
    </message>
    <message id="syncProgressBatch">
        <source>Batch %1 / %2 ...</source>
        <extracomment>%1 = batch number, %2 = batches</extracomment>
        <translation>Lote %1 / %2 ...</translation>
    </message>
    <message id="syncProgressCount">
        <source>%1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message id="syncProgressCancelled">
        <source>Cancelled after %1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>Cancelado tras %1 / %2</translation>
    </message>
    <message id="accountsFailureCertificateChanged">
        <source>The server shows another certificate than the one you trusted for it. It may have been renewed, or someone may be intercepting the connection: trust the new one only if you can confirm its fingerprint. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>El servidor muestra un certificado distinto del que usted aceptó para él. Puede haberse renovado o alguien puede estar interceptando la conexión: confíe en el nuevo solo si puede confirmar su huella. Emitido por: %1. Huella SHA-256: %2</translation>
    </message>
    <message id="accountsTrustCertificate">
        <source>Trust this certificate</source>
        <extracomment>button</extracomment>
        <translation>Confiar en este certificado</translation>
    </message>
    <message id="accountsTrustCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>¿Confiar en este certificado?</translation>
    </message>
    <message id="accountsTrustCertificateBody">
        <source>Your system does not trust the certificate of %1. Trust it only if you know that this server uses a certificate of its own (a server at home or at work, for example) and the fingerprint below is the one its administrator gave you. Korvane will then accept exactly this certificate for %1, port %2, and refuse any other.</source>
        <extracomment>%1 = server name, %2 = port</extracomment>
        <translation>Su sistema no confía en el certificado de %1. Confíe en él solo si sabe que este servidor usa un certificado propio (por ejemplo, un servidor en casa o en el trabajo) y la huella de abajo es la que le dio su administrador. Korvane aceptará entonces exactamente este certificado para %1, puerto %2, y rechazará cualquier otro.</translation>
    </message>
    <message id="accountsTrustCertificateDetails">
        <source>Issued to: %1
Issued by: %2
Valid until: %3
SHA-256: %4</source>
        <extracomment>%1 = certificate subject, %2 = issuer, %3 = expiry date, %4 = SHA-256 fingerprint</extracomment>
        <translation>Emitido para: %1
Emitido por: %2
Válido hasta: %3
SHA-256: %4</translation>
    </message>
    <message id="folderPickerParent">
        <source>Parent folder</source>
        <translation>Carpeta superior</translation>
    </message>
    <message id="folderPickerHome">
        <source>Home folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message id="folderPickerLocation">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="folderPickerSubfolders">
        <source>Subfolders</source>
        <translation>Subcarpetas</translation>
    </message>
    <message id="folderPickerEmpty">
        <source>This folder has no subfolders. Choose it, or make a new one in it.</source>
        <translation>Esta carpeta no tiene subcarpetas. Elíjala o cree una nueva dentro.</translation>
    </message>
    <message id="folderPickerNewFolder">
        <source>New folder</source>
        <extracomment>button</extracomment>
        <translation>Nueva carpeta</translation>
    </message>
    <message id="folderPickerNewFolderName">
        <source>Name of the new folder</source>
        <translation>Nombre de la carpeta nueva</translation>
    </message>
    <message id="folderPickerCreate">
        <source>Create</source>
        <extracomment>button</extracomment>
        <translation>Crear</translation>
    </message>
    <message id="folderPickerChoose">
        <source>Choose this folder</source>
        <extracomment>button</extracomment>
        <translation>Elegir esta carpeta</translation>
    </message>
    <message id="folderPickerNameInvalid">
        <source>A folder name cannot be empty, "." or "..", nor contain / or \.</source>
        <translation>El nombre de una carpeta no puede estar vacío, ser "." o "..", ni contener / o \.</translation>
    </message>
    <message id="folderPickerNotFound">
        <source>There is no folder %1.</source>
        <extracomment>%1 = the typed path</extracomment>
        <translation>No existe la carpeta %1.</translation>
    </message>
    <message id="folderPickerExists">
        <source>%1 already exists here.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>%1 ya existe aquí.</translation>
    </message>
    <message id="folderPickerCreateFailed">
        <source>The folder %1 could not be created here. Check the name and your access rights.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>No se pudo crear aquí la carpeta %1. Compruebe el nombre y sus permisos.</translation>
    </message>
    <message id="syncStopping">
        <source>Stopping after the message being stored…</source>
        <extracomment>Shown after Cancel while the message being stored is finished</extracomment>
        <translation>Deteniendo tras el mensaje que se está guardando…</translation>
    </message>
    <message id="searchSortBy">
        <source>Sort by</source>
        <extracomment>Name of the box that chooses the order of search results, for screen readers</extracomment>
        <translation>Ordenar por</translation>
    </message>
    <message id="syncAnotherRunBusy">
        <source>%1 is being archived right now. Only one account can be archived at a time: wait until that run is finished, then start this one again.</source>
        <extracomment>%1 = e-mail address of the account being archived in another window</extracomment>
        <translation>%1 se está archivando en este momento. Solo se puede archivar una cuenta a la vez: espera a que termine y vuelve a iniciar esta.</translation>
    </message>
    <message id="syncKeptToArchiveAgain">
        <source>%1 emails stayed on the server: a file of theirs is missing from the archive. The next run downloads them again.</source>
        <extracomment>%1 = number of e-mails</extracomment>
        <translation>%1 correos se quedaron en el servidor: falta uno de sus archivos en el archivo. La próxima ejecución los descargará de nuevo.</translation>
    </message>
</context>
</TS>
