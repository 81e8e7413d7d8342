// The off-screen web page that shows the game's user interface.
#pragma once

#include <QWebPage>

class QUrl;
class QWebFrame;

namespace ns_zarn {

class GameUIPageAccess;

// Transparent where the page paints nothing; key events give the pages the
// Windows key code they carry; no dialog, file chooser or question ever opens,
// since a modal one would stop the frame loop that runs the page. Qt WebKit never
// asks a page whether to stop a long script: PageWorkWatch bounds them.
// A game comes from someone else: its pages load only what GameUIPageAccess allows
// (the files below their own folder and the game's folder, the one the player set
// with SetGamePageFolder before making the page), and have no way around it: no web
// sockets, which Qt WebKit opens itself, nor the workers that would open them; no
// plug-ins, media or DNS prefetch; no storage or database kept on disk; no clipboard.
class GameUIWebPage final : public QWebPage {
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
