// What a game's pages may reach: the regular files below their own folder and the
// game's folders, judged by where they really lead; nothing of the network, by any way
// a page has; no object addresses; nothing kept on disk.
#include "FileGate.h"
#include "GameUIPageFixture.h"
#include "LogCapture.h"
#include "ServedGame.h"
#include "gameshared/PageWorkWatch.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Longer than any of a page's reads takes, on a busy machine too.
constexpr std::chrono::seconds HOLD_LIMIT{10};

// No memory limit: these watches look at the time alone.
MemoryRoom UnlimitedRoom()
{
    return MemoryRoom();
}

// Watches the frame loop while a page reads: a read that holds it longer than a
// page's own work ever takes is counted, and the pipes it may wait on are opened for
// writing (by the watch's thread), which lets the read go on.
class HoldWatch {
public:
    explicit HoldWatch(std::vector<std::string> pipes)
        : m_Pipes(std::move(pipes)),
          m_Watch(HOLD_LIMIT, 0, UnlimitedRoom, [this](const PageWorkWatch::Overrun&) { Release(); })
    {
    }
    PageWorkWatch& Watch() { return m_Watch; }
    int Holds() const { return m_Holds; }

private:
    void Release()
    {
        ++m_Holds;
        for (const std::string& pipe : m_Pipes) {
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        }
    }

    const std::vector<std::string> m_Pipes;
    std::atomic<int> m_Holds{0};
    PageWorkWatch m_Watch; // last: its thread reports into the members above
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

TEST_F(GameUIPageAccessTest, APageReadsOnlyRegularFilesBelowItsOwnFolderAndTheGamesFolders)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder / "pages/sub");
    fs::create_directories(folder / "game");
    fs::create_directories(folder / "outside");
    ASSERT_TRUE(WriteWholeFile(folder / "pages/own.txt", "own"));
    ASSERT_TRUE(WriteWholeFile(folder / "pages/sub/below.txt", "below"));
    ASSERT_TRUE(WriteWholeFile(folder / "game/data.txt", "game"));
    ASSERT_TRUE(WriteWholeFile(folder / "outside/secret.txt", "secret"));
    fs::create_symlink("sub/below.txt", folder / "pages/inner.txt");
    fs::create_symlink("../outside/secret.txt", folder / "pages/link.txt");
    fs::create_symlink("../outside", folder / "pages/linked");
    fs::create_symlink("../outside/secret.txt", folder / "game/link.txt");
    fs::create_symlink("/dev/zero", folder / "pages/zero");
    ASSERT_EQ(::mkfifo((folder / "pages/pipe").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "game/pipe").c_str(), 0600), 0);
    // A game's folder that is the system's devices: what lies in it is still no file.
    fs::create_symlink("/dev", folder / "devices");
    // The player serves the game's folders before it makes its page.
    ui.Shutdown();
    const test::ServedGame game({folder / "game", folder / "devices"});
    ui.Startup(&view);
    ASSERT_TRUE(LoadPage("<script>" + READ + "</script>", "pages/page.html"));

    const std::string file = "file://" + folder.Path();
    struct Read {
        const char* what;
        std::string address;
        const char* expected;
    };
    const Read reads[] = {
        {"a file of the page's folder", "own.txt", "own"},
        {"a file below it", "sub/below.txt", "below"},
        {"a link to a file inside", "inner.txt", "below"},
        {"a file of the game's folder", file + "/game/data.txt", "game"},
        {"../ out of the page's folder", "../outside/secret.txt", "refused"},
        {"../ out of a folder below", "sub/../../outside/secret.txt", "refused"},
        {"a file outside", file + "/outside/secret.txt", "refused"},
        {"a link to a file outside", "link.txt", "refused"},
        {"a folder link out", "linked/secret.txt", "refused"},
        {"a link out of the game's folder", file + "/game/link.txt", "refused"},
        {"a link to a device", "zero", "refused"},
        {"a device in a game's folder", file + "/devices/null", "refused"},
        {"a folder", "sub", "refused"},
        {"a pipe", "pipe", "refused"},
        {"a pipe of the game's folder", file + "/game/pipe", "refused"},
        {"a file named with a machine", "file://elsewhere" + folder.Path() + "/pages/own.txt", "refused"},
    };
    LogCapture log("VeltaneGameUI");
    for (const Read& read : reads) {
        SCOPED_TRACE(read.what);
        HoldWatch hold({folder / "pages/pipe", folder / "game/pipe"});
        {
            const PageWork frames(hold.Watch());
            EXPECT_EQ(Reply("__sendInfo(0, 40, read('" + read.address + "'), 0)", 40).info, read.expected);
        }
        EXPECT_EQ(hold.Holds(), 0) << "the read held the frame loop";
    }
    const std::string secret = file + "/outside/secret.txt";
    EXPECT_EQ(Reply("__sendInfo(0, 40, read('" + secret + "?again'), 0)", 40).info, "refused");
    EXPECT_EQ(Count(log.Text(), secret + " is refused"), 1u) << "once per address: " << log.Text();
    for (const char* kind : {"/pages/pipe", "/devices/null"})
        EXPECT_EQ(Count(log.Text(), file + kind + " is refused: it is not a regular file"), 1u) << log.Text();
}

// A page's own scripts, frames and pictures are loaded past the script's read, and
// the page itself by its host: none waits on a pipe either.
TEST_F(GameUIPageAccessTest, NoLoadOfAPageWaitsOnAPipe)
{
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(LoadPage("<p>pipes</p>"));
    const std::string done = "function () { __sendInfo(0, 41, 'done', 0); }";
    struct Load {
        const char* what;
        std::string script;
    };
    const Load loads[] = {
        {"a script", "var script = document.createElement('script'); script.onload = script.onerror = " + done +
                         "; script.src = 'pipe'; document.body.appendChild(script);"},
        {"a picture",
         "var picture = new Image(); picture.onload = picture.onerror = " + done + "; picture.src = 'pipe';"},
        {"a frame", "var frame = document.createElement('iframe'); frame.onload = " + done +
                        "; frame.src = 'pipe'; document.body.appendChild(frame);"},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(load.what);
        HoldWatch hold({pipe});
        {
            const PageWork frames(hold.Watch());
            Reply(load.script, 41);
        }
        EXPECT_EQ(hold.Holds(), 0) << "the load held the frame loop";
    }
    HoldWatch hold({pipe});
    {
        const PageWork frames(hold.Watch());
        ui.LoadUI(pipe);
        Reply("__sendInfo(0, 41, 'done', 0)", 41);
    }
    EXPECT_EQ(hold.Holds(), 0) << "the page's own load held the frame loop";
}

// Qt WebKit loads an object address ("blob:") itself, past what the page may load,
// and answers a synchronous read of one with bytes that are not the blob's: a page
// makes none, and reads its blobs with FileReader.
TEST_F(GameUIPageAccessTest, APageReadsItsBlobsButMakesNoAddressesOfThem)
{
    ASSERT_TRUE(LoadPage("<script>" + READ + "</script><iframe id=\"inner\" src=\"about:blank\"></iframe>"));
    EXPECT_EQ(Reply("var fresh = document.createElement('iframe'); document.body.appendChild(fresh);"
                    "__sendInfo(0, 44, [window, document.getElementById('inner').contentWindow, "
                    "fresh.contentWindow].map(function (frame) {"
                    "  return [typeof frame.URL.createObjectURL, typeof frame.webkitURL.createObjectURL].join(' ');"
                    "}).join(', '), 0)",
                    44)
                  .info,
              "undefined undefined, undefined undefined, undefined undefined");
    EXPECT_EQ(Reply("__sendInfo(0, 44, read('blob:file:///0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0'), 0)", 44).info,
              "refused")
        << "an address no page could have made";
    EXPECT_EQ(Reply("var reader = new FileReader(); reader.onloadend = function () {"
                    "  __sendInfo(0, 44, String(reader.result), 0); };"
                    "reader.readAsText(new Blob(['the blob', \"'s text\"]));",
                    44)
                  .info,
              "the blob's text");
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
