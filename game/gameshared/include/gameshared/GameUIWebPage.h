// The off-screen web page that shows the game's user interface.
#pragma once

#include <QWebPage>

class QUrl;
class QWebFrame;

namespace ns_zarn {

class GameUIPageAccess;

// Asks the page watch for the room in memory a page's start takes (CheckRoomForPageStart),
// as it is made: a base of GameUIWebPage's before QWebPage, so that the check comes
// before QWebPage's own start, where Qt WebKit would crash for want of it.
struct PageStartRoomCheck {
    PageStartRoomCheck();
};

// Transparent where the page paints nothing; key events give the pages the
// Windows key code they carry; no dialog, file chooser or question ever opens,
// since a modal one would stop the frame loop that runs the page. Qt WebKit never
// asks a page whether to stop a long script: PageWorkWatch bounds them.
// A game comes from someone else: its pages load only what GameUIPageAccess allows
// (the regular files below their own folder and the game's folders, those the player
// served in FileGate::Game() before making the page), and have no way around it: no
// web sockets, which Qt WebKit opens itself, nor the workers that would open them; no
// object addresses ("blob:"), whose loads Qt WebKit makes itself (and answers a
// synchronous one with bytes that are not the blob's); no plug-ins, media or DNS
// prefetch; no storage or database kept on disk; no clipboard. What its XML, XSLT and
// DTDs name is held to the same rule (GuardPageXmlLoads, from the first page on).
class GameUIWebPage final : private PageStartRoomCheck, public QWebPage {
public:
    GameUIWebPage();

    // Loads the host's page into the main frame: what lies below its folder is the
    // page's to read.
    void Load(const QUrl& address);

protected:
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
    bool javaScriptConfirm(QWebFrame* frame, const QString& message) override;
    bool javaScriptPrompt(QWebFrame* frame, const QString& message, const QString& defaultValue,
                          QString* result) override;
    QString chooseFile(QWebFrame* frame, const QString& suggestedFile) override;

private:
    void RemoveUnguarded(QWebFrame* frame);

    GameUIPageAccess* m_Access; // owned as the page's child
};

} // namespace ns_zarn
