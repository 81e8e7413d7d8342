// The off-screen web page that shows the game's user interface.
#pragma once

#include <QWebPage>

namespace ns_zarn {

// Transparent where the page paints nothing; key events give the pages the
// Windows key code they carry; no dialog, file chooser or question ever opens,
// since a modal one would stop the frame loop that runs the page. Qt WebKit never
// asks a page whether to stop a long script: PageWorkWatch bounds them.
class GameUIWebPage final : public QWebPage {
public:
    GameUIWebPage();

protected:
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
    bool javaScriptConfirm(QWebFrame* frame, const QString& message) override;
    bool javaScriptPrompt(QWebFrame* frame, const QString& message, const QString& defaultValue,
                          QString* result) override;
    QString chooseFile(QWebFrame* frame, const QString& suggestedFile) override;
};

} // namespace ns_zarn
