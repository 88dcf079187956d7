import QtQuick
import QtWebEngine
import Korvane

// A message's HTML, shown and nothing more: no script, no plugin, no request
// beyond the message's own images, no navigation inside the view. A clicked
// link is handed out through linkActivated. The view is as tall as its
// content, up to maximumHeight.
Item {
    id: view

    property alias document: guard.document
    property alias inlineFiles: guard.inlineFiles
    property real maximumHeight: 8192
    readonly property alias refused: guard.refused
    readonly property alias refusedCount: guard.refusedCount
    readonly property alias title: web.title
    readonly property bool loaded: web.loadProgress === 100 && !web.loading
    signal linkActivated(url url)

    implicitHeight: Math.max(40, Math.min(maximumHeight, Math.ceil(web.contentsSize.height)))

    MailWebGuard {
        id: guard
        onDocumentChanged: {
            web.ownLoad = true
            web.url = guard.documentUrl
        }
    }

    WebEngineView {
        id: web
        objectName: "mailWebView"
        anchors.fill: parent
        profile: guard.profile
        // Mail is drawn on paper, as its senders expect, in either theme.
        backgroundColor: "white"
        settings.javascriptEnabled: false
        settings.javascriptCanOpenWindows: false
        settings.javascriptCanAccessClipboard: false
        settings.pluginsEnabled: false
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.localStorageEnabled: false
        settings.hyperlinkAuditingEnabled: false
        settings.dnsPrefetchEnabled: false
        settings.autoLoadIconsForPage: false
        settings.touchIconsEnabled: false
        settings.webGLEnabled: false
        settings.accelerated2dCanvasEnabled: false
        settings.pdfViewerEnabled: false
        settings.focusOnNavigationEnabled: false

        property bool ownLoad: false

        // Only the message's own page is ever loaded here.
        onNavigationRequested: (request) => {
            if (web.ownLoad && request.isMainFrame && request.url === guard.documentUrl) {
                web.ownLoad = false
                return
            }
            request.reject()
            if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation)
                view.linkActivated(request.url)
        }
        onNewWindowRequested: (request) => {
            if (request.userInitiated)
                view.linkActivated(request.requestedUrl)
        }
        // Nothing the page could ask for is granted.
        onFeaturePermissionRequested: (origin, feature) => web.grantFeaturePermission(origin, feature, false)
        onFileDialogRequested: (request) => { request.accepted = true; request.dialogReject() }
    }
}
