// The page side of the bridge between the game and its pages.
#pragma once

#include "GameUINatives.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QWebFrame;
class QWebPage;

namespace ns_zarn {

// Puts the page functions of GAME_UI_NATIVES into the window object of every
// frame of a page, before the frame's own scripts run; a call returns at once and
// waits in the bridge until the next step of the message loop takes it. In the
// other direction, calls the page's own "ProcessMessage" with game messages. Used
// on the page's thread only; the page must go before the bridge.
class GameUIPageBridge final : public QObject {
    Q_OBJECT

public:
    explicit GameUIPageBridge(QWebPage& page);

    // The page calls queued since the last take, oldest first.
    std::vector<GameUIPageCall> TakeCalls();

    // Calls the main frame's "ProcessMessage" (id, type text, info, flag) now, the
    // texts as string literals. Logs "ProcessMessage is undefined!" when the page
    // has no such property; a value that is not a function, or an exception it
    // throws, is ignored. Dropped while the page has never run a script.
    void CallProcessMessage(unsigned int id, const std::string& typeText, const std::string& info, signed char flag);

    // For the page functions only: queues one call. arguments is the JSON array
    // the page function made of its arguments.
    Q_INVOKABLE void Post(const QString& name, const QString& arguments);

private:
    void WatchFrame(QWebFrame* frame);
    void InstallNatives(QWebFrame* frame);

    QWebPage& m_Page;
    std::vector<GameUIPageCall> m_Calls;
    bool m_MainFrameHasScript = false;
};

} // namespace ns_zarn
