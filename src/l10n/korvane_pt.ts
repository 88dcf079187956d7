<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="accountsAccountType">
        <source>Account type</source>
        <translation>Tipo de conta</translation>
    </message>
    <message id="accountsAddLocalImportBody">
        <source>Create a local account only for EML imports without server access.</source>
        <translation>Crie uma conta local apenas para importações de EML, sem acesso ao servidor.</translation>
    </message>
    <message id="accountsAddLocalImportDialogBody">
        <source>This account is only used for local file imports. No server access or synchronization is required.</source>
        <translation>Esta conta é usada apenas para importar arquivos locais. Não é necessário acesso ao servidor nem sincronização.</translation>
    </message>
    <message id="accountsAddLocalImportTitle">
        <source>Add import account</source>
        <translation>Adicionar conta de importação</translation>
    </message>
    <message id="accountsAddRemoteBody">
        <source>Set up an IMAP, POP3, or OAuth account for server synchronization.</source>
        <translation>Configure uma conta IMAP, POP3 ou OAuth para sincronização com o servidor.</translation>
    </message>
    <message id="accountsAddRemoteTitle">
        <source>Add email account</source>
        <translation>Adicionar conta de e-mail</translation>
    </message>
    <message id="accountsAddTitle">
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message id="accountsAppPassword">
        <source>App password</source>
        <translation>Senha de app</translation>
    </message>
    <message id="accountsAppPasswordHint">
        <source>Use the app password from your provider</source>
        <translation>Use a senha de app do seu provedor</translation>
    </message>
    <message id="accountsAppleIdHint">
        <source>iCloud Mail requires an app-specific password. Create one on the Apple Account page under Sign-In and Security → App-Specific Passwords.</source>
        <translation>O iCloud Mail exige uma senha específica de app. Crie uma na página da Conta Apple, em Início de Sessão e Segurança → Senhas específicas de app.</translation>
    </message>
    <message id="accountsArchiveBefore">
        <source>Archive before</source>
        <translation>Arquivar antes de</translation>
    </message>
    <message id="accountsArchiveBeforeHelp">
        <source>Archive before this date</source>
        <translation>Arquivar e-mails anteriores a esta data</translation>
    </message>
    <message id="accountsArchiving">
        <source>Archiving</source>
        <translation>Arquivamento</translation>
    </message>
    <message id="accountsArchivingDescription">
        <source>Emails BEFORE this date are downloaded during synchronization.</source>
        <translation>Os e-mails ANTERIORES a esta data são baixados durante a sincronização.</translation>
    </message>
    <message id="accountsAuthLabel">
        <source>Auth: %1</source>
        <extracomment>%1 = method</extracomment>
        <translation>Autenticação: %1</translation>
    </message>
    <message id="accountsAutoDetect">
        <source>Auto-detect</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message id="accountsChangePassword">
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message id="accountsConnectionFailed">
        <source>✗ Connection failed</source>
        <translation>✗ Falha na conexão</translation>
    </message>
    <message id="accountsConnectionSuccess">
        <source>✓ Connection successful!</source>
        <translation>✓ Conexão bem-sucedida!</translation>
    </message>
    <message id="accountsDeleteBody">
        <source>Do you really want to delete the account "%1" (%2) and all archived emails?</source>
        <extracomment>%1 = name, %2 = email</extracomment>
        <translation>Deseja realmente excluir a conta "%1" (%2) e todos os e-mails arquivados?</translation>
    </message>
    <message id="accountsDeleteChoiceHint">
        <source>Choose whether to keep or delete the archived emails in the database.</source>
        <translation>Escolha se deseja manter ou excluir os e-mails arquivados no banco de dados.</translation>
    </message>
    <message id="accountsDeleteError">
        <source>Error while deleting: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erro ao excluir: %1</translation>
    </message>
    <message id="accountsDeleteKeepEmails">
        <source>Keep emails</source>
        <translation>Manter e-mails</translation>
    </message>
    <message id="accountsDeleteTitle">
        <source>Delete account?</source>
        <translation>Excluir conta?</translation>
    </message>
    <message id="accountsDeleteWithEmails">
        <source>Delete with emails</source>
        <translation>Excluir com e-mails</translation>
    </message>
    <message id="accountsDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = name</extracomment>
        <translation>"%1" excluída</translation>
    </message>
    <message id="accountsDiscoveringSettings">
        <source>Detecting settings...</source>
        <translation>Detectando configurações...</translation>
    </message>
    <message id="accountsDisplayName">
        <source>Display name</source>
        <translation>Nome de exibição</translation>
    </message>
    <message id="accountsDuplicateEmail">
        <source>An account with the address %1 already exists.</source>
        <extracomment>%1 = email</extracomment>
        <translation>Já existe uma conta com o endereço %1.</translation>
    </message>
    <message id="accountsEditTitle">
        <source>Edit account</source>
        <translation>Editar conta</translation>
    </message>
    <message id="accountsEmailAddress">
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message id="accountsEmptyBody">
        <source>Add an email account to get started.</source>
        <translation>Adicione uma conta de e-mail para começar.</translation>
    </message>
    <message id="accountsEmptyTitle">
        <source>No accounts yet</source>
        <translation>Nenhuma conta ainda</translation>
    </message>
    <message id="accountsEnterName">
        <source>Enter a name</source>
        <translation>Insira um nome</translation>
    </message>
    <message id="accountsEnterPassword">
        <source>Enter password</source>
        <translation>Insira a senha</translation>
    </message>
    <message id="accountsEnterPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="accountsEnterServer">
        <source>Enter server</source>
        <translation>Insira o servidor</translation>
    </message>
    <message id="accountsFolderFetchFailed">
        <source>Account saved, but folder retrieval failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Conta salva, mas não foi possível obter as pastas: %1</translation>
    </message>
    <message id="accountsGmailAppPasswordHint">
        <source>Gmail requires an App Password. First enable 2-factor authentication in your Google account, then create an App Password and use it here as the password.</source>
        <translation>O Gmail exige uma senha de app. Primeiro, ative a autenticação de dois fatores na sua Conta do Google, depois crie uma senha de app e use-a aqui como senha.</translation>
    </message>
    <message id="accountsImapServer">
        <source>IMAP server</source>
        <translation>Servidor IMAP</translation>
    </message>
    <message id="accountsImportCurrentFile">
        <source>Current: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Arquivo atual: %1</translation>
    </message>
    <message id="accountsImportEml">
        <source>Import EML</source>
        <translation>Importar EML</translation>
    </message>
    <message id="accountsImportError">
        <source>EML import failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Falha na importação de EML: %1</translation>
    </message>
    <message id="accountsImportInProgressBody">
        <source>The selected files are being imported into the "%1" folder.</source>
        <extracomment>%1 = folder called with "EML-Import"</extracomment>
        <translation>Os arquivos selecionados estão sendo importados para a pasta "%1".</translation>
    </message>
    <message id="accountsImportInProgressTitle">
        <source>EML import in progress</source>
        <translation>Importação de EML em andamento</translation>
    </message>
    <message id="accountsImportPickFiles">
        <source>Select EML files</source>
        <translation>Selecionar arquivos EML</translation>
    </message>
    <message id="accountsImportProgress">
        <source>Processed %1 of %2 files</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 de %2 arquivos processados</translation>
    </message>
    <message id="accountsImportSuccess">
        <source>Import finished: %1 imported, %2 skipped, %3 failed. Folder: %4.</source>
        <extracomment>%1 = imported, %2 = skipped, %3 = failed, %4 = folder called with "EML-Import"</extracomment>
        <translation>Importação concluída: %1 importados, %2 ignorados, %3 com falha. Pasta: %4.</translation>
    </message>
    <message id="accountsLastSync">
        <source>Last sync: %1</source>
        <extracomment>%1 = date</extracomment>
        <translation>Última sincronização: %1</translation>
    </message>
    <message id="accountsLoadError">
        <source>Error while loading: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erro ao carregar: %1</translation>
    </message>
    <message id="accountsLocalImportCreated">
        <source>Import account created</source>
        <translation>Conta de importação criada</translation>
    </message>
    <message id="accountsLocalImportDescription">
        <source>This account is used exclusively for the local import of EML files.</source>
        <translation>Esta conta é usada exclusivamente para a importação local de arquivos EML.</translation>
    </message>
    <message id="accountsLocalImportSubtitle">
        <source>Local email import only</source>
        <translation>Somente importação local de e-mails</translation>
    </message>
    <message id="accountsLogin">
        <source>Sign-in</source>
        <translation>Login</translation>
    </message>
    <message id="accountsManageFolders">
        <source>Manage folders</source>
        <translation>Gerenciar pastas</translation>
    </message>
    <message id="accountsMicrosoftAppPasswordHint">
        <source>Outlook.com, Hotmail, Live and MSN mailboxes no longer accept passwords for IMAP: they need a sign-in with Microsoft in the browser. Work or school mailboxes may still accept your organisation's password.</source>
        <translation>As caixas do Outlook.com, Hotmail, Live e MSN já não aceitam senhas para IMAP: exigem um início de sessão com a Microsoft no navegador. Caixas de trabalho ou escola podem ainda aceitar a senha da sua organização.</translation>
    </message>
    <message id="accountsMicrosoftOpenSecurity">
        <source>Open Microsoft Security page</source>
        <translation>Abrir página de segurança da Microsoft</translation>
    </message>
    <message id="accountsNewPassword">
        <source>New password (leave empty to keep unchanged)</source>
        <translation>Nova senha (deixe em branco para não alterar)</translation>
    </message>
    <message id="accountsNoArchiveDate">
        <source>No date set (all emails)</source>
        <translation>Nenhuma data definida (todos os e-mails)</translation>
    </message>
    <message id="accountsNotFound">
        <source>Account not found</source>
        <translation>Conta não encontrada</translation>
    </message>
    <message id="accountsOAuthProviderUnknown">
        <source>OAuth provider could not be detected.</source>
        <translation>Não foi possível detectar o provedor OAuth.</translation>
    </message>
    <message id="accountsOAuthRenewHint">
        <source>After a fresh install or after a longer time, OAuth2 tokens may need to be renewed.</source>
        <translation>Após uma nova instalação ou depois de muito tempo, pode ser necessário renovar os tokens OAuth2.</translation>
    </message>
    <message id="accountsPassword">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="accountsReauthenticateWith">
        <source>Sign in again with %1</source>
        <extracomment>%1 = provider called with "OAuth2"</extracomment>
        <translation>Entrar novamente com %1</translation>
    </message>
    <message id="accountsSaveAndSelectFolders">
        <source>Save &amp; select folders</source>
        <translation>Salvar e selecionar pastas</translation>
    </message>
    <message id="accountsSaveError">
        <source>Error while saving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erro ao salvar: %1</translation>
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
        <translation>Você pode iniciar o arquivamento novamente a qualquer momento pelo ícone de sincronização (🔄).</translation>
    </message>
    <message id="accountsTestConnection">
        <source>Test connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message id="accountsTestingConnection">
        <source>Testing connection...</source>
        <translation>Testando conexão...</translation>
    </message>
    <message id="accountsTitle">
        <source>Email accounts</source>
        <translation>Contas de e-mail</translation>
    </message>
    <message id="accountsUpdated">
        <source>Account updated</source>
        <translation>Conta atualizada</translation>
    </message>
    <message id="accountsUseSsl">
        <source>Use SSL/TLS</source>
        <translation>Usar SSL/TLS</translation>
    </message>
    <message id="accountsValidEmail">
        <source>Enter a valid email address</source>
        <translation>Insira um endereço de e-mail válido</translation>
    </message>
    <message id="accountsWaitingForBrowserLogin">
        <source>Waiting for sign-in in browser...</source>
        <translation>Aguardando login no navegador...</translation>
    </message>
    <message id="accountsYahooHint">
        <source>Yahoo Mail requires an app password for third-party apps.</source>
        <translation>O Yahoo Mail exige uma senha de app para apps de terceiros.</translation>
    </message>
    <message id="accountsYahooOpenSecurity">
        <source>Create App Password</source>
        <translation>Criar senha de app</translation>
    </message>
    <message id="accountsAddAction">
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message id="accountsPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="accountsGmailOpenAppPasswords">
        <source>Create App Password</source>
        <translation>Criar senha de app</translation>
    </message>
    <message id="appTitle">
        <source>Korvane</source>
        <translation>Korvane</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="commonErrorWithDetails">
        <source>Error: %1</source>
        <extracomment>%1 = details</extracomment>
        <translation>Erro: %1</translation>
    </message>
    <message id="commonLoading">
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message id="commonNext">
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message id="commonNoSubject">
        <source>(No subject)</source>
        <translation>(Sem assunto)</translation>
    </message>
    <message id="commonPleaseWait">
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message id="commonSave">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="commonClear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="emailAttachmentMatches">
        <source>Matches the search</source>
        <translation>Corresponde à pesquisa</translation>
    </message>
    <message id="emailAttachments">
        <source>Attachments (%1)</source>
        <extracomment>%1 = count</extracomment>
        <translation>Anexos (%1)</translation>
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
        <translation>Excluir "%1" permanentemente do arquivo de e-mails?</translation>
    </message>
    <message id="emailDeleteTitle">
        <source>Delete email?</source>
        <translation>Excluir e-mail?</translation>
    </message>
    <message id="emailDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = subject</extracomment>
        <translation>"%1" excluído</translation>
    </message>
    <message id="emailDetailTitle">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="emailFileNotFound">
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message id="emailFrom">
        <source>From</source>
        <translation>De</translation>
    </message>
    <message id="emailNoContent">
        <source>(No content)</source>
        <translation>(Sem conteúdo)</translation>
    </message>
    <message id="emailTo">
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message id="exportAccount">
        <source>Account</source>
        <translation>Conta</translation>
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
        <translation>Exporte os e-mails arquivados como arquivos .eml ou .mbox.</translation>
    </message>
    <message id="exportError">
        <source>Export failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message id="exportFolder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="exportNoAccounts">
        <source>No accounts available.</source>
        <translation>Nenhuma conta disponível.</translation>
    </message>
    <message id="exportPickFolder">
        <source>Choose destination folder for export</source>
        <translation>Escolha a pasta de destino da exportação</translation>
    </message>
    <message id="exportProgress">
        <source>%1 / %2 emails exported</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 e-mails exportados</translation>
    </message>
    <message id="exportSelectFolder">
        <source>Select folder to export</source>
        <translation>Selecionar pasta para exportar</translation>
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
        <translation>%1 e-mail(s) exportado(s) para:
%2</translation>
    </message>
    <message id="exportSkipped">
        <source>%1 email(s) could not be written and were skipped.</source>
        <extracomment>%1 = count of emails whose files could not be created; shown below the export success text</extracomment>
        <translation>Não foi possível gravar %1 e-mail(s); foram ignorados.</translation>
    </message>
    <message id="exportTitle">
        <source>Email export</source>
        <translation>Exportação de e-mails</translation>
    </message>
    <message id="folderSelectionArchiveBeforeBody">
        <source>All emails BEFORE this date will be downloaded and archived. Newer emails remain in the mailbox.</source>
        <translation>Todos os e-mails ANTERIORES a esta data serão baixados e arquivados. Os e-mails mais recentes permanecem na caixa de correio.</translation>
    </message>
    <message id="folderSelectionArchiveBeforeTitle">
        <source>Archive emails before:</source>
        <translation>Arquivar e-mails anteriores a:</translation>
    </message>
    <message id="folderSelectionBody">
        <source>Select the IMAP folders that should be archived:</source>
        <translation>Selecione as pastas IMAP que devem ser arquivadas:</translation>
    </message>
    <message id="folderSelectionEmpty">
        <source>No folders found.</source>
        <translation>Nenhuma pasta encontrada.</translation>
    </message>
    <message id="folderSelectionFolderStats">
        <source>%1 messages • %2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 mensagens • %2</translation>
    </message>
    <message id="folderSelectionRefresh">
        <source>Refresh folders from server</source>
        <translation>Atualizar pastas do servidor</translation>
    </message>
    <message id="folderSelectionRefreshError">
        <source>Could not load folders: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Não foi possível carregar as pastas: %1</translation>
    </message>
    <message id="folderSelectionRefreshSuccess">
        <source>%1 folders loaded from server</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 pastas carregadas do servidor</translation>
    </message>
    <message id="folderSelectionSave">
        <source>Save selection</source>
        <translation>Salvar seleção</translation>
    </message>
    <message id="folderSelectionSaved">
        <source>Settings saved</source>
        <translation>Configurações salvas</translation>
    </message>
    <message id="folderSelectionSelectAll">
        <source>Select all</source>
        <translation>Selecionar todas</translation>
    </message>
    <message id="folderSelectionSelectNone">
        <source>Select none</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message id="folderSelectionTitle">
        <source>Select folders</source>
        <translation>Selecionar pastas</translation>
    </message>
    <message id="importPause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="importResume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="mailboxAddAccountFirst">
        <source>Add an account and synchronize first.</source>
        <translation>Primeiro, adicione uma conta e sincronize.</translation>
    </message>
    <message id="mailboxChooseFolder">
        <source>Choose a folder</source>
        <translation>Escolha uma pasta</translation>
    </message>
    <message id="mailboxDeleteSelectedBody">
        <source>%1 selected email(s) will be permanently deleted from this folder.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Os e-mails selecionados (%1) serão excluídos permanentemente desta pasta.</translation>
    </message>
    <message id="mailboxDeleteSelectedTitle">
        <source>Delete selected emails?</source>
        <translation>Excluir e-mails selecionados?</translation>
    </message>
    <message id="mailboxDeletedSelected">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mail(s) excluído(s).</translation>
    </message>
    <message id="mailboxDeselectAll">
        <source>Clear selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message id="mailboxEmailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails</translation>
    </message>
    <message id="mailboxNoEmails">
        <source>No emails</source>
        <translation>Nenhum e-mail</translation>
    </message>
    <message id="mailboxNoEmailsInFolder">
        <source>No emails in this folder</source>
        <translation>Nenhum e-mail nesta pasta</translation>
    </message>
    <message id="mailboxNoFoldersSyncFirst">
        <source>No folders, please synchronize first</source>
        <translation>Nenhuma pasta, sincronize primeiro</translation>
    </message>
    <message id="mailboxSelectAll">
        <source>Select all</source>
        <translation>Selecionar todos</translation>
    </message>
    <message id="mailboxSelectEmails">
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message id="mailboxSelectedCount">
        <source>%1 of %2 emails selected</source>
        <extracomment>%1 = selected, %2 = total</extracomment>
        <translation>%1 de %2 e-mails selecionados</translation>
    </message>
    <message id="mailboxDeleteSelected">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="mailboxAccount">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="mailboxFolder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="navigationAccounts">
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message id="navigationMailbox">
        <source>Mailbox</source>
        <translation>Caixa de correio</translation>
    </message>
    <message id="navigationSearch">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="navigationShowOnboarding">
        <source>Show introduction</source>
        <translation>Mostrar introdução</translation>
    </message>
    <message id="navigationSettings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="onboardingAutoBackupBody">
        <source>Choose a location that is automatically backed up, for example a cloud folder (iCloud, Dropbox, OneDrive) or a NAS drive.</source>
        <translation>Escolha um local com backup automático, por exemplo, uma pasta na nuvem (iCloud, Dropbox, OneDrive) ou uma unidade NAS.</translation>
    </message>
    <message id="onboardingAutoBackupTitle">
        <source>Automatically backed up</source>
        <translation>Backup automático</translation>
    </message>
    <message id="onboardingChooseStorageAction">
        <source>Choose storage location</source>
        <translation>Escolher local de armazenamento</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsBody">
        <source>Two things are stored at the selected location:
• An SQLite database with all email contents
• An "attachments" folder with file attachments</source>
        <translation>Duas coisas são armazenadas no local selecionado:
• Um banco de dados SQLite com todo o conteúdo dos e-mails
• Uma pasta "attachments" com os anexos</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsTitle">
        <source>Database &amp; attachments</source>
        <translation>Banco de dados e anexos</translation>
    </message>
    <message id="onboardingDefaultStorageHint">
        <source>The default storage location is in the Documents folder.</source>
        <translation>O local de armazenamento padrão fica na pasta Documentos.</translation>
    </message>
    <message id="onboardingDoneBody">
        <source>You can change the storage location at any time in Settings.</source>
        <translation>Você pode alterar o local de armazenamento a qualquer momento nas Configurações.</translation>
    </message>
    <message id="onboardingDoneTitle">
        <source>Done!</source>
        <translation>Pronto!</translation>
    </message>
    <message id="onboardingKeepTogetherBody">
        <source>The database and attachments folder can be moved, but they must always remain in the same folder so everything continues to work correctly.</source>
        <translation>O banco de dados e a pasta de anexos podem ser movidos, mas devem sempre permanecer na mesma pasta para que tudo continue funcionando corretamente.</translation>
    </message>
    <message id="onboardingKeepTogetherTitle">
        <source>Always together</source>
        <translation>Sempre juntos</translation>
    </message>
    <message id="onboardingPickStorageBody">
        <source>Now choose the folder in which your email archive will be stored.</source>
        <translation>Agora escolha a pasta em que seu arquivo de e-mails será armazenado.</translation>
    </message>
    <message id="onboardingPickStorageTitle">
        <source>Choose storage location</source>
        <translation>Escolher local de armazenamento</translation>
    </message>
    <message id="onboardingStorageTitle">
        <source>The right storage location</source>
        <translation>O local de armazenamento certo</translation>
    </message>
    <message id="onboardingTip">
        <source>Tip: Do not choose an internal app folder, because you will not have easy access to backups there.</source>
        <translation>Dica: não escolha uma pasta interna do app, pois lá você não terá acesso fácil aos backups.</translation>
    </message>
    <message id="onboardingUseDefaultStorageAction">
        <source>Use default storage location</source>
        <translation>Usar local de armazenamento padrão</translation>
    </message>
    <message id="onboardingWelcomeBody">
        <source>Korvane stores your emails permanently and searchable on your own storage, independent of your email provider.

In the next step, you will choose the storage location. Please read the following notes carefully.</source>
        <translation>O Korvane guarda seus e-mails de forma permanente e pesquisável no seu próprio armazenamento, independentemente do seu provedor de e-mail.

Na próxima etapa, você escolherá o local de armazenamento. Leia com atenção as informações a seguir.</translation>
    </message>
    <message id="onboardingWelcomeTitle">
        <source>Welcome to Korvane</source>
        <translation>Boas-vindas ao Korvane</translation>
    </message>
    <message id="recoveryChooseNewStorageDialog">
        <source>Choose new storage location</source>
        <translation>Escolher novo local de armazenamento</translation>
    </message>
    <message id="recoveryCreateNewArchive">
        <source>Create new archive</source>
        <translation>Criar novo arquivo de e-mails</translation>
    </message>
    <message id="recoveryExternalDriveHint">
        <source>Is the database on an external drive?
Make sure it is connected and select the folder again.</source>
        <translation>O banco de dados está em uma unidade externa?
Verifique se ela está conectada e selecione a pasta novamente.</translation>
    </message>
    <message id="recoveryOpenFailedBody">
        <source>The folder exists, but the archive in it cannot be opened:</source>
        <translation>A pasta existe, mas o arquivo de e-mails nela não pode ser aberto:</translation>
    </message>
    <message id="recoveryOpenFailedHint">
        <source>The database file may be damaged or may not be a Korvane archive. Select another folder or create a new archive; the file is left as it is.</source>
        <translation>O arquivo do banco de dados pode estar danificado ou não ser um arquivo de e-mails do Korvane. Selecione outra pasta ou crie um novo arquivo de e-mails; o arquivo permanece inalterado.</translation>
    </message>
    <message id="recoveryOpenFailedTitle">
        <source>Archive cannot be opened</source>
        <translation>Não é possível abrir o arquivo de e-mails</translation>
    </message>
    <message id="recoveryRetry">
        <source>Check again</source>
        <translation>Verificar novamente</translation>
    </message>
    <message id="recoverySavedPathUnavailable">
        <source>The saved path is no longer accessible:</source>
        <translation>O caminho salvo não está mais acessível:</translation>
    </message>
    <message id="recoverySelectExistingDatabase">
        <source>Select existing database</source>
        <translation>Selecionar banco de dados existente</translation>
    </message>
    <message id="recoverySelectExistingDatabaseDialog">
        <source>Select folder with existing database</source>
        <translation>Selecione a pasta com o banco de dados existente</translation>
    </message>
    <message id="recoveryTechnicalDetails">
        <source>Technical details</source>
        <translation>Detalhes técnicos</translation>
    </message>
    <message id="recoveryTitle">
        <source>Database not found</source>
        <translation>Banco de dados não encontrado</translation>
    </message>
    <message id="searchAllAccounts">
        <source>All accounts</source>
        <translation>Todas as contas</translation>
    </message>
    <message id="searchArchiveBody">
        <source>Search by subject, sender, or content</source>
        <translation>Pesquise por assunto, remetente ou conteúdo</translation>
    </message>
    <message id="searchArchiveTitle">
        <source>Search your archive</source>
        <translation>Pesquise no seu arquivo de e-mails</translation>
    </message>
    <message id="searchFilterApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="searchFilterClearAll">
        <source>Clear filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message id="searchFilterFrom">
        <source>From date</source>
        <translation>A partir da data</translation>
    </message>
    <message id="searchFilterFromDay">
        <source>From %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>A partir de %1</translation>
    </message>
    <message id="searchFilterHasAttachment">
        <source>Has attachment</source>
        <translation>Com anexo</translation>
    </message>
    <message id="searchFilterPlace">
        <source>Account or folder</source>
        <translation>Conta ou pasta</translation>
    </message>
    <message id="searchFilterRemove">
        <source>Remove filter: %1</source>
        <extracomment>%1 = the filter, e.g. "From 1.1.2023"</extracomment>
        <translation>Remover filtro: %1</translation>
    </message>
    <message id="searchFilterSender">
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message id="searchFilterSenderHint">
        <source>Address or name of the sender</source>
        <translation>Endereço ou nome do remetente</translation>
    </message>
    <message id="searchFilterTo">
        <source>To date</source>
        <translation>Até a data</translation>
    </message>
    <message id="searchFilterToDay">
        <source>To %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>Até %1</translation>
    </message>
    <message id="searchFoundIn">
        <source>in %1</source>
        <extracomment>%1 = the attachment's file name</extracomment>
        <translation>em %1</translation>
    </message>
    <message id="searchHint">
        <source>Search emails...</source>
        <translation>Pesquisar e-mails...</translation>
    </message>
    <message id="searchNoResults">
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message id="searchResultsCount">
        <source>%1 result%2</source>
        <extracomment>%1 = count, %2 = suffix</extracomment>
        <translation>%1 resultado%2</translation>
    </message>
    <message id="searchSortDateAsc">
        <source>Date (oldest first)</source>
        <translation>Data (mais antigos primeiro)</translation>
    </message>
    <message id="searchSortDateDesc">
        <source>Date (newest first)</source>
        <translation>Data (mais recentes primeiro)</translation>
    </message>
    <message id="searchSortRelevance">
        <source>Relevance</source>
        <translation>Relevância</translation>
    </message>
    <message id="searchSortSender">
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message id="searchSortSubject">
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message id="settingsAbout">
        <source>About Korvane</source>
        <translation>Sobre o Korvane</translation>
    </message>
    <message id="settingsAboutDescription">
        <source>Archives emails locally in an SQLite database with full-text search. Supports retention obligations and reduces mailbox load.</source>
        <translation>Arquiva e-mails localmente em um banco de dados SQLite com pesquisa de texto completo. Ajuda a cumprir obrigações de retenção e reduz a carga da caixa de correio.</translation>
    </message>
    <message id="settingsAccountEmails">
        <source>%1: %2 emails</source>
        <extracomment>%1 = name, %2 = count</extracomment>
        <translation>%1: %2 e-mails</translation>
    </message>
    <message id="settingsAccountsCount">
        <source>Accounts: %1</source>
        <extracomment>%1 = count</extracomment>
        <translation>Contas: %1</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message id="settingsAttachmentIndexing">
        <source>Search inside attachments</source>
        <translation>Pesquisar dentro dos anexos</translation>
    </message>
    <message id="settingsAttachmentIndexingDescription">
        <source>Reads the text of PDF, Word, Excel, PowerPoint, OpenDocument, RTF and text files and of attached emails in the background. Turn off to pause; it continues where it stopped.</source>
        <translation>Lê em segundo plano o texto de arquivos PDF, Word, Excel, PowerPoint, OpenDocument, RTF e de texto e dos e-mails anexados. Desative para pausar; continua de onde parou.</translation>
    </message>
    <message id="settingsAttachmentsIndexed">
        <source>Attachments indexed: %1 of %2</source>
        <extracomment>%1 = attachments read, %2 = all attachments</extracomment>
        <translation>Anexos indexados: %1 de %2</translation>
    </message>
    <message id="settingsAutoTrashTimer">
        <source>Auto trash timer</source>
        <translation>Envio automático para a Lixeira</translation>
    </message>
    <message id="settingsAutoTrashTimerDescription">
        <source>Automatically move to trash after each batch after 10 seconds and continue.</source>
        <translation>Após cada lote, move automaticamente os e-mails para a Lixeira depois de 10 segundos e continua.</translation>
    </message>
    <message id="settingsBatchSize">
        <source>Fetch size per batch</source>
        <translation>E-mails baixados por lote</translation>
    </message>
    <message id="settingsChangeStorage">
        <source>Change storage location</source>
        <translation>Alterar local de armazenamento</translation>
    </message>
    <message id="settingsConnectionHint">
        <source>A stable internet connection is recommended for retrieval. Retrieving and deleting in smaller batches (1,000) is safer and uses less memory.</source>
        <translation>Recomenda-se uma conexão de internet estável para o download. Baixar e excluir em lotes menores (1.000) é mais seguro e usa menos memória.</translation>
    </message>
    <message id="settingsContactSupport">
        <source>Contact support</source>
        <translation>Contatar o suporte</translation>
    </message>
    <message id="settingsDatabaseUnavailable">
        <source>Database not available</source>
        <translation>Banco de dados indisponível</translation>
    </message>
    <message id="settingsDeletePermanentlyAction">
        <source>Delete permanently</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message id="settingsDeletePermanentlyBody">
        <source>%1 email(s) older than %2 years will be deleted permanently.

Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <extracomment>%1 = count, %2 = years</extracomment>
        <translation>Os e-mails com mais de %2 anos (%1) serão excluídos permanentemente.

Observe as obrigações de retenção aplicáveis. Em caso de dúvida, consulte seu contador ou advogado.</translation>
    </message>
    <message id="settingsDeletePermanentlyTitle">
        <source>Delete emails permanently?</source>
        <translation>Excluir e-mails permanentemente?</translation>
    </message>
    <message id="settingsDeletedEmails">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mail(s) excluído(s).</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsNoEmailsInRange">
        <source>No emails found in this period.</source>
        <translation>Nenhum e-mail encontrado neste período.</translation>
    </message>
    <message id="settingsOlderThanYears">
        <source>Older than %1 years</source>
        <extracomment>%1 = years</extracomment>
        <translation>Com mais de %1 anos</translation>
    </message>
    <message id="settingsPickStorageDialog">
        <source>Choose the storage location for your email archive</source>
        <translation>Escolha o local de armazenamento do seu arquivo de e-mails</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message id="settingsRetention">
        <source>Data cleanup</source>
        <translation>Limpeza de dados</translation>
    </message>
    <message id="settingsRetentionLegalHint">
        <source>Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <translation>Observe as obrigações de retenção aplicáveis. Em caso de dúvida, consulte seu contador ou advogado.</translation>
    </message>
    <message id="settingsStorage">
        <source>Storage location</source>
        <translation>Local de armazenamento</translation>
    </message>
    <message id="settingsStorageDescription">
        <source>The database and attachments are stored here. Choose a network or cloud folder for access across locations.</source>
        <translation>O banco de dados e os anexos são armazenados aqui. Escolha uma pasta de rede ou na nuvem para acessá-los de diferentes locais.</translation>
    </message>
    <message id="settingsStorageNotSet">
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message id="settingsStorageStats">
        <source>Storage statistics</source>
        <translation>Estatísticas de armazenamento</translation>
    </message>
    <message id="settingsTerms">
        <source>Terms of use (EULA)</source>
        <translation>Termos de uso (EULA)</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="settingsVersion">
        <source>Version %1</source>
        <extracomment>%1 = version called with "1.0.7"</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message id="settingsArchiving">
        <source>Archiving</source>
        <translation>Arquivamento</translation>
    </message>
    <message id="settingsLanguageSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="storageMigrationBody">
        <source>Would you like to copy the database and attachments folder to the new location?</source>
        <translation>Deseja copiar o banco de dados e a pasta de anexos para o novo local?</translation>
    </message>
    <message id="storageMigrationCopy">
        <source>Copy &amp; Move</source>
        <translation>Copiar e mover</translation>
    </message>
    <message id="storageMigrationError">
        <source>Error copying files: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erro ao copiar arquivos: %1</translation>
    </message>
    <message id="storageMigrationPathOnly">
        <source>Change path only</source>
        <translation>Alterar apenas o caminho</translation>
    </message>
    <message id="storageMigrationProgress">
        <source>Copying data…</source>
        <translation>Copiando dados…</translation>
    </message>
    <message id="storageMigrationProgressDetail">
        <source>Copying: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>Copiando: %1</translation>
    </message>
    <message id="storageMigrationSuccess">
        <source>%1 files copied successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 arquivos copiados com sucesso.</translation>
    </message>
    <message id="storageMigrationTitle">
        <source>Move data?</source>
        <translation>Mover dados?</translation>
    </message>
    <message id="syncArchivedDone">
        <source>%1 emails archived successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails arquivados com sucesso.</translation>
    </message>
    <message id="syncBatchCompleted">
        <source>Batch %1 / %2 completed</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Lote %1 / %2 concluído</translation>
    </message>
    <message id="syncBatchDownloadInfo">
        <source>Emails will be downloaded in batches of %1.
No progress is lost if the process is interrupted.</source>
        <extracomment>%1 = batchSize</extracomment>
        <translation>Os e-mails serão baixados em lotes de %1.
Nenhum progresso é perdido se o processo for interrompido.</translation>
    </message>
    <message id="syncBatchLoadedSummary">
        <source>%1 emails from "%2" loaded.
Total: %3 / %4 archived.</source>
        <extracomment>%1 = count, %2 = folder, %3 = archived, %4 = total</extracomment>
        <translation>%1 e-mails de "%2" carregados.
Total: %3 / %4 arquivados.</translation>
    </message>
    <message id="syncBatchProgress">
        <source>Batch %1 / %2</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>Lote %1 / %2</translation>
    </message>
    <message id="syncCancelArchiveCountdown">
        <source>Cancel archiving (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Cancelar arquivamento (%1)</translation>
    </message>
    <message id="syncConnectionError">
        <source>Connection error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erro de conexão: %1</translation>
    </message>
    <message id="syncCountCappedInfo">
        <source>More than 10,000 emails found. All %1 emails will be downloaded and archived automatically in batches.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Mais de 10.000 e-mails encontrados. Todos os %1 e-mails serão baixados e arquivados automaticamente em lotes.</translation>
    </message>
    <message id="syncCountingMessages">
        <source>Counting messages in %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Contando mensagens em %1...</translation>
    </message>
    <message id="syncDialogTitle">
        <source>Archiving - %1</source>
        <extracomment>%1 = account</extracomment>
        <translation>Arquivamento - %1</translation>
    </message>
    <message id="syncDownloadAction">
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message id="syncDownloadError">
        <source>Download error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erro no download: %1</translation>
    </message>
    <message id="syncDownloadingProgress">
        <source>%1 / %2 messages...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 mensagens...</translation>
    </message>
    <message id="syncFoundSummary">
        <source>A total of %1 emails were found.
Should they be downloaded and archived now?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Foram encontrados %1 e-mails no total.
Deseja baixá-los e arquivá-los agora?</translation>
    </message>
    <message id="syncKeep">
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message id="syncKeepAndContinue">
        <source>Keep &amp; continue</source>
        <translation>Manter e continuar</translation>
    </message>
    <message id="syncLoadingFolder">
        <source>Loading %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Carregando %1...</translation>
    </message>
    <message id="syncLoadingMoreFromFolder">
        <source>Loading more emails from %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Carregando mais e-mails de %1...</translation>
    </message>
    <message id="syncMailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails</translation>
    </message>
    <message id="syncMoveBatchToTrashQuestion">
        <source>Should the %1 emails just downloaded now be moved to the trash on the server?</source>
        <extracomment>%1 = count</extracomment>
        <translation>Mover para a Lixeira do servidor os %1 e-mails que acabaram de ser baixados?</translation>
    </message>
    <message id="syncMoveError">
        <source>Error while moving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>Erro ao mover: %1</translation>
    </message>
    <message id="syncMovingFolderToTrash">
        <source>Moving %1 to trash...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>Movendo %1 para a Lixeira...</translation>
    </message>
    <message id="syncNextBatchAfterTrash">
        <source>After that, the next batch will be downloaded.</source>
        <translation>Em seguida, o próximo lote será baixado.</translation>
    </message>
    <message id="syncNoCredentials">
        <source>No password/token stored. Please edit the account and save the credentials.</source>
        <translation>Nenhuma senha/token armazenado. Edite a conta e salve as credenciais.</translation>
    </message>
    <message id="syncNoFoldersSelected">
        <source>No folders selected for synchronization.
Please select folders to archive first.</source>
        <translation>Nenhuma pasta selecionada para sincronização.
Primeiro, selecione as pastas a serem arquivadas.</translation>
    </message>
    <message id="syncOverallProgress">
        <source>Total: %1 / %2 archived, %3 moved to trash.</source>
        <extracomment>%1 = archived, %2 = total, %3 = trashed</extracomment>
        <translation>Total: %1 / %2 arquivados, %3 movidos para a Lixeira.</translation>
    </message>
    <message id="syncResumeHint">
        <source>Progress is saved after each batch. Archiving can continue after an interruption.</source>
        <translation>O progresso é salvo após cada lote. O arquivamento pode continuar após uma interrupção.</translation>
    </message>
    <message id="syncTrashAndContinue">
        <source>Trash &amp; continue</source>
        <translation>Mover para a Lixeira e continuar</translation>
    </message>
    <message id="syncTrashAndContinueCountdown">
        <source>Trash &amp; continue (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Mover para a Lixeira e continuar (%1)</translation>
    </message>
    <message id="syncTrashAndDone">
        <source>Trash &amp; finish</source>
        <translation>Mover para a Lixeira e concluir</translation>
    </message>
    <message id="syncTrashDoneCountdown">
        <source>Moved to trash. Next batch starts in %1 s ...</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>Movidos para a Lixeira. O próximo lote começa em %1 s ...</translation>
    </message>
    <message id="syncTrashMovedDone">
        <source>%1 emails moved to the trash!</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 e-mails movidos para a Lixeira!</translation>
    </message>
    <message id="syncTrashMovedSoFar">
        <source>So far, %1 emails have been moved to the trash.</source>
        <extracomment>%1 = count</extracomment>
        <translation>Até agora, %1 e-mails foram movidos para a Lixeira.</translation>
    </message>
    <message id="syncTrashProgress">
        <source>%1 / %2 to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 para a Lixeira...</translation>
    </message>
    <message id="syncTrashProgressLabel">
        <source>%1 / %2 moving to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>Movendo para a Lixeira: %1 / %2...</translation>
    </message>
    <message id="syncTrashRestoreHint">
        <source>The emails are now in the trash and can be restored there if needed.</source>
        <translation>Os e-mails agora estão na Lixeira e podem ser restaurados de lá, se necessário.</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Iniciar sessão com %1</translation>
    </message>
    <message id="accountsSignInWaiting">
        <source>Waiting for the sign-in in your browser…</source>
        <translation>A aguardar o início de sessão no navegador…</translation>
    </message>
    <message id="accountsReauthenticated">
        <source>Signed in again. The new sign-in is stored.</source>
        <translation>Sessão iniciada novamente. O novo início de sessão foi guardado.</translation>
    </message>
    <message id="oauthBrowserDone">
        <source>Korvane has received your sign-in. You can close this tab and return to Korvane.</source>
        <translation>O Korvane recebeu o seu início de sessão. Pode fechar este separador e voltar ao Korvane.</translation>
    </message>
    <message id="oauthCancelled">
        <source>The sign-in was cancelled. Nothing was stored.</source>
        <translation>O início de sessão foi cancelado. Nada foi guardado.</translation>
    </message>
    <message id="oauthTimedOut">
        <source>The browser did not return from the sign-in within 5 minutes. Nothing was stored; please try again.</source>
        <translation>O navegador não regressou do início de sessão em 5 minutos. Nada foi guardado; tente novamente.</translation>
    </message>
    <message id="oauthDenied">
        <source>The sign-in was declined: %1. Nothing was stored.</source>
        <extracomment>%1 = reason given by the provider</extracomment>
        <translation>O início de sessão foi recusado: %1. Nada foi guardado.</translation>
    </message>
    <message id="oauthFailed">
        <source>The sign-in failed: %1. Nothing was stored.</source>
        <extracomment>%1 = error</extracomment>
        <translation>O início de sessão falhou: %1. Nada foi guardado.</translation>
    </message>
    <message id="oauthWrongAccount">
        <source>In the browser you signed in as %1, not with this address. Nothing was stored; please sign in with the account of this address.</source>
        <extracomment>%1 = the account the browser signed in</extracomment>
        <translation>No navegador iniciou sessão como %1 e não com este endereço. Nada foi guardado; inicie sessão com a conta deste endereço.</translation>
    </message>
    <message id="oauthSignInAgain">
        <source>The sign-in of %1 is no longer valid. Open the account and choose “Sign in again with OAuth2”.</source>
        <extracomment>%1 = email</extracomment>
        <translation>O início de sessão de %1 já não é válido. Abra a conta e escolha “Iniciar sessão novamente com OAuth2”.</translation>
    </message>
    <message id="oauthProviderUnreachable">
        <source>The sign-in server for %1 cannot be reached right now (%2). You stay signed in; please try again later.</source>
        <extracomment>%1 = email, %2 = error</extracomment>
        <translation>O servidor de início de sessão de %1 não está acessível neste momento (%2). A sessão mantém-se; tente novamente mais tarde.</translation>
    </message>
    <message id="syncFolderSkipped">
        <source>could not be opened, skipped</source>
        <translation>não foi possível abrir, ignorada</translation>
    </message>
    <message id="storageFilesNotRemoved">
        <source>%1 attachment files of deleted emails could not be removed, e.g. %2</source>
        <extracomment>%1 = count, %2 = path of the first</extracomment>
        <translation>Não foi possível remover %1 ficheiros anexos de e-mails eliminados, p. ex. %2</translation>
    </message>
    <message id="syncEndedEarlySummary">
        <source>Stopped. %1 emails archived, %2 moved to the trash. The next run continues where this one stopped.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>Parado. %1 e-mails arquivados, %2 movidos para o lixo. A próxima execução continua onde esta parou.</translation>
    </message>
    <message id="syncDoneArchivedAndTrashed">
        <source>%1 emails archived successfully, %2 of them moved to the trash.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>%1 e-mails arquivados com sucesso, %2 deles movidos para o lixo.</translation>
    </message>
    <message id="accountsImportPickFolder">
        <source>Choose a folder of EML files</source>
        <translation>Escolher uma pasta de ficheiros EML</translation>
    </message>
    <message id="accountsImportPickZip">
        <source>Choose ZIP archive</source>
        <translation>Escolher arquivo ZIP</translation>
    </message>
    <message id="accountsImportPickMbox">
        <source>Choose MBOX file</source>
        <translation>Escolher ficheiro MBOX</translation>
    </message>
    <message id="accountsFailureCredentials">
        <source>The server does not accept this user name and password.</source>
        <translation>O servidor não aceita este nome de utilizador e esta palavra-passe.</translation>
    </message>
    <message id="accountsFailureUnreachable">
        <source>The server cannot be reached. Check the server name and port.</source>
        <translation>Não é possível contactar o servidor. Verifique o nome do servidor e a porta.</translation>
    </message>
    <message id="accountsFailureNoTls">
        <source>The server does not speak SSL/TLS on this port. Check the port or turn SSL/TLS off for a port with STARTTLS.</source>
        <translation>O servidor não usa SSL/TLS nesta porta. Verifique a porta ou desative SSL/TLS para uma porta com STARTTLS.</translation>
    </message>
    <message id="accountsFailureTimedOut">
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message id="accountsFailureCertificate">
        <source>The server's certificate is not trusted. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>O certificado do servidor não é de confiança. Emitido por: %1. Impressão digital SHA-256: %2</translation>
    </message>
    <message id="accountsFailureOther">
        <source>The server ended the connection unexpectedly. The log names the details.</source>
        <translation>O servidor terminou a ligação inesperadamente. O registo indica os detalhes.</translation>
    </message>
    <message id="accountsUserName">
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message id="accountsUserNameHint">
        <source>Only if the server's login differs from the email address</source>
        <translation>Apenas se o início de sessão no servidor for diferente do endereço de e-mail</translation>
    </message>
    <message id="accountsAutoDetectNothing">
        <source>No server settings found for %1. Please enter the server and port of your provider.</source>
        <extracomment>%1 = domain of the address</extracomment>
        <translation>Não foram encontradas definições de servidor para %1. Introduza o servidor e a porta do seu fornecedor.</translation>
    </message>
    <message id="emailSaveAttachmentAs">
        <source>Save as… %1</source>
        <extracomment>%1 = attachment name and size</extracomment>
        <translation>Guardar como… %1</translation>
    </message>
    <message id="emailSaveAttachmentTitle">
        <source>Choose a folder for the attachment</source>
        <translation>Escolha uma pasta para o anexo</translation>
    </message>
    <message id="emailAttachmentSaved">
        <source>Attachment saved to %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>Anexo guardado em %1</translation>
    </message>
    <message id="emailNoProgramForAttachment">
        <source>No program on this computer opens this type of file. Use “Save as…” to keep a copy.</source>
        <translation>Nenhum programa neste computador abre este tipo de ficheiro. Use «Guardar como…» para guardar uma cópia.</translation>
    </message>
    <message id="emailOpenProgramTitle">
        <source>Open a program?</source>
        <translation>Abrir um programa?</translation>
    </message>
    <message id="emailOpenProgramBody">
        <source>“%1” is a file of the type %2, which runs as a program and can change this computer. It came with a mail from %3. Open it only if you expected this file from this sender.</source>
        <extracomment>%1 = file name, %2 = file type (its extension), %3 = sender</extracomment>
        <translation>«%1» é um ficheiro do tipo %2, que é executado como um programa e pode alterar este computador. Chegou com um e-mail de %3. Abra-o apenas se esperava este ficheiro deste remetente.</translation>
    </message>
    <message id="emailOpenProgramAnyway">
        <source>Open anyway</source>
        <translation>Abrir mesmo assim</translation>
    </message>
    <message id="importSourceTitle">
        <source>Import emails</source>
        <translation>Importar e-mails</translation>
    </message>
    <message id="importSourceFiles">
        <source>Individual EML files</source>
        <translation>Ficheiros EML individuais</translation>
    </message>
    <message id="importSourceFilesBody">
        <source>Choose one or more .eml files</source>
        <translation>Escolha um ou mais ficheiros .eml</translation>
    </message>
    <message id="importSourceFolder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="importSourceFolderBody">
        <source>All .eml files in a folder and its subfolders</source>
        <translation>Todos os ficheiros .eml de uma pasta e das suas subpastas</translation>
    </message>
    <message id="importSourceZip">
        <source>ZIP archive</source>
        <translation>Arquivo ZIP</translation>
    </message>
    <message id="importSourceZipBody">
        <source>All .eml files inside a ZIP archive</source>
        <translation>Todos os ficheiros .eml de um arquivo ZIP</translation>
    </message>
    <message id="importSourceMbox">
        <source>MBOX file</source>
        <translation>Ficheiro MBOX</translation>
    </message>
    <message id="importSourceMboxBody">
        <source>All messages in an .mbox file</source>
        <translation>Todas as mensagens de um ficheiro .mbox</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>A versão %1 está disponível.</translation>
    </message>
    <message id="updateInstallHint">
        <source>Download the installer and run it — your data is kept.</source>
        <translation>Transfira o instalador e execute-o — os seus dados são mantidos.</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="updateDownloadNow">
        <source>Download now</source>
        <translation>Transferir agora</translation>
    </message>
    <message id="syncProgressLoading">
        <source>Loading messages...</source>
        <translation>A carregar mensagens...</translation>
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
        <translation>Cancelado após %1 / %2</translation>
    </message>
    <message id="accountsFailureCertificateChanged">
        <source>The server shows another certificate than the one you trusted for it. It may have been renewed, or someone may be intercepting the connection: trust the new one only if you can confirm its fingerprint. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>O servidor apresenta um certificado diferente daquele em que você confiou para ele. Pode ter sido renovado, ou alguém pode estar interceptando a conexão: confie no novo somente se puder confirmar a sua impressão digital. Emitido por: %1. Impressão digital SHA-256: %2</translation>
    </message>
    <message id="accountsTrustCertificate">
        <source>Trust this certificate</source>
        <extracomment>button</extracomment>
        <translation>Confiar neste certificado</translation>
    </message>
    <message id="accountsTrustCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Confiar neste certificado?</translation>
    </message>
    <message id="accountsTrustCertificateBody">
        <source>Your system does not trust the certificate of %1. Trust it only if you know that this server uses a certificate of its own (a server at home or at work, for example) and the fingerprint below is the one its administrator gave you. Korvane will then accept exactly this certificate for %1, port %2, and refuse any other.</source>
        <extracomment>%1 = server name, %2 = port</extracomment>
        <translation>O seu sistema não confia no certificado de %1. Confie nele somente se souber que este servidor usa um certificado próprio (um servidor em casa ou no trabalho, por exemplo) e que a impressão digital abaixo é a que o administrador lhe deu. O Korvane aceitará então exatamente este certificado para %1, porta %2, e recusará qualquer outro.</translation>
    </message>
    <message id="accountsTrustCertificateDetails">
        <source>Issued to: %1
Issued by: %2
Valid until: %3
SHA-256: %4</source>
        <extracomment>%1 = certificate subject, %2 = issuer, %3 = expiry date, %4 = SHA-256 fingerprint</extracomment>
        <translation>Emitido para: %1
Emitido por: %2
Válido até: %3
SHA-256: %4</translation>
    </message>
    <message id="folderPickerParent">
        <source>Parent folder</source>
        <translation>Pasta superior</translation>
    </message>
    <message id="folderPickerHome">
        <source>Home folder</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message id="folderPickerLocation">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="folderPickerSubfolders">
        <source>Subfolders</source>
        <translation>Subpastas</translation>
    </message>
    <message id="folderPickerEmpty">
        <source>This folder has no subfolders. Choose it, or make a new one in it.</source>
        <translation>Esta pasta não tem subpastas. Escolha-a ou crie uma nova dentro dela.</translation>
    </message>
    <message id="folderPickerNewFolder">
        <source>New folder</source>
        <extracomment>button</extracomment>
        <translation>Nova pasta</translation>
    </message>
    <message id="folderPickerNewFolderName">
        <source>Name of the new folder</source>
        <translation>Nome da nova pasta</translation>
    </message>
    <message id="folderPickerCreate">
        <source>Create</source>
        <extracomment>button</extracomment>
        <translation>Criar</translation>
    </message>
    <message id="folderPickerChoose">
        <source>Choose this folder</source>
        <extracomment>button</extracomment>
        <translation>Escolher esta pasta</translation>
    </message>
    <message id="folderPickerNameInvalid">
        <source>A folder name cannot be empty, "." or "..", nor contain / or \.</source>
        <translation>O nome de uma pasta não pode ser vazio, "." ou "..", nem conter / ou \.</translation>
    </message>
    <message id="folderPickerNotFound">
        <source>There is no folder %1.</source>
        <extracomment>%1 = the typed path</extracomment>
        <translation>Não existe a pasta %1.</translation>
    </message>
    <message id="folderPickerExists">
        <source>%1 already exists here.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>%1 já existe aqui.</translation>
    </message>
    <message id="folderPickerCreateFailed">
        <source>The folder %1 could not be created here. Check the name and your access rights.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>Não foi possível criar aqui a pasta %1. Verifique o nome e as suas permissões.</translation>
    </message>
    <message id="syncStopping">
        <source>Stopping after the message being stored…</source>
        <extracomment>Shown after Cancel while the message being stored is finished</extracomment>
        <translation>Parando após a mensagem que está sendo salva…</translation>
    </message>
    <message id="searchSortBy">
        <source>Sort by</source>
        <extracomment>Name of the box that chooses the order of search results, for screen readers</extracomment>
        <translation>Ordenar por</translation>
    </message>
    <message id="syncAnotherRunBusy">
        <source>%1 is being archived right now. Only one account can be archived at a time: wait until that run is finished, then start this one again.</source>
        <extracomment>%1 = e-mail address of the account being archived in another window</extracomment>
        <translation>%1 está a ser arquivado neste momento. Só é possível arquivar uma conta de cada vez: aguarde que termine e inicie esta novamente.</translation>
    </message>
    <message id="syncKeptToArchiveAgain">
        <source>%1 emails stayed on the server: a file of theirs is missing from the archive. The next run downloads them again.</source>
        <extracomment>%1 = number of e-mails</extracomment>
        <translation>%1 e-mails ficaram no servidor: falta um dos seus ficheiros no arquivo. A próxima execução volta a transferi-los.</translation>
    </message>
</context>
</TS>
