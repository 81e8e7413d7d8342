// What a game's pages may reach: the files below their own folder and the game's
// folder, judged by where they really lead; nothing of the network, by any way a
// page has; nothing kept on disk.
#include "GameUIPageFixture.h"
#include "LogCapture.h"
#include "gameshared/GamePageFolder.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <filesystem>
#include <string>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// The page's read of an address: the text it got, or "refused".
const std::string READ = "function read(address) {"
                         "  var request = new XMLHttpRequest();"
                         "  try { request.open('GET', address, false); request.send(); }"
                         "  catch (e) { return 'refused'; }"
                         "  return request.responseText || 'refused';"
                         "}";

// A listener on the loopback that answers every request with an empty page and
// keeps what it was sent.
class Listener {
public:
    Listener()
    {
        m_Server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_Server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* peer = m_Server.nextPendingConnection()) {
                QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
                    m_Received += peer->readAll().toStdString();
                    peer->write("HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n");
                    peer->disconnectFromHost();
                });
            }
        });
    }
    std::string Address() const { return "127.0.0.1:" + std::to_string(m_Server.serverPort()); }
    const std::string& Received() const { return m_Received; }

private:
    QTcpServer m_Server;
    std::string m_Received;
};

// The game's folder for the pages made while it lives.
class GameFolder {
public:
    explicit GameFolder(const std::string& folder) { SetGamePageFolder(folder); }
    ~GameFolder() { SetGamePageFolder(std::string()); }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;
};

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

using GameUIPageAccessTest = GameUIPageTest;

TEST_F(GameUIPageAccessTest, APageReadsOnlyBelowItsOwnFolderAndTheGamesFolder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder / "pages/sub");
    fs::create_directories(folder / "game");
    fs::create_directories(folder / "outside");
    ASSERT_TRUE(WriteWholeFile(folder / "pages/own.txt", "own"));
    ASSERT_TRUE(WriteWholeFile(folder / "pages/sub/below.txt", "below"));
    ASSERT_TRUE(WriteWholeFile(folder / "game/data.txt", "game"));
    ASSERT_TRUE(WriteWholeFile(folder / "outside/secret.txt", "secret"));
    fs::create_symlink("../outside/secret.txt", folder / "pages/link.txt");
    fs::create_symlink("../outside", folder / "pages/linked");
    fs::create_symlink("../outside/secret.txt", folder / "game/link.txt");
    // The player names the game's folder before it makes its page.
    ui.Shutdown();
    const GameFolder game(folder / "game");
    ui.Startup(&view);
    ASSERT_TRUE(LoadPage("<script>" + READ + "</script>", "pages/page.html"));

    const std::string gameFile = "file://" + (folder / "game/data.txt");
    struct Read {
        std::string address;
        const char* expected;
    };
    const Read reads[] = {
        {"own.txt", "own"},
        {"sub/below.txt", "below"},
        {gameFile, "game"},
        {"../outside/secret.txt", "refused"},
        {"sub/../../outside/secret.txt", "refused"},
        {"file://" + (folder / "outside/secret.txt"), "refused"},
        {"link.txt", "refused"},
        {"linked/secret.txt", "refused"},
        {"file://" + (folder / "game/link.txt"), "refused"},
        {"file://elsewhere" + (folder / "pages/own.txt"), "refused"},
    };
    LogCapture log("VeltaneGameUI");
    for (const Read& read : reads) {
        SCOPED_TRACE(read.address);
        EXPECT_EQ(Reply("__sendInfo(0, 40, read('" + read.address + "'), 0)", 40).info, read.expected);
    }
    const std::string secret = "file://" + (folder / "outside/secret.txt");
    EXPECT_EQ(Reply("__sendInfo(0, 40, read('" + secret + "?again'), 0)", 40).info, "refused");
    EXPECT_EQ(Count(log.Text(), secret + " is refused"), 1u) << "once per address: " << log.Text();
}

TEST_F(GameUIPageAccessTest, NothingAPageDoesReachesTheNetwork)
{
    Listener listener;
    ASSERT_TRUE(LoadPage("<p>network</p>"));
    const std::string address = "http://" + listener.Address() + "/leak?d=secret";
    // Each load tells the page it is over, whichever way it ends.
    const std::string done = "function () { __sendInfo(0, 41, 'done', 0); }";
    struct Load {
        const char* what;
        std::string script;
    };
    const Load loads[] = {
        {"a picture", "var picture = new Image(); picture.onload = picture.onerror = " + done + "; picture.src = '" +
                          address + "';"},
        {"a request", "var request = new XMLHttpRequest(); request.onloadend = " + done + "; request.open('GET', '" +
                          address + "'); request.send();"},
        {"a script", "var script = document.createElement('script'); script.onload = script.onerror = " + done +
                         "; script.src = '" + address + "'; document.body.appendChild(script);"},
        {"a frame", "var frame = document.createElement('iframe'); frame.onload = " + done + "; frame.src = '" +
                        address + "'; document.body.appendChild(frame);"},
        {"a style sheet", "var sheet = document.createElement('link'); sheet.rel = 'stylesheet'; sheet.onload = "
                          "sheet.onerror = " +
                              done + "; sheet.href = '" + address + "'; document.head.appendChild(sheet);"},
        {"a form sent into a frame",
         "var target = document.createElement('iframe'); target.name = 'sent'; target.onload = " + done +
             "; document.body.appendChild(target); var form = document.createElement('form'); form.method = 'post';"
             " form.target = 'sent'; form.action = '" +
             address + "'; document.body.appendChild(form); form.submit();"},
        {"an event source", "var source = new EventSource('" + address + "'); source.onerror = " + done + ";"},
    };
    LogCapture log("VeltaneGameUI");
    for (const Load& load : loads) {
        SCOPED_TRACE(load.what);
        Reply(load.script, 41);
        EXPECT_EQ(listener.Received(), "");
    }
    EXPECT_NE(log.Text().find("http://" + listener.Address() + "/leak is refused: a game's pages reach no network"),
              std::string::npos)
        << "logged without the query, which carries what the page would send: " << log.Text();
}

// Qt WebKit opens web sockets itself, past what the page may load, and workers have
// sockets of their own; it writes databases into the working folder.
TEST_F(GameUIPageAccessTest, NoFrameOfAPageHasSocketsWorkersOrDatabases)
{
    ASSERT_TRUE(LoadPage("<iframe id=\"inner\" src=\"about:blank\"></iframe>"));
    EXPECT_EQ(Reply("var inner = document.getElementById('inner').contentWindow;"
                    "__sendInfo(0, 42, [window, inner].map(function (frame) {"
                    "  return [typeof frame.WebSocket, typeof frame.Worker, typeof frame.openDatabase].join(' ');"
                    "}).join(', '), 0)",
                    42)
                  .info,
              "undefined undefined undefined, undefined undefined undefined");
}

TEST_F(GameUIPageAccessTest, APageKeepsNothingOnDisk)
{
    TestFolder working;
    const WorkingFolder inWorking(working.Path());
    ASSERT_TRUE(LoadPage("<p>storage</p>"));
    Reply("try { localStorage.setItem('kept', 'yes'); } catch (e) {}"
          "try { openDatabase('kept', '1', 'kept', 1000).transaction(function (t) {"
          "  t.executeSql('CREATE TABLE kept (a)'); }); } catch (e) {}"
          "__sendInfo(0, 43, 'tried', 0);",
          43);
    EXPECT_TRUE(std::filesystem::is_empty(working.Path()));
}
