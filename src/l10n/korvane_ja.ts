<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="accountsAccountType">
        <source>Account type</source>
        <translation>アカウントの種類</translation>
    </message>
    <message id="accountsAddLocalImportBody">
        <source>Create a local account only for EML imports without server access.</source>
        <translation>サーバーにアクセスしない、EML インポート専用のローカルアカウントを作成します。</translation>
    </message>
    <message id="accountsAddLocalImportDialogBody">
        <source>This account is only used for local file imports. No server access or synchronization is required.</source>
        <translation>このアカウントはローカルファイルのインポート専用です。サーバーへのアクセスや同期は必要ありません。</translation>
    </message>
    <message id="accountsAddLocalImportTitle">
        <source>Add import account</source>
        <translation>インポート用アカウントを追加</translation>
    </message>
    <message id="accountsAddRemoteBody">
        <source>Set up an IMAP, POP3, or OAuth account for server synchronization.</source>
        <translation>サーバーと同期する IMAP、POP3、または OAuth アカウントを設定します。</translation>
    </message>
    <message id="accountsAddRemoteTitle">
        <source>Add email account</source>
        <translation>メールアカウントを追加</translation>
    </message>
    <message id="accountsAddTitle">
        <source>Add account</source>
        <translation>アカウントを追加</translation>
    </message>
    <message id="accountsAppPassword">
        <source>App password</source>
        <translation>アプリパスワード</translation>
    </message>
    <message id="accountsAppPasswordHint">
        <source>Use the app password from your provider</source>
        <translation>プロバイダーが発行したアプリパスワードを使用してください</translation>
    </message>
    <message id="accountsAppleIdHint">
        <source>iCloud Mail requires an app-specific password. Create one on the Apple Account page under Sign-In and Security → App-Specific Passwords.</source>
        <translation>iCloud メールにはアプリ用パスワードが必要です。Apple アカウントのページで「サインインとセキュリティ」→「App 用パスワード」から作成してください。</translation>
    </message>
    <message id="accountsArchiveBefore">
        <source>Archive before</source>
        <translation>アーカイブの基準日</translation>
    </message>
    <message id="accountsArchiveBeforeHelp">
        <source>Archive before this date</source>
        <translation>この日付より前のメールをアーカイブします</translation>
    </message>
    <message id="accountsArchiving">
        <source>Archiving</source>
        <translation>アーカイブ</translation>
    </message>
    <message id="accountsArchivingDescription">
        <source>Emails BEFORE this date are downloaded during synchronization.</source>
        <translation>同期時には、この日付より「前」のメールがダウンロードされます。</translation>
    </message>
    <message id="accountsAuthLabel">
        <source>Auth: %1</source>
        <extracomment>%1 = method</extracomment>
        <translation>認証：%1</translation>
    </message>
    <message id="accountsAutoDetect">
        <source>Auto-detect</source>
        <translation>自動検出</translation>
    </message>
    <message id="accountsChangePassword">
        <source>Change password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message id="accountsConnectionFailed">
        <source>✗ Connection failed</source>
        <translation>✗ 接続に失敗しました</translation>
    </message>
    <message id="accountsConnectionSuccess">
        <source>✓ Connection successful!</source>
        <translation>✓ 接続に成功しました！</translation>
    </message>
    <message id="accountsDeleteBody">
        <source>Do you really want to delete the account "%1" (%2) and all archived emails?</source>
        <extracomment>%1 = name, %2 = email</extracomment>
        <translation>アカウント「%1」（%2）とアーカイブ済みのすべてのメールを削除してもよろしいですか？</translation>
    </message>
    <message id="accountsDeleteChoiceHint">
        <source>Choose whether to keep or delete the archived emails in the database.</source>
        <translation>データベース内のアーカイブ済みメールを残すか削除するかを選択してください。</translation>
    </message>
    <message id="accountsDeleteError">
        <source>Error while deleting: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>削除中にエラーが発生しました：%1</translation>
    </message>
    <message id="accountsDeleteKeepEmails">
        <source>Keep emails</source>
        <translation>メールを残す</translation>
    </message>
    <message id="accountsDeleteTitle">
        <source>Delete account?</source>
        <translation>アカウントを削除しますか？</translation>
    </message>
    <message id="accountsDeleteWithEmails">
        <source>Delete with emails</source>
        <translation>メールも削除</translation>
    </message>
    <message id="accountsDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = name</extracomment>
        <translation>「%1」を削除しました</translation>
    </message>
    <message id="accountsDiscoveringSettings">
        <source>Detecting settings...</source>
        <translation>設定を検出しています...</translation>
    </message>
    <message id="accountsDisplayName">
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message id="accountsDuplicateEmail">
        <source>An account with the address %1 already exists.</source>
        <extracomment>%1 = email</extracomment>
        <translation>アドレス %1 のアカウントは既に存在します。</translation>
    </message>
    <message id="accountsEditTitle">
        <source>Edit account</source>
        <translation>アカウントを編集</translation>
    </message>
    <message id="accountsEmailAddress">
        <source>Email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="accountsEmptyBody">
        <source>Add an email account to get started.</source>
        <translation>メールアカウントを追加して始めましょう。</translation>
    </message>
    <message id="accountsEmptyTitle">
        <source>No accounts yet</source>
        <translation>アカウントがまだありません</translation>
    </message>
    <message id="accountsEnterName">
        <source>Enter a name</source>
        <translation>名前を入力</translation>
    </message>
    <message id="accountsEnterPassword">
        <source>Enter password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message id="accountsEnterPort">
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message id="accountsEnterServer">
        <source>Enter server</source>
        <translation>サーバーを入力</translation>
    </message>
    <message id="accountsFolderFetchFailed">
        <source>Account saved, but folder retrieval failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>アカウントは保存されましたが、フォルダーの取得に失敗しました：%1</translation>
    </message>
    <message id="accountsGmailAppPasswordHint">
        <source>Gmail requires an App Password. First enable 2-factor authentication in your Google account, then create an App Password and use it here as the password.</source>
        <translation>Gmail ではアプリパスワードが必要です。まず Google アカウントで 2 段階認証プロセスを有効にしてからアプリパスワードを作成し、ここでパスワードとして使用してください。</translation>
    </message>
    <message id="accountsImapServer">
        <source>IMAP server</source>
        <translation>IMAP サーバー</translation>
    </message>
    <message id="accountsImportCurrentFile">
        <source>Current: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>処理中：%1</translation>
    </message>
    <message id="accountsImportEml">
        <source>Import EML</source>
        <translation>EML をインポート</translation>
    </message>
    <message id="accountsImportError">
        <source>EML import failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>EML のインポートに失敗しました：%1</translation>
    </message>
    <message id="accountsImportInProgressBody">
        <source>The selected files are being imported into the "%1" folder.</source>
        <extracomment>%1 = folder called with "EML-Import"</extracomment>
        <translation>選択したファイルをフォルダー「%1」にインポートしています。</translation>
    </message>
    <message id="accountsImportInProgressTitle">
        <source>EML import in progress</source>
        <translation>EML をインポート中</translation>
    </message>
    <message id="accountsImportPickFiles">
        <source>Select EML files</source>
        <translation>EML ファイルを選択</translation>
    </message>
    <message id="accountsImportProgress">
        <source>Processed %1 of %2 files</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%2 件中 %1 件のファイルを処理しました</translation>
    </message>
    <message id="accountsImportSuccess">
        <source>Import finished: %1 imported, %2 skipped, %3 failed. Folder: %4.</source>
        <extracomment>%1 = imported, %2 = skipped, %3 = failed, %4 = folder called with "EML-Import"</extracomment>
        <translation>インポートが完了しました：インポート %1 件、スキップ %2 件、失敗 %3 件。フォルダー：%4。</translation>
    </message>
    <message id="accountsLastSync">
        <source>Last sync: %1</source>
        <extracomment>%1 = date</extracomment>
        <translation>最終同期：%1</translation>
    </message>
    <message id="accountsLoadError">
        <source>Error while loading: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>読み込み中にエラーが発生しました：%1</translation>
    </message>
    <message id="accountsLocalImportCreated">
        <source>Import account created</source>
        <translation>インポート用アカウントを作成しました</translation>
    </message>
    <message id="accountsLocalImportDescription">
        <source>This account is used exclusively for the local import of EML files.</source>
        <translation>このアカウントは EML ファイルのローカルインポート専用です。</translation>
    </message>
    <message id="accountsLocalImportSubtitle">
        <source>Local email import only</source>
        <translation>ローカルのメールインポート専用</translation>
    </message>
    <message id="accountsLogin">
        <source>Sign-in</source>
        <translation>サインイン</translation>
    </message>
    <message id="accountsManageFolders">
        <source>Manage folders</source>
        <translation>フォルダーを管理</translation>
    </message>
    <message id="accountsMicrosoftAppPasswordHint">
        <source>Outlook.com, Hotmail, Live and MSN mailboxes no longer accept passwords for IMAP: they need a sign-in with Microsoft in the browser. Work or school mailboxes may still accept your organisation's password.</source>
        <translation>Outlook.com、Hotmail、Live、MSN のメールボックスは IMAP でパスワードを受け付けなくなりました。ブラウザーで Microsoft にサインインする必要があります。職場または学校のメールボックスでは、組織のパスワードが引き続き使える場合があります。</translation>
    </message>
    <message id="accountsMicrosoftOpenSecurity">
        <source>Open Microsoft Security page</source>
        <translation>Microsoft のセキュリティページを開く</translation>
    </message>
    <message id="accountsNewPassword">
        <source>New password (leave empty to keep unchanged)</source>
        <translation>新しいパスワード（変更しない場合は空欄のまま）</translation>
    </message>
    <message id="accountsNoArchiveDate">
        <source>No date set (all emails)</source>
        <translation>日付が設定されていません（すべてのメール）</translation>
    </message>
    <message id="accountsNotFound">
        <source>Account not found</source>
        <translation>アカウントが見つかりません</translation>
    </message>
    <message id="accountsOAuthProviderUnknown">
        <source>OAuth provider could not be detected.</source>
        <translation>OAuth プロバイダーを検出できませんでした。</translation>
    </message>
    <message id="accountsOAuthRenewHint">
        <source>After a fresh install or after a longer time, OAuth2 tokens may need to be renewed.</source>
        <translation>再インストール後や長期間が経過した後は、OAuth2 トークンの更新が必要になる場合があります。</translation>
    </message>
    <message id="accountsPassword">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="accountsReauthenticateWith">
        <source>Sign in again with %1</source>
        <extracomment>%1 = provider called with "OAuth2"</extracomment>
        <translation>%1 で再度サインイン</translation>
    </message>
    <message id="accountsSaveAndSelectFolders">
        <source>Save &amp; select folders</source>
        <translation>保存してフォルダーを選択</translation>
    </message>
    <message id="accountsSaveError">
        <source>Error while saving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>保存中にエラーが発生しました：%1</translation>
    </message>
    <message id="accountsServer">
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message id="accountsSync">
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message id="accountsSyncHint">
        <source>You can start archiving again at any time using the sync icon (🔄).</source>
        <translation>同期アイコン（🔄）から、いつでもアーカイブを再開できます。</translation>
    </message>
    <message id="accountsTestConnection">
        <source>Test connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message id="accountsTestingConnection">
        <source>Testing connection...</source>
        <translation>接続をテストしています...</translation>
    </message>
    <message id="accountsTitle">
        <source>Email accounts</source>
        <translation>メールアカウント</translation>
    </message>
    <message id="accountsUpdated">
        <source>Account updated</source>
        <translation>アカウントを更新しました</translation>
    </message>
    <message id="accountsUseSsl">
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS を使用</translation>
    </message>
    <message id="accountsValidEmail">
        <source>Enter a valid email address</source>
        <translation>有効なメールアドレスを入力してください</translation>
    </message>
    <message id="accountsWaitingForBrowserLogin">
        <source>Waiting for sign-in in browser...</source>
        <translation>ブラウザーでのサインインを待っています...</translation>
    </message>
    <message id="accountsYahooHint">
        <source>Yahoo Mail requires an app password for third-party apps.</source>
        <translation>Yahoo Mail をサードパーティ製アプリで使用するには、アプリパスワードが必要です。</translation>
    </message>
    <message id="accountsYahooOpenSecurity">
        <source>Create App Password</source>
        <translation>アプリパスワードを作成</translation>
    </message>
    <message id="accountsAddAction">
        <source>Add account</source>
        <translation>アカウントを追加</translation>
    </message>
    <message id="accountsPort">
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message id="accountsGmailOpenAppPasswords">
        <source>Create App Password</source>
        <translation>アプリパスワードを作成</translation>
    </message>
    <message id="appTitle">
        <source>Korvane</source>
        <translation>Korvane</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="commonEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="commonErrorWithDetails">
        <source>Error: %1</source>
        <extracomment>%1 = details</extracomment>
        <translation>エラー：%1</translation>
    </message>
    <message id="commonLoading">
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message id="commonNext">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="commonNoSubject">
        <source>(No subject)</source>
        <translation>（件名なし）</translation>
    </message>
    <message id="commonPleaseWait">
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message id="commonSave">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="commonClear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="commonClose">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="emailAttachmentMatches">
        <source>Matches the search</source>
        <translation>検索に一致</translation>
    </message>
    <message id="emailAttachments">
        <source>Attachments (%1)</source>
        <extracomment>%1 = count</extracomment>
        <translation>添付ファイル（%1）</translation>
    </message>
    <message id="emailCc">
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message id="emailDate">
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message id="emailDeleteBody">
        <source>Should "%1" be permanently deleted from the archive?</source>
        <extracomment>%1 = subject</extracomment>
        <translation>「%1」をアーカイブから完全に削除しますか？</translation>
    </message>
    <message id="emailDeleteTitle">
        <source>Delete email?</source>
        <translation>メールを削除しますか？</translation>
    </message>
    <message id="emailDeleted">
        <source>"%1" deleted</source>
        <extracomment>%1 = subject</extracomment>
        <translation>「%1」を削除しました</translation>
    </message>
    <message id="emailDetailTitle">
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message id="emailFileNotFound">
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message id="emailFrom">
        <source>From</source>
        <translation>差出人</translation>
    </message>
    <message id="emailNoContent">
        <source>(No content)</source>
        <translation>（本文なし）</translation>
    </message>
    <message id="emailTo">
        <source>To</source>
        <translation>宛先</translation>
    </message>
    <message id="exportAccount">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="exportAsEml">
        <source>As .eml</source>
        <translation>.eml 形式</translation>
    </message>
    <message id="exportAsMbox">
        <source>As .mbox</source>
        <translation>.mbox 形式</translation>
    </message>
    <message id="exportDescription">
        <source>Export archived emails as .eml or .mbox files.</source>
        <translation>アーカイブ済みのメールを .eml または .mbox ファイルとしてエクスポートします。</translation>
    </message>
    <message id="exportError">
        <source>Export failed: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>エクスポートに失敗しました：%1</translation>
    </message>
    <message id="exportFolder">
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message id="exportNoAccounts">
        <source>No accounts available.</source>
        <translation>利用できるアカウントがありません。</translation>
    </message>
    <message id="exportPickFolder">
        <source>Choose destination folder for export</source>
        <translation>エクスポート先のフォルダーを選択</translation>
    </message>
    <message id="exportProgress">
        <source>%1 / %2 emails exported</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 件のメールをエクスポートしました</translation>
    </message>
    <message id="exportSelectFolder">
        <source>Select folder to export</source>
        <translation>エクスポートするフォルダーを選択</translation>
    </message>
    <message id="exportSingleTooltip">
        <source>Export as .eml</source>
        <translation>.eml としてエクスポート</translation>
    </message>
    <message id="exportStart">
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message id="exportSuccess">
        <source>%1 email(s) exported to:
%2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 件のメールを次の場所にエクスポートしました：
%2</translation>
    </message>
    <message id="exportSkipped">
        <source>%1 email(s) could not be written and were skipped.</source>
        <extracomment>%1 = count of emails whose files could not be created; shown below the export success text</extracomment>
        <translation>%1 件のメールを書き込めなかったため、スキップしました。</translation>
    </message>
    <message id="exportTitle">
        <source>Email export</source>
        <translation>メールのエクスポート</translation>
    </message>
    <message id="folderSelectionArchiveBeforeBody">
        <source>All emails BEFORE this date will be downloaded and archived. Newer emails remain in the mailbox.</source>
        <translation>この日付より「前」のメールはすべてダウンロードされ、アーカイブされます。これより新しいメールはメールボックスに残ります。</translation>
    </message>
    <message id="folderSelectionArchiveBeforeTitle">
        <source>Archive emails before:</source>
        <translation>次の日付より前のメールをアーカイブ：</translation>
    </message>
    <message id="folderSelectionBody">
        <source>Select the IMAP folders that should be archived:</source>
        <translation>アーカイブする IMAP フォルダーを選択してください：</translation>
    </message>
    <message id="folderSelectionEmpty">
        <source>No folders found.</source>
        <translation>フォルダーが見つかりません。</translation>
    </message>
    <message id="folderSelectionFolderStats">
        <source>%1 messages • %2</source>
        <extracomment>%1 = count, %2 = path</extracomment>
        <translation>%1 件のメッセージ • %2</translation>
    </message>
    <message id="folderSelectionRefresh">
        <source>Refresh folders from server</source>
        <translation>サーバーからフォルダーを再読み込み</translation>
    </message>
    <message id="folderSelectionRefreshError">
        <source>Could not load folders: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>フォルダーを読み込めませんでした：%1</translation>
    </message>
    <message id="folderSelectionRefreshSuccess">
        <source>%1 folders loaded from server</source>
        <extracomment>%1 = count</extracomment>
        <translation>サーバーから %1 個のフォルダーを読み込みました</translation>
    </message>
    <message id="folderSelectionSave">
        <source>Save selection</source>
        <translation>選択を保存</translation>
    </message>
    <message id="folderSelectionSaved">
        <source>Settings saved</source>
        <translation>設定を保存しました</translation>
    </message>
    <message id="folderSelectionSelectAll">
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message id="folderSelectionSelectNone">
        <source>Select none</source>
        <translation>すべて選択解除</translation>
    </message>
    <message id="folderSelectionTitle">
        <source>Select folders</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message id="importPause">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="importResume">
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message id="mailboxAddAccountFirst">
        <source>Add an account and synchronize first.</source>
        <translation>まずアカウントを追加して同期してください。</translation>
    </message>
    <message id="mailboxChooseFolder">
        <source>Choose a folder</source>
        <translation>フォルダーを選択してください</translation>
    </message>
    <message id="mailboxDeleteSelectedBody">
        <source>%1 selected email(s) will be permanently deleted from this folder.</source>
        <extracomment>%1 = count</extracomment>
        <translation>選択した %1 件のメールがこのフォルダーから完全に削除されます。</translation>
    </message>
    <message id="mailboxDeleteSelectedTitle">
        <source>Delete selected emails?</source>
        <translation>選択したメールを削除しますか？</translation>
    </message>
    <message id="mailboxDeletedSelected">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 件のメールを削除しました。</translation>
    </message>
    <message id="mailboxDeselectAll">
        <source>Clear selection</source>
        <translation>選択を解除</translation>
    </message>
    <message id="mailboxEmailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 件のメール</translation>
    </message>
    <message id="mailboxNoEmails">
        <source>No emails</source>
        <translation>メールはありません</translation>
    </message>
    <message id="mailboxNoEmailsInFolder">
        <source>No emails in this folder</source>
        <translation>このフォルダーにはメールがありません</translation>
    </message>
    <message id="mailboxNoFoldersSyncFirst">
        <source>No folders, please synchronize first</source>
        <translation>フォルダーがありません。先に同期してください</translation>
    </message>
    <message id="mailboxSelectAll">
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message id="mailboxSelectEmails">
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message id="mailboxSelectedCount">
        <source>%1 of %2 emails selected</source>
        <extracomment>%1 = selected, %2 = total</extracomment>
        <translation>%2 件中 %1 件のメールを選択中</translation>
    </message>
    <message id="mailboxDeleteSelected">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="mailboxAccount">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="mailboxFolder">
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message id="navigationAccounts">
        <source>Accounts</source>
        <translation>アカウント</translation>
    </message>
    <message id="navigationMailbox">
        <source>Mailbox</source>
        <translation>メールボックス</translation>
    </message>
    <message id="navigationSearch">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="navigationShowOnboarding">
        <source>Show introduction</source>
        <translation>イントロダクションを表示</translation>
    </message>
    <message id="navigationSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="onboardingAutoBackupBody">
        <source>Choose a location that is automatically backed up, for example a cloud folder (iCloud, Dropbox, OneDrive) or a NAS drive.</source>
        <translation>自動的にバックアップされる場所を選択してください。たとえば、クラウドフォルダー（iCloud、Dropbox、OneDrive）や NAS ドライブなどです。</translation>
    </message>
    <message id="onboardingAutoBackupTitle">
        <source>Automatically backed up</source>
        <translation>自動でバックアップ</translation>
    </message>
    <message id="onboardingChooseStorageAction">
        <source>Choose storage location</source>
        <translation>保存場所を選択</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsBody">
        <source>Two things are stored at the selected location:
• An SQLite database with all email contents
• An "attachments" folder with file attachments</source>
        <translation>選択した場所には次の 2 つが保存されます：
• すべてのメール内容を含む SQLite データベース
• 添付ファイルを格納する「attachments」フォルダー</translation>
    </message>
    <message id="onboardingDatabaseAttachmentsTitle">
        <source>Database &amp; attachments</source>
        <translation>データベースと添付ファイル</translation>
    </message>
    <message id="onboardingDefaultStorageHint">
        <source>The default storage location is in the Documents folder.</source>
        <translation>既定の保存場所は「ドキュメント」フォルダー内です。</translation>
    </message>
    <message id="onboardingDoneBody">
        <source>You can change the storage location at any time in Settings.</source>
        <translation>保存場所は「設定」でいつでも変更できます。</translation>
    </message>
    <message id="onboardingDoneTitle">
        <source>Done!</source>
        <translation>完了しました！</translation>
    </message>
    <message id="onboardingKeepTogetherBody">
        <source>The database and attachments folder can be moved, but they must always remain in the same folder so everything continues to work correctly.</source>
        <translation>データベースと添付ファイルのフォルダーは移動できますが、すべてが正しく動作し続けるよう、常に同じフォルダー内に置いておく必要があります。</translation>
    </message>
    <message id="onboardingKeepTogetherTitle">
        <source>Always together</source>
        <translation>常に一緒に</translation>
    </message>
    <message id="onboardingPickStorageBody">
        <source>Now choose the folder in which your email archive will be stored.</source>
        <translation>それでは、メールアーカイブを保存するフォルダーを選択してください。</translation>
    </message>
    <message id="onboardingPickStorageTitle">
        <source>Choose storage location</source>
        <translation>保存場所を選択</translation>
    </message>
    <message id="onboardingStorageTitle">
        <source>The right storage location</source>
        <translation>適切な保存場所</translation>
    </message>
    <message id="onboardingTip">
        <source>Tip: Do not choose an internal app folder, because you will not have easy access to backups there.</source>
        <translation>ヒント：アプリ内部のフォルダーは選択しないでください。そこではバックアップに簡単にアクセスできません。</translation>
    </message>
    <message id="onboardingUseDefaultStorageAction">
        <source>Use default storage location</source>
        <translation>既定の保存場所を使用</translation>
    </message>
    <message id="onboardingWelcomeBody">
        <source>Korvane stores your emails permanently and searchable on your own storage, independent of your email provider.

In the next step, you will choose the storage location. Please read the following notes carefully.</source>
        <translation>Korvane は、メールプロバイダーに依存することなく、メールをご自身のストレージに検索可能な形で永続的に保存します。

次の手順で保存場所を選択します。以下の注意事項をよくお読みください。</translation>
    </message>
    <message id="onboardingWelcomeTitle">
        <source>Welcome to Korvane</source>
        <translation>Korvane へようこそ</translation>
    </message>
    <message id="recoveryChooseNewStorageDialog">
        <source>Choose new storage location</source>
        <translation>新しい保存場所を選択</translation>
    </message>
    <message id="recoveryCreateNewArchive">
        <source>Create new archive</source>
        <translation>新しいアーカイブを作成</translation>
    </message>
    <message id="recoveryExternalDriveHint">
        <source>Is the database on an external drive?
Make sure it is connected and select the folder again.</source>
        <translation>データベースは外付けドライブにありますか？
ドライブが接続されていることを確認してから、もう一度フォルダーを選択してください。</translation>
    </message>
    <message id="recoveryOpenFailedBody">
        <source>The folder exists, but the archive in it cannot be opened:</source>
        <translation>フォルダーはありますが、その中のアーカイブを開けません：</translation>
    </message>
    <message id="recoveryOpenFailedHint">
        <source>The database file may be damaged or may not be a Korvane archive. Select another folder or create a new archive; the file is left as it is.</source>
        <translation>データベースファイルが破損しているか、Korvane のアーカイブではない可能性があります。別のフォルダーを選択するか、新しいアーカイブを作成してください。ファイルはそのまま残ります。</translation>
    </message>
    <message id="recoveryOpenFailedTitle">
        <source>Archive cannot be opened</source>
        <translation>アーカイブを開けません</translation>
    </message>
    <message id="recoveryRetry">
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message id="recoverySavedPathUnavailable">
        <source>The saved path is no longer accessible:</source>
        <translation>保存されているパスにアクセスできなくなりました：</translation>
    </message>
    <message id="recoverySelectExistingDatabase">
        <source>Select existing database</source>
        <translation>既存のデータベースを選択</translation>
    </message>
    <message id="recoverySelectExistingDatabaseDialog">
        <source>Select folder with existing database</source>
        <translation>既存のデータベースがあるフォルダーを選択</translation>
    </message>
    <message id="recoveryTechnicalDetails">
        <source>Technical details</source>
        <translation>技術的な詳細</translation>
    </message>
    <message id="recoveryTitle">
        <source>Database not found</source>
        <translation>データベースが見つかりません</translation>
    </message>
    <message id="searchAllAccounts">
        <source>All accounts</source>
        <translation>すべてのアカウント</translation>
    </message>
    <message id="searchArchiveBody">
        <source>Search by subject, sender, or content</source>
        <translation>件名、差出人、本文で検索</translation>
    </message>
    <message id="searchArchiveTitle">
        <source>Search your archive</source>
        <translation>アーカイブを検索</translation>
    </message>
    <message id="searchFilterApply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="searchFilterClearAll">
        <source>Clear filters</source>
        <translation>フィルターをクリア</translation>
    </message>
    <message id="searchFilterFrom">
        <source>From date</source>
        <translation>開始日</translation>
    </message>
    <message id="searchFilterFromDay">
        <source>From %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>%1 から</translation>
    </message>
    <message id="searchFilterHasAttachment">
        <source>Has attachment</source>
        <translation>添付ファイルあり</translation>
    </message>
    <message id="searchFilterPlace">
        <source>Account or folder</source>
        <translation>アカウントまたはフォルダ</translation>
    </message>
    <message id="searchFilterRemove">
        <source>Remove filter: %1</source>
        <extracomment>%1 = the filter, e.g. "From 1.1.2023"</extracomment>
        <translation>フィルターを解除: %1</translation>
    </message>
    <message id="searchFilterSender">
        <source>Sender</source>
        <translation>差出人</translation>
    </message>
    <message id="searchFilterSenderHint">
        <source>Address or name of the sender</source>
        <translation>差出人のアドレスまたは名前</translation>
    </message>
    <message id="searchFilterTo">
        <source>To date</source>
        <translation>終了日</translation>
    </message>
    <message id="searchFilterToDay">
        <source>To %1</source>
        <extracomment>%1 = a date</extracomment>
        <translation>%1 まで</translation>
    </message>
    <message id="searchFoundIn">
        <source>in %1</source>
        <extracomment>%1 = the attachment's file name</extracomment>
        <translation>%1 内</translation>
    </message>
    <message id="searchHint">
        <source>Search emails...</source>
        <translation>メールを検索...</translation>
    </message>
    <message id="searchNoResults">
        <source>No results</source>
        <translation>検索結果はありません</translation>
    </message>
    <message id="searchResultsCount">
        <source>%1 result%2</source>
        <extracomment>%1 = count, %2 = suffix</extracomment>
        <translation>%1 件の結果</translation>
    </message>
    <message id="searchSortDateAsc">
        <source>Date (oldest first)</source>
        <translation>日付（古い順）</translation>
    </message>
    <message id="searchSortDateDesc">
        <source>Date (newest first)</source>
        <translation>日付（新しい順）</translation>
    </message>
    <message id="searchSortRelevance">
        <source>Relevance</source>
        <translation>関連度</translation>
    </message>
    <message id="searchSortSender">
        <source>Sender</source>
        <translation>差出人</translation>
    </message>
    <message id="searchSortSubject">
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message id="settingsAbout">
        <source>About Korvane</source>
        <translation>Korvane について</translation>
    </message>
    <message id="settingsAboutDescription">
        <source>Archives emails locally in an SQLite database with full-text search. Supports retention obligations and reduces mailbox load.</source>
        <translation>メールをローカルの SQLite データベースにアーカイブし、全文検索を可能にします。保存義務への対応を支援し、メールボックスの負担を軽減します。</translation>
    </message>
    <message id="settingsAccountEmails">
        <source>%1: %2 emails</source>
        <extracomment>%1 = name, %2 = count</extracomment>
        <translation>%1：%2 件のメール</translation>
    </message>
    <message id="settingsAccountsCount">
        <source>Accounts: %1</source>
        <extracomment>%1 = count</extracomment>
        <translation>アカウント数：%1</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="settingsAttachmentIndexing">
        <source>Search inside attachments</source>
        <translation>添付ファイル内を検索</translation>
    </message>
    <message id="settingsAttachmentIndexingDescription">
        <source>Reads the text of PDF, Word, Excel, PowerPoint, OpenDocument, RTF and text files and of attached emails in the background. Turn off to pause; it continues where it stopped.</source>
        <translation>PDF、Word、Excel、PowerPoint、OpenDocument、RTF、テキストファイルと添付メールの本文をバックグラウンドで読み取ります。オフにすると一時停止し、後で続きから再開します。</translation>
    </message>
    <message id="settingsAttachmentsIndexed">
        <source>Attachments indexed: %1 of %2</source>
        <extracomment>%1 = attachments read, %2 = all attachments</extracomment>
        <translation>索引済みの添付ファイル: %2 件中 %1 件</translation>
    </message>
    <message id="settingsAutoTrashTimer">
        <source>Auto trash timer</source>
        <translation>ゴミ箱への自動移動タイマー</translation>
    </message>
    <message id="settingsAutoTrashTimerDescription">
        <source>Automatically move to trash after each batch after 10 seconds and continue.</source>
        <translation>各バッチの完了後、10 秒経過すると自動的にゴミ箱へ移動して続行します。</translation>
    </message>
    <message id="settingsBatchSize">
        <source>Fetch size per batch</source>
        <translation>バッチあたりの取得件数</translation>
    </message>
    <message id="settingsChangeStorage">
        <source>Change storage location</source>
        <translation>保存場所を変更</translation>
    </message>
    <message id="settingsConnectionHint">
        <source>A stable internet connection is recommended for retrieval. Retrieving and deleting in smaller batches (1,000) is safer and uses less memory.</source>
        <translation>取得には安定したインターネット接続をお勧めします。小さめのバッチ（1,000 件）で取得・削除するほうが安全で、メモリの使用量も少なくなります。</translation>
    </message>
    <message id="settingsContactSupport">
        <source>Contact support</source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message id="settingsDatabaseUnavailable">
        <source>Database not available</source>
        <translation>データベースを利用できません</translation>
    </message>
    <message id="settingsDeletePermanentlyAction">
        <source>Delete permanently</source>
        <translation>完全に削除</translation>
    </message>
    <message id="settingsDeletePermanentlyBody">
        <source>%1 email(s) older than %2 years will be deleted permanently.

Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <extracomment>%1 = count, %2 = years</extracomment>
        <translation>%2 年より古い %1 件のメールが完全に削除されます。

適用される保存義務を遵守してください。不明な点がある場合は、税理士または弁護士にご相談ください。</translation>
    </message>
    <message id="settingsDeletePermanentlyTitle">
        <source>Delete emails permanently?</source>
        <translation>メールを完全に削除しますか？</translation>
    </message>
    <message id="settingsDeletedEmails">
        <source>%1 email(s) deleted.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 件のメールを削除しました。</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settingsNoEmailsInRange">
        <source>No emails found in this period.</source>
        <translation>この期間のメールは見つかりませんでした。</translation>
    </message>
    <message id="settingsOlderThanYears">
        <source>Older than %1 years</source>
        <extracomment>%1 = years</extracomment>
        <translation>%1 年より古いもの</translation>
    </message>
    <message id="settingsPickStorageDialog">
        <source>Choose the storage location for your email archive</source>
        <translation>メールアーカイブの保存場所を選択</translation>
    </message>
    <message id="settingsPrivacyPolicy">
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="settingsRetention">
        <source>Data cleanup</source>
        <translation>データのクリーンアップ</translation>
    </message>
    <message id="settingsRetentionLegalHint">
        <source>Please observe the applicable retention obligations. If in doubt, ask your tax advisor or attorney.</source>
        <translation>適用される保存義務を遵守してください。不明な点がある場合は、税理士または弁護士にご相談ください。</translation>
    </message>
    <message id="settingsStorage">
        <source>Storage location</source>
        <translation>保存場所</translation>
    </message>
    <message id="settingsStorageDescription">
        <source>The database and attachments are stored here. Choose a network or cloud folder for access across locations.</source>
        <translation>データベースと添付ファイルはここに保存されます。複数の場所からアクセスするには、ネットワークフォルダーまたはクラウドフォルダーを選択してください。</translation>
    </message>
    <message id="settingsStorageNotSet">
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message id="settingsStorageStats">
        <source>Storage statistics</source>
        <translation>ストレージの統計</translation>
    </message>
    <message id="settingsTerms">
        <source>Terms of use (EULA)</source>
        <translation>利用規約（EULA）</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="settingsVersion">
        <source>Version %1</source>
        <extracomment>%1 = version called with "1.0.7"</extracomment>
        <translation>バージョン %1</translation>
    </message>
    <message id="settingsArchiving">
        <source>Archiving</source>
        <translation>アーカイブ</translation>
    </message>
    <message id="settingsLanguageSystem">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="storageMigrationBody">
        <source>Would you like to copy the database and attachments folder to the new location?</source>
        <translation>データベースと添付ファイルのフォルダーを新しい場所にコピーしますか？</translation>
    </message>
    <message id="storageMigrationCopy">
        <source>Copy &amp; Move</source>
        <translation>コピーして移動</translation>
    </message>
    <message id="storageMigrationError">
        <source>Error copying files: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>ファイルのコピー中にエラーが発生しました：%1</translation>
    </message>
    <message id="storageMigrationPathOnly">
        <source>Change path only</source>
        <translation>パスのみ変更</translation>
    </message>
    <message id="storageMigrationProgress">
        <source>Copying data…</source>
        <translation>データをコピーしています…</translation>
    </message>
    <message id="storageMigrationProgressDetail">
        <source>Copying: %1</source>
        <extracomment>%1 = file</extracomment>
        <translation>コピー中：%1</translation>
    </message>
    <message id="storageMigrationSuccess">
        <source>%1 files copied successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 個のファイルをコピーしました。</translation>
    </message>
    <message id="storageMigrationTitle">
        <source>Move data?</source>
        <translation>データを移動しますか？</translation>
    </message>
    <message id="syncArchivedDone">
        <source>%1 emails archived successfully.</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 件のメールをアーカイブしました。</translation>
    </message>
    <message id="syncBatchCompleted">
        <source>Batch %1 / %2 completed</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>バッチ %1 / %2 が完了しました</translation>
    </message>
    <message id="syncBatchDownloadInfo">
        <source>Emails will be downloaded in batches of %1.
No progress is lost if the process is interrupted.</source>
        <extracomment>%1 = batchSize</extracomment>
        <translation>メールは %1 件ずつのバッチでダウンロードされます。
処理が中断されても、進行状況は失われません。</translation>
    </message>
    <message id="syncBatchLoadedSummary">
        <source>%1 emails from "%2" loaded.
Total: %3 / %4 archived.</source>
        <extracomment>%1 = count, %2 = folder, %3 = archived, %4 = total</extracomment>
        <translation>「%2」から %1 件のメールを読み込みました。
合計：%3 / %4 件をアーカイブ済み。</translation>
    </message>
    <message id="syncBatchProgress">
        <source>Batch %1 / %2</source>
        <extracomment>%1 = batch, %2 = batches</extracomment>
        <translation>バッチ %1 / %2</translation>
    </message>
    <message id="syncCancelArchiveCountdown">
        <source>Cancel archiving (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>アーカイブをキャンセル（%1）</translation>
    </message>
    <message id="syncConnectionError">
        <source>Connection error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>接続エラー：%1</translation>
    </message>
    <message id="syncCountCappedInfo">
        <source>More than 10,000 emails found. All %1 emails will be downloaded and archived automatically in batches.</source>
        <extracomment>%1 = count</extracomment>
        <translation>10,000 件を超えるメールが見つかりました。%1 件のメールはすべて、バッチ単位で自動的にダウンロードされ、アーカイブされます。</translation>
    </message>
    <message id="syncCountingMessages">
        <source>Counting messages in %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>%1 のメッセージ数を数えています...</translation>
    </message>
    <message id="syncDialogTitle">
        <source>Archiving - %1</source>
        <extracomment>%1 = account</extracomment>
        <translation>アーカイブ - %1</translation>
    </message>
    <message id="syncDownloadAction">
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="syncDownloadError">
        <source>Download error: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>ダウンロードエラー：%1</translation>
    </message>
    <message id="syncDownloadingProgress">
        <source>%1 / %2 messages...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 件のメッセージ...</translation>
    </message>
    <message id="syncFoundSummary">
        <source>A total of %1 emails were found.
Should they be downloaded and archived now?</source>
        <extracomment>%1 = count</extracomment>
        <translation>合計 %1 件のメールが見つかりました。
今すぐダウンロードしてアーカイブしますか？</translation>
    </message>
    <message id="syncKeep">
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message id="syncKeepAndContinue">
        <source>Keep &amp; continue</source>
        <translation>残して続行</translation>
    </message>
    <message id="syncLoadingFolder">
        <source>Loading %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>%1 を読み込んでいます...</translation>
    </message>
    <message id="syncLoadingMoreFromFolder">
        <source>Loading more emails from %1...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>%1 からさらにメールを読み込んでいます...</translation>
    </message>
    <message id="syncMailCount">
        <source>%1 emails</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 件のメール</translation>
    </message>
    <message id="syncMoveBatchToTrashQuestion">
        <source>Should the %1 emails just downloaded now be moved to the trash on the server?</source>
        <extracomment>%1 = count</extracomment>
        <translation>今ダウンロードした %1 件のメールを、サーバー上のゴミ箱に移動しますか？</translation>
    </message>
    <message id="syncMoveError">
        <source>Error while moving: %1</source>
        <extracomment>%1 = error</extracomment>
        <translation>移動中にエラーが発生しました：%1</translation>
    </message>
    <message id="syncMovingFolderToTrash">
        <source>Moving %1 to trash...</source>
        <extracomment>%1 = folder</extracomment>
        <translation>%1 をゴミ箱に移動しています...</translation>
    </message>
    <message id="syncNextBatchAfterTrash">
        <source>After that, the next batch will be downloaded.</source>
        <translation>その後、次のバッチがダウンロードされます。</translation>
    </message>
    <message id="syncNoCredentials">
        <source>No password/token stored. Please edit the account and save the credentials.</source>
        <translation>パスワード/トークンが保存されていません。アカウントを編集して、認証情報を保存してください。</translation>
    </message>
    <message id="syncNoFoldersSelected">
        <source>No folders selected for synchronization.
Please select folders to archive first.</source>
        <translation>同期するフォルダーが選択されていません。
先にアーカイブするフォルダーを選択してください。</translation>
    </message>
    <message id="syncOverallProgress">
        <source>Total: %1 / %2 archived, %3 moved to trash.</source>
        <extracomment>%1 = archived, %2 = total, %3 = trashed</extracomment>
        <translation>合計：%1 / %2 件をアーカイブ済み、%3 件をゴミ箱に移動済み。</translation>
    </message>
    <message id="syncResumeHint">
        <source>Progress is saved after each batch. Archiving can continue after an interruption.</source>
        <translation>進行状況はバッチごとに保存されます。中断された場合も、アーカイブを続行できます。</translation>
    </message>
    <message id="syncTrashAndContinue">
        <source>Trash &amp; continue</source>
        <translation>ゴミ箱に移動して続行</translation>
    </message>
    <message id="syncTrashAndContinueCountdown">
        <source>Trash &amp; continue (%1)</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>ゴミ箱に移動して続行（%1）</translation>
    </message>
    <message id="syncTrashAndDone">
        <source>Trash &amp; finish</source>
        <translation>ゴミ箱に移動して終了</translation>
    </message>
    <message id="syncTrashDoneCountdown">
        <source>Moved to trash. Next batch starts in %1 s ...</source>
        <extracomment>%1 = seconds</extracomment>
        <translation>ゴミ箱に移動しました。%1 秒後に次のバッチを開始します...</translation>
    </message>
    <message id="syncTrashMovedDone">
        <source>%1 emails moved to the trash!</source>
        <extracomment>%1 = count</extracomment>
        <translation>%1 件のメールをゴミ箱に移動しました！</translation>
    </message>
    <message id="syncTrashMovedSoFar">
        <source>So far, %1 emails have been moved to the trash.</source>
        <extracomment>%1 = count</extracomment>
        <translation>これまでに %1 件のメールをゴミ箱に移動しました。</translation>
    </message>
    <message id="syncTrashProgress">
        <source>%1 / %2 to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 件をゴミ箱へ...</translation>
    </message>
    <message id="syncTrashProgressLabel">
        <source>%1 / %2 moving to trash...</source>
        <extracomment>%1 = done, %2 = total</extracomment>
        <translation>%1 / %2 件をゴミ箱に移動中...</translation>
    </message>
    <message id="syncTrashRestoreHint">
        <source>The emails are now in the trash and can be restored there if needed.</source>
        <translation>メールはゴミ箱に移動されました。必要に応じて、ゴミ箱から復元できます。</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="accountsSignInWith">
        <source>Sign in with %1</source>
        <extracomment>%1 = provider</extracomment>
        <translation>%1 でサインイン</translation>
    </message>
    <message id="accountsSignInWaiting">
        <source>Waiting for the sign-in in your browser…</source>
        <translation>ブラウザーでのサインインを待っています…</translation>
    </message>
    <message id="accountsReauthenticated">
        <source>Signed in again. The new sign-in is stored.</source>
        <translation>再度サインインしました。新しいサインイン情報を保存しました。</translation>
    </message>
    <message id="oauthBrowserDone">
        <source>Korvane has received your sign-in. You can close this tab and return to Korvane.</source>
        <translation>Korvane はサインインを受け取りました。このタブを閉じて Korvane に戻ってください。</translation>
    </message>
    <message id="oauthCancelled">
        <source>The sign-in was cancelled. Nothing was stored.</source>
        <translation>サインインはキャンセルされました。何も保存されていません。</translation>
    </message>
    <message id="oauthTimedOut">
        <source>The browser did not return from the sign-in within 5 minutes. Nothing was stored; please try again.</source>
        <translation>5 分以内にブラウザーからサインインの応答がありませんでした。何も保存されていません。もう一度お試しください。</translation>
    </message>
    <message id="oauthDenied">
        <source>The sign-in was declined: %1. Nothing was stored.</source>
        <extracomment>%1 = reason given by the provider</extracomment>
        <translation>サインインが拒否されました: %1。何も保存されていません。</translation>
    </message>
    <message id="oauthFailed">
        <source>The sign-in failed: %1. Nothing was stored.</source>
        <extracomment>%1 = error</extracomment>
        <translation>サインインに失敗しました: %1。何も保存されていません。</translation>
    </message>
    <message id="oauthWrongAccount">
        <source>In the browser you signed in as %1, not with this address. Nothing was stored; please sign in with the account of this address.</source>
        <extracomment>%1 = the account the browser signed in</extracomment>
        <translation>ブラウザーでは %1 としてサインインしました。このアドレスではありません。何も保存されていません。このアドレスのアカウントでサインインしてください。</translation>
    </message>
    <message id="oauthSignInAgain">
        <source>The sign-in of %1 is no longer valid. Open the account and choose “Sign in again with OAuth2”.</source>
        <extracomment>%1 = email</extracomment>
        <translation>%1 のサインインは無効になりました。アカウントを開き、「OAuth2 で再度サインイン」を選んでください。</translation>
    </message>
    <message id="oauthProviderUnreachable">
        <source>The sign-in server for %1 cannot be reached right now (%2). You stay signed in; please try again later.</source>
        <extracomment>%1 = email, %2 = error</extracomment>
        <translation>%1 のサインインサーバーに現在接続できません (%2)。サインインはそのまま保持されます。後でもう一度お試しください。</translation>
    </message>
    <message id="syncFolderSkipped">
        <source>could not be opened, skipped</source>
        <translation>開けなかったため、スキップしました</translation>
    </message>
    <message id="storageFilesNotRemoved">
        <source>%1 attachment files of deleted emails could not be removed, e.g. %2</source>
        <extracomment>%1 = count, %2 = path of the first</extracomment>
        <translation>削除したメールの添付ファイル %1 件を削除できませんでした（例: %2）</translation>
    </message>
    <message id="syncEndedEarlySummary">
        <source>Stopped. %1 emails archived, %2 moved to the trash. The next run continues where this one stopped.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>停止しました。%1 件のメールをアーカイブし、%2 件をゴミ箱に移動しました。次回の実行はここから続きます。</translation>
    </message>
    <message id="syncDoneArchivedAndTrashed">
        <source>%1 emails archived successfully, %2 of them moved to the trash.</source>
        <extracomment>%1 = archived count, %2 = count moved to the trash</extracomment>
        <translation>%1 件のメールをアーカイブしました。そのうち %2 件をゴミ箱に移動しました。</translation>
    </message>
    <message id="accountsImportPickFolder">
        <source>Choose a folder of EML files</source>
        <translation>EML ファイルのフォルダーを選択</translation>
    </message>
    <message id="accountsImportPickZip">
        <source>Choose ZIP archive</source>
        <translation>ZIP アーカイブを選択</translation>
    </message>
    <message id="accountsImportPickMbox">
        <source>Choose MBOX file</source>
        <translation>MBOX ファイルを選択</translation>
    </message>
    <message id="accountsFailureCredentials">
        <source>The server does not accept this user name and password.</source>
        <translation>サーバーはこのユーザー名とパスワードを受け付けません。</translation>
    </message>
    <message id="accountsFailureUnreachable">
        <source>The server cannot be reached. Check the server name and port.</source>
        <translation>サーバーに接続できません。サーバー名とポートを確認してください。</translation>
    </message>
    <message id="accountsFailureNoTls">
        <source>The server does not speak SSL/TLS on this port. Check the port or turn SSL/TLS off for a port with STARTTLS.</source>
        <translation>このポートではサーバーが SSL/TLS を使用していません。ポートを確認するか、STARTTLS のポートでは SSL/TLS をオフにしてください。</translation>
    </message>
    <message id="accountsFailureTimedOut">
        <source>The server did not answer in time.</source>
        <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message id="accountsFailureCertificate">
        <source>The server's certificate is not trusted. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>サーバーの証明書は信頼されていません。発行者: %1。SHA-256 フィンガープリント: %2</translation>
    </message>
    <message id="accountsFailureOther">
        <source>The server ended the connection unexpectedly. The log names the details.</source>
        <translation>サーバーが予期せず接続を終了しました。詳細はログに記録されています。</translation>
    </message>
    <message id="accountsUserName">
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="accountsUserNameHint">
        <source>Only if the server's login differs from the email address</source>
        <translation>サーバーのログイン名がメールアドレスと異なる場合のみ</translation>
    </message>
    <message id="accountsAutoDetectNothing">
        <source>No server settings found for %1. Please enter the server and port of your provider.</source>
        <extracomment>%1 = domain of the address</extracomment>
        <translation>%1 のサーバー設定が見つかりませんでした。プロバイダーのサーバーとポートを入力してください。</translation>
    </message>
    <message id="emailSaveAttachmentAs">
        <source>Save as… %1</source>
        <extracomment>%1 = attachment name and size</extracomment>
        <translation>名前を付けて保存… %1</translation>
    </message>
    <message id="emailSaveAttachmentTitle">
        <source>Choose a folder for the attachment</source>
        <translation>添付ファイルの保存先フォルダーを選択</translation>
    </message>
    <message id="emailAttachmentSaved">
        <source>Attachment saved to %1</source>
        <extracomment>%1 = path</extracomment>
        <translation>添付ファイルを %1 に保存しました</translation>
    </message>
    <message id="emailNoProgramForAttachment">
        <source>No program on this computer opens this type of file. Use “Save as…” to keep a copy.</source>
        <translation>このコンピューターにはこの種類のファイルを開くプログラムがありません。「名前を付けて保存…」でコピーを保存できます。</translation>
    </message>
    <message id="emailOpenProgramTitle">
        <source>Open a program?</source>
        <translation>プログラムを開きますか?</translation>
    </message>
    <message id="emailOpenProgramBody">
        <source>“%1” is a file of the type %2, which runs as a program and can change this computer. It came with a mail from %3. Open it only if you expected this file from this sender.</source>
        <extracomment>%1 = file name, %2 = file type (its extension), %3 = sender</extracomment>
        <translation>「%1」は %2 形式のファイルで、プログラムとして実行され、このコンピューターを変更できます。%3 からのメールに添付されていました。この送信者からこのファイルが届く予定だった場合にのみ開いてください。</translation>
    </message>
    <message id="emailOpenProgramAnyway">
        <source>Open anyway</source>
        <translation>それでも開く</translation>
    </message>
    <message id="importSourceTitle">
        <source>Import emails</source>
        <translation>メールのインポート</translation>
    </message>
    <message id="importSourceFiles">
        <source>Individual EML files</source>
        <translation>個別の EML ファイル</translation>
    </message>
    <message id="importSourceFilesBody">
        <source>Choose one or more .eml files</source>
        <translation>.eml ファイルを 1 つ以上選択</translation>
    </message>
    <message id="importSourceFolder">
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message id="importSourceFolderBody">
        <source>All .eml files in a folder and its subfolders</source>
        <translation>フォルダーとそのサブフォルダー内のすべての .eml ファイル</translation>
    </message>
    <message id="importSourceZip">
        <source>ZIP archive</source>
        <translation>ZIP アーカイブ</translation>
    </message>
    <message id="importSourceZipBody">
        <source>All .eml files inside a ZIP archive</source>
        <translation>ZIP アーカイブ内のすべての .eml ファイル</translation>
    </message>
    <message id="importSourceMbox">
        <source>MBOX file</source>
        <translation>MBOX ファイル</translation>
    </message>
    <message id="importSourceMboxBody">
        <source>All messages in an .mbox file</source>
        <translation>.mbox ファイル内のすべてのメッセージ</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message id="updateAvailableBody">
        <source>Version %1 is available.</source>
        <extracomment>%1 = version</extracomment>
        <translation>バージョン %1 が利用可能です。</translation>
    </message>
    <message id="updateInstallHint">
        <source>Download the installer and run it — your data is kept.</source>
        <translation>インストーラーをダウンロードして実行してください。データはそのまま残ります。</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message id="updateDownloadNow">
        <source>Download now</source>
        <translation>今すぐダウンロード</translation>
    </message>
    <message id="syncProgressLoading">
        <source>Loading messages...</source>
        <translation>メッセージを読み込んでいます...</translation>
    </message>
    <message id="syncProgressBatch">
        <source>Batch %1 / %2 ...</source>
        <extracomment>%1 = batch number, %2 = batches</extracomment>
        <translation>バッチ %1 / %2 ...</translation>
    </message>
    <message id="syncProgressCount">
        <source>%1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message id="syncProgressCancelled">
        <source>Cancelled after %1 / %2</source>
        <extracomment>%1 = messages done, %2 = messages in the batch</extracomment>
        <translation>%1 / %2 で中止しました</translation>
    </message>
    <message id="accountsFailureCertificateChanged">
        <source>The server shows another certificate than the one you trusted for it. It may have been renewed, or someone may be intercepting the connection: trust the new one only if you can confirm its fingerprint. Issued by: %1. SHA-256 fingerprint: %2</source>
        <extracomment>%1 = issuer, %2 = SHA-256 fingerprint</extracomment>
        <translation>サーバーは、信頼済みのものとは異なる証明書を提示しています。更新された可能性も、接続が傍受されている可能性もあります。フィンガープリントを確認できる場合にのみ新しい証明書を信頼してください。発行者: %1。SHA-256 フィンガープリント: %2</translation>
    </message>
    <message id="accountsTrustCertificate">
        <source>Trust this certificate</source>
        <extracomment>button</extracomment>
        <translation>この証明書を信頼</translation>
    </message>
    <message id="accountsTrustCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>この証明書を信頼しますか?</translation>
    </message>
    <message id="accountsTrustCertificateBody">
        <source>Your system does not trust the certificate of %1. Trust it only if you know that this server uses a certificate of its own (a server at home or at work, for example) and the fingerprint below is the one its administrator gave you. Korvane will then accept exactly this certificate for %1, port %2, and refuse any other.</source>
        <extracomment>%1 = server name, %2 = port</extracomment>
        <translation>お使いのシステムは %1 の証明書を信頼していません。このサーバーが独自の証明書を使っていること(自宅や職場のサーバーなど)、そして下のフィンガープリントが管理者から伝えられたものと一致することが分かっている場合にのみ信頼してください。Korvane は %1 のポート %2 についてこの証明書だけを受け入れ、それ以外はすべて拒否します。</translation>
    </message>
    <message id="accountsTrustCertificateDetails">
        <source>Issued to: %1
Issued by: %2
Valid until: %3
SHA-256: %4</source>
        <extracomment>%1 = certificate subject, %2 = issuer, %3 = expiry date, %4 = SHA-256 fingerprint</extracomment>
        <translation>発行先: %1
発行者: %2
有効期限: %3
SHA-256: %4</translation>
    </message>
    <message id="folderPickerParent">
        <source>Parent folder</source>
        <translation>親フォルダー</translation>
    </message>
    <message id="folderPickerHome">
        <source>Home folder</source>
        <translation>ホームフォルダー</translation>
    </message>
    <message id="folderPickerLocation">
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message id="folderPickerSubfolders">
        <source>Subfolders</source>
        <translation>サブフォルダー</translation>
    </message>
    <message id="folderPickerEmpty">
        <source>This folder has no subfolders. Choose it, or make a new one in it.</source>
        <translation>このフォルダーにはサブフォルダーがありません。このフォルダーを選ぶか、中に新しいフォルダーを作成してください。</translation>
    </message>
    <message id="folderPickerNewFolder">
        <source>New folder</source>
        <extracomment>button</extracomment>
        <translation>新しいフォルダー</translation>
    </message>
    <message id="folderPickerNewFolderName">
        <source>Name of the new folder</source>
        <translation>新しいフォルダーの名前</translation>
    </message>
    <message id="folderPickerCreate">
        <source>Create</source>
        <extracomment>button</extracomment>
        <translation>作成</translation>
    </message>
    <message id="folderPickerChoose">
        <source>Choose this folder</source>
        <extracomment>button</extracomment>
        <translation>このフォルダーを選択</translation>
    </message>
    <message id="folderPickerNameInvalid">
        <source>A folder name cannot be empty, "." or "..", nor contain / or \.</source>
        <translation>フォルダー名を空、"."、".." にすることはできず、/ や \ を含めることもできません。</translation>
    </message>
    <message id="folderPickerNotFound">
        <source>There is no folder %1.</source>
        <extracomment>%1 = the typed path</extracomment>
        <translation>フォルダー %1 はありません。</translation>
    </message>
    <message id="folderPickerExists">
        <source>%1 already exists here.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>%1 はここに既にあります。</translation>
    </message>
    <message id="folderPickerCreateFailed">
        <source>The folder %1 could not be created here. Check the name and your access rights.</source>
        <extracomment>%1 = folder name</extracomment>
        <translation>ここにフォルダー %1 を作成できませんでした。名前とアクセス権を確認してください。</translation>
    </message>
    <message id="syncStopping">
        <source>Stopping after the message being stored…</source>
        <extracomment>Shown after Cancel while the message being stored is finished</extracomment>
        <translation>保存中のメッセージの後で停止しています…</translation>
    </message>
    <message id="searchSortBy">
        <source>Sort by</source>
        <extracomment>Name of the box that chooses the order of search results, for screen readers</extracomment>
        <translation>並べ替え</translation>
    </message>
    <message id="syncAnotherRunBusy">
        <source>%1 is being archived right now. Only one account can be archived at a time: wait until that run is finished, then start this one again.</source>
        <extracomment>%1 = e-mail address of the account being archived in another window</extracomment>
        <translation>%1 は現在アーカイブ中です。一度にアーカイブできるアカウントは 1 つだけです。完了するまで待ってから、もう一度開始してください。</translation>
    </message>
    <message id="syncKeptToArchiveAgain">
        <source>%1 emails stayed on the server: a file of theirs is missing from the archive. The next run downloads them again.</source>
        <extracomment>%1 = number of e-mails</extracomment>
        <translation>%1 件のメールはサーバーに残りました。アーカイブにそのファイルがありません。次回の実行で再度ダウンロードされます。</translation>
    </message>
</context>
</TS>
