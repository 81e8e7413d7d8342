// What a game's pages may reach: the regular files below their own folder and the
// game's folders, judged by where they really lead; nothing of the network, by any way
// a page has; no object addresses; nothing kept on disk.
#include "FileGate.h"
#include "GameUIPageFixture.h"
#include "LinkSwapper.h"
#include "LogCapture.h"
#include "LoopbackListener.h"
#include "PageHoldWatch.h"
#include "ServedGame.h"
#include "TextCount.h"
#include "gameshared/GameUIPageAccess.h"
#include "gameshared/GameUIWebPage.h"
#include "gameshared/PageWorkWatch.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWebFrame>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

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

// The descriptors this process has open on the file.
size_t DescriptorsOn(const std::string& file)
{
    size_t open = 0;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failure))
        open += std::filesystem::read_symlink(entry.path(), failure) == file ? 1 : 0;
    return open;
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
        PageHoldWatch hold({folder / "pages/pipe", folder / "game/pipe"});
        {
            const PageWork frames(hold.Watch());
            EXPECT_EQ(Reply("__sendInfo(0, 40, read('" + read.address + "'), 0)", 40).info, read.expected);
        }
        EXPECT_EQ(hold.Holds(), 0) << "the read held the frame loop";
    }
    const std::string secret = file + "/outside/secret.txt";
    EXPECT_EQ(Reply("__sendInfo(0, 40, read('" + secret + "?again'), 0)", 40).info, "refused");
    EXPECT_EQ(CountOf(log.Text(), secret + " is refused"), 1u) << "once per address: " << log.Text();
    for (const char* kind : {"/pages/pipe", "/devices/null"})
        EXPECT_EQ(CountOf(log.Text(), file + kind + " is refused: it is not a regular file"), 1u) << log.Text();
}

// The page the host loads, and the folder it may read from, are judged by where they
// lead: a page that a link leads out of the game's folders to is refused, and so are
// its reads of the files beside it there.
TEST_F(GameUIPageAccessTest, AHostsPageIsJudgedByWhereItsFolderLeads)
{
    namespace fs = std::filesystem;
    for (const char* made : {"game/ui", "game/shared", "work/ui", "outside"})
        fs::create_directories(folder / made);
    const auto page = [](const std::string& text) { return "<!DOCTYPE html><html><body>" + text + "</body></html>"; };
    for (const char* pages : {"game/ui", "game/shared", "work/ui"}) {
        ASSERT_TRUE(WriteWholeFile(folder / (pages + std::string("/page.html")), page("a page")));
        ASSERT_TRUE(WriteWholeFile(folder / (pages + std::string("/beside.txt")), pages));
    }
    ASSERT_TRUE(WriteWholeFile(folder / "outside/evil.html", page("the outside page")));
    ASSERT_TRUE(WriteWholeFile(folder / "outside/beside.txt", "outside"));
    fs::create_symlink("../shared", folder / "game/ui/inner");
    fs::create_symlink("../../outside", folder / "game/ui/sub");
    fs::create_symlink("../../outside/evil.html", folder / "game/ui/evil.html");
    fs::create_directories(folder / "linkgame");
    fs::create_symlink("../outside", folder / "linkgame/ui");
    fs::create_symlink("../../outside", folder / "work/ui/sub");
    // The working folder that holds "work" is none of the game's.
    const test::ServedGame game({folder / "game", folder / "linkgame"});

    struct HostPage {
        const char* what;
        const char* path;
        const char* beside; // what its read of "beside.txt" answers; null: the page is refused
    };
    const HostPage hostPages[] = {
        {"a page of the game", "game/ui/page.html", "game/ui"},
        {"a page through a folder link inside the game", "game/ui/inner/page.html", "game/shared"},
        {"a page of a working folder outside the game", "work/ui/page.html", "work/ui"},
        {"a page through a folder link out", "game/ui/sub/evil.html", nullptr},
        {"a page whose \"ui\" is a link out", "linkgame/ui/evil.html", nullptr},
        {"a page that is a link out", "game/ui/evil.html", nullptr},
        {"a page through a folder link out of the working folder", "work/ui/sub/evil.html", nullptr},
    };
    LogCapture log("VeltaneGameUI");
    const QString outsideBeside = QUrl::fromLocalFile(QString::fromStdString(folder / "outside/beside.txt")).toString();
    for (const HostPage& hostPage : hostPages) {
        SCOPED_TRACE(hostPage.what);
        GameUIWebPage web;
        std::optional<bool> loaded;
        QObject::connect(&web, &QWebPage::loadFinished, [&loaded](bool ok) { loaded = ok; });
        web.Load(QUrl::fromLocalFile(QString::fromStdString(folder / hostPage.path)));
        ASSERT_TRUE(FramesUntil([&] { return loaded.has_value(); }));
        QWebFrame& frame = *web.mainFrame();
        const auto read = [&frame](const QString& address) {
            return EvaluateInPage(frame, QString::fromStdString(READ) + "read('" + address + "')").toString();
        };
        EXPECT_EQ(*loaded, hostPage.beside != nullptr);
        if (hostPage.beside) {
            EXPECT_EQ(read("beside.txt").toStdString(), hostPage.beside);
        } else {
            EXPECT_FALSE(frame.toPlainText().contains("outside page")) << frame.toPlainText().toStdString();
            EXPECT_TRUE(log.Contains(hostPage.path + std::string(" is refused"))) << log.Text();
        }
        EXPECT_EQ(read(outsideBeside).toStdString(), "refused");
    }
}

// A page's file is opened once, as it is judged: another program that swaps it for a
// link out and back while the page reads it gets the page nothing from outside, and the
// swap is said as any refusal is.
TEST_F(GameUIPageAccessTest, AFileSwappedForALinkOutIsNeverReadOutside)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder / "game/ui");
    fs::create_directories(folder / "outside");
    ASSERT_TRUE(WriteWholeFile(folder / "game/ui/r.txt", "inside"));
    ASSERT_TRUE(WriteWholeFile(folder / "outside/secret.txt", "outside"));
    const test::ServedGame game({folder / "game"});
    // Each call reads the file again and again, and counts what it got.
    ASSERT_TRUE(LoadPage("<script>" + READ +
                             "function count(reads) {"
                             "  var got = {inside: 0, outside: 0, refused: 0};"
                             "  for (var i = 0; i < reads; ++i) {"
                             "    var text = read('r.txt');"
                             "    got[text in got ? text : 'refused'] += 1;"
                             "  }"
                             "  return [got.inside, got.outside, got.refused].join(' ');"
                             "}</script>",
                         "game/ui/page.html"));
    LogCapture log("VeltaneGameUI");
    // Reads go on until they have met the file and the link thousands of times each (a
    // page that opened a judged name again read the outside file in its first few
    // hundred). On a busy machine the swapper may keep one side for long stretches, so
    // the reads are bounded by time rather than by their number.
    constexpr uint64_t EACH = 3000;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    uint64_t inside = 0;
    uint64_t outside = 0;
    uint64_t refused = 0;
    {
        LinkSwapper swapper(folder / "game/ui/r.txt", folder / "outside/secret.txt");
        while (outside == 0 && (inside < EACH || refused < EACH) && std::chrono::steady_clock::now() < giveUp) {
            std::istringstream got(Reply("__sendInfo(0, 45, count(200), 0)", 45).info);
            uint64_t batch[3] = {};
            got >> batch[0] >> batch[1] >> batch[2];
            inside += batch[0];
            outside += batch[1];
            refused += batch[2];
        }
        EXPECT_TRUE(swapper.Swapping());
        EXPECT_GT(swapper.Swaps(), 0u);
    }
    EXPECT_EQ(outside, 0u) << inside << " reads inside, " << refused << " refused";
    EXPECT_GE(inside, EACH) << "the file was not read between the swaps";
    EXPECT_GE(refused, EACH) << "the swaps were not met";
    EXPECT_EQ(CountOf(log.Text(), "file://" + folder.Path() + "/game/ui/r.txt is refused"), 1u) << log.Text();
}

// The folder of the page a host loads is lent to the page as it was judged: another
// program that swaps it for a link out and back as pages are loaded lends the pages
// nothing outside.
TEST_F(GameUIPageAccessTest, APagesFolderSwappedForALinkOutIsNeverLentToIt)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder / "game/ui");
    fs::create_directories(folder / "outside");
    ASSERT_TRUE(WriteWholeFile(folder / "outside/secret.txt", "outside"));
    const test::ServedGame game({folder / "game"});
    // Made last on this thread: it judges the XML libraries' loads below.
    GameUIPageAccess access;
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString(folder / "game/ui/page.html"));
    const QUrl secret = QUrl::fromLocalFile(QString::fromStdString(folder / "outside/secret.txt"));
    LogCapture log("VeltaneGameUI");
    constexpr int PAGES = 20000;
    int lent = 0;
    {
        LinkSwapper swapper(folder / "game/ui", folder / "outside");
        for (int loaded = 0; loaded < PAGES; ++loaded) {
            access.SetHostPage(page);
            const int descriptor = GameUIPageAccess::OpenForXml(secret);
            if (descriptor >= 0) {
                ++lent;
                ::close(descriptor);
            }
        }
        EXPECT_TRUE(swapper.Swapping());
        EXPECT_GT(swapper.Swaps(), 0u);
    }
    EXPECT_EQ(lent, 0) << "pages lent the folder outside, of " << PAGES;
}

// A page is served its file as the file was when it was opened: all of it whatever its
// size, its headers alone for HEAD, what is left of it where another program shortens
// it meanwhile, and no more than it held where another lengthens it. Its descriptor
// goes once the file is read, or with the answer.
TEST_F(GameUIPageAccessTest, AFileIsServedAsItWasOpened)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder / "game");
    const std::string file = fs::canonical(folder.Path()) / "game/file.txt";
    const test::ServedGame game({folder / "game"});
    GameUIPageAccess access;
    access.SetHostPage(QUrl::fromLocalFile(QString::fromStdString(folder / "game/page.html")));
    const QNetworkRequest request(QUrl::fromLocalFile(QString::fromStdString(file)));

    const std::string sizes[] = {"", "x", std::string(100000, 'b') + "end"};
    for (const std::string& text : sizes) {
        SCOPED_TRACE(std::to_string(text.size()) + " bytes");
        ASSERT_TRUE(WriteWholeFile(file, text));
        const std::unique_ptr<QNetworkReply> got(access.get(request));
        EXPECT_TRUE(got->isFinished());
        EXPECT_EQ(got->error(), QNetworkReply::NoError);
        EXPECT_EQ(got->header(QNetworkRequest::ContentLengthHeader).toULongLong(), text.size());
        EXPECT_EQ(got->readAll().toStdString(), text);
        EXPECT_TRUE(got->atEnd());
        EXPECT_EQ(DescriptorsOn(file), 0u) << "the file read, its descriptor is closed";
        const std::unique_ptr<QNetworkReply> head(access.head(request));
        EXPECT_EQ(head->header(QNetworkRequest::ContentLengthHeader).toULongLong(), text.size());
        EXPECT_TRUE(head->readAll().isEmpty());
    }

    ASSERT_TRUE(WriteWholeFile(file, "0123456789"));
    const std::unique_ptr<QNetworkReply> shortened(access.get(request));
    ASSERT_EQ(::truncate(file.c_str(), 4), 0);
    EXPECT_EQ(shortened->readAll().toStdString(), "0123");
    EXPECT_TRUE(shortened->atEnd());
    const std::unique_ptr<QNetworkReply> lengthened(access.get(request));
    ASSERT_TRUE(WriteWholeFile(file, "0123456789"));
    EXPECT_EQ(lengthened->readAll().toStdString(), "0123");
    EXPECT_TRUE(lengthened->atEnd());

    std::unique_ptr<QNetworkReply> unread(access.get(request));
    EXPECT_EQ(DescriptorsOn(file), 1u);
    unread.reset();
    EXPECT_EQ(DescriptorsOn(file), 0u) << "an answer gone unread takes its descriptor with it";
}

// A page reads its files and writes none of them, whatever its request's method.
TEST_F(GameUIPageAccessTest, APageWritesNoFile)
{
    ASSERT_TRUE(WriteWholeFile(folder / "kept.txt", "kept"));
    ASSERT_TRUE(LoadPage("<p>writes</p>"));
    LogCapture log("VeltaneGameUI");
    for (const char* method : {"PUT", "POST", "DELETE", "PATCH"}) {
        SCOPED_TRACE(method);
        Reply(std::string("var request = new XMLHttpRequest(); request.onloadend = function () {"
                          "  __sendInfo(0, 46, String(request.status), 0); };"
                          "request.open('") +
                  method + "', 'kept.txt'); request.send('written');",
              46);
        EXPECT_EQ(ReadWholeFile(folder / "kept.txt"), "kept");
    }
    EXPECT_EQ(CountOf(log.Text(), "A page's write to file://" + folder.Path() +
                                      "/kept.txt is refused: a game's pages write no file"),
              1u)
        << log.Text();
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
        PageHoldWatch hold({pipe});
        {
            const PageWork frames(hold.Watch());
            Reply(load.script, 41);
        }
        EXPECT_EQ(hold.Holds(), 0) << "the load held the frame loop";
    }
    PageHoldWatch hold({pipe});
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
    LoopbackListener listener;
    ASSERT_TRUE(LoadPage("<p>network</p>"));
    const std::string address = listener.Address() + "/leak?d=secret";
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
    EXPECT_NE(log.Text().find(listener.Address() + "/leak is refused: a game's pages reach no network"),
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
