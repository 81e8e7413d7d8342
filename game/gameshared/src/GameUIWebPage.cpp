// The off-screen page: transparent, Windows key codes, no modal dialogs, and only
// the game's files to load.
#include "gameshared/GameUIWebPage.h"

#include "gameshared/GameUIPageAccess.h"
#include "gameshared/PageWorkWatch.h"
#include "gameshared/PageXmlLoads.h"

#include <QPalette>
#include <QUrl>
#include <QVariant>
#include <QWebFrame>
#include <QWebSettings>

#include <utility>

namespace ns_zarn {

namespace {

// Qt WebKit's defaults that would let a page past its access manager, keep its
// data on disk or read the clipboard.
const std::pair<QWebSettings::WebAttribute, bool> PAGE_SETTINGS[] = {
    // Composited layers need a view to draw them; off screen everything is painted.
    {QWebSettings::AcceleratedCompositingEnabled, false},
    {QWebSettings::LocalContentCanAccessRemoteUrls, false},
    {QWebSettings::PluginsEnabled, false},
    {QWebSettings::JavaEnabled, false},
    // Media players fetch their addresses themselves; prefetched names reach the
    // network's name servers.
    {QWebSettings::MediaEnabled, false},
    {QWebSettings::MediaSourceEnabled, false},
    {QWebSettings::DnsPrefetchEnabled, false},
    {QWebSettings::HyperlinkAuditingEnabled, false},
    {QWebSettings::JavascriptCanAccessClipboard, false},
    {QWebSettings::LocalStorageEnabled, false},
    {QWebSettings::OfflineStorageDatabaseEnabled, false},
    {QWebSettings::OfflineWebApplicationCacheEnabled, false},
};

// What Qt WebKit does past the access manager and the settings: web sockets are
// opened by Qt WebKit itself (and workers would open them in a scope of their own),
// a database, whatever the settings say, is written into the working folder, and an
// object address ("blob:") is loaded by Qt WebKit itself. Without the addresses no
// blob can be loaded; the blobs themselves stay, read by FileReader.
const char* const REMOVE_UNGUARDED =
    "delete window.WebSocket; delete window.Worker; delete window.openDatabase;"
    "delete window.URL.createObjectURL; delete window.URL.revokeObjectURL;"
    "delete window.webkitURL.createObjectURL; delete window.webkitURL.revokeObjectURL;";

} // namespace

PageStartRoomCheck::PageStartRoomCheck()
{
    CheckRoomForPageStart();
}

GameUIWebPage::GameUIWebPage() : m_Access(new GameUIPageAccess(this))
{
    GuardPageXmlLoads();
    QPalette transparent = palette();
    transparent.setBrush(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    // WebKit then takes a key event's native virtual key as the page's key code.
    setProperty("_q_useNativeVirtualKeyAsDOMKey", true);
    for (const auto& [attribute, on] : PAGE_SETTINGS)
        settings()->setAttribute(attribute, on);
    setNetworkAccessManager(m_Access);
    RemoveUnguarded(mainFrame());
    connect(this, &QWebPage::frameCreated, this, &GameUIWebPage::RemoveUnguarded);
}

void GameUIWebPage::Load(const QUrl& address)
{
    m_Access->SetHostPage(address);
    mainFrame()->load(address);
}

void GameUIWebPage::RemoveUnguarded(QWebFrame* frame)
{
    // Each frame's window is made anew for every document, before its scripts run.
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this,
            [frame] { frame->evaluateJavaScript(QString::fromLatin1(REMOVE_UNGUARDED)); });
}

void GameUIWebPage::javaScriptAlert(QWebFrame*, const QString&) {}

bool GameUIWebPage::javaScriptConfirm(QWebFrame*, const QString&)
{
    return false;
}

bool GameUIWebPage::javaScriptPrompt(QWebFrame*, const QString&, const QString&, QString*)
{
    return false;
}

QString GameUIWebPage::chooseFile(QWebFrame*, const QString&)
{
    return QString();
}

} // namespace ns_zarn
