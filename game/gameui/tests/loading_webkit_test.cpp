// Loading pages: file paths and addresses, reloads, and page dialogs that never
// stop the frame loop.
#include "GameUIPageFixture.h"
#include "LogCapture.h"

#include <QUrl>

#include <filesystem>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// Every page of these tests says which it is when it has loaded.
std::string Page(const std::string& name)
{
    return "<!DOCTYPE html><html><body><script>window.addEventListener('load', function () {"
           "__sendInfo(0, 30, '" +
           name + "', 0); });</script></body></html>";
}

} // namespace

using GameUILoadingTest = GameUIPageTest;

TEST_F(GameUILoadingTest, PathsAndAddressesLoadTheirPages)
{
    std::filesystem::create_directory(folder / "ui");
    ASSERT_TRUE(WriteWholeFile(folder / "ui/absolute page.html", Page("absolute")));
    ASSERT_TRUE(WriteWholeFile(folder / "ui/relative.html", Page("relative")));
    ASSERT_TRUE(WriteWholeFile(folder / "ui/address.html", Page("address")));
    const auto loads = [&](const std::string& url, const std::string& name) {
        const size_t before = Received(30).size();
        ui.LoadUI(url);
        return FramesUntil([&] { return Received(30).size() > before; }) && Received(30).back().info == name;
    };
    EXPECT_TRUE(loads(folder / "ui/absolute page.html", "absolute"));
    {
        const WorkingFolder working(folder.Path());
        EXPECT_TRUE(loads("ui/relative.html", "relative"));
    }
    const std::string address =
        QUrl::fromLocalFile(QString::fromStdString(folder / "ui/address.html")).toString().toStdString();
    EXPECT_TRUE(loads(address, "address"));

    LogCapture log("VeltaneGameUI");
    ui.LoadUI("");
    EXPECT_TRUE(log.Contains("LoadUI with an empty address")) << log.Text();
    EXPECT_EQ(Reply("__sendInfo(0, 31, document.location.pathname.split('/').pop(), 0)", 31).info, "address.html");
}

// A page file that is not there is said to be missing, and the page shown stays.
TEST_F(GameUILoadingTest, AMissingPageIsReportedAndTheShownPageStays)
{
    ASSERT_TRUE(WriteWholeFile(folder / "shown.html", Page("shown")));
    ui.LoadUI(folder / "shown.html");
    ASSERT_TRUE(FramesUntil([&] { return Received(30).size() == 1; }));
    LogCapture log("VeltaneGameUI");
    for (const std::string& missing :
         {folder / "nothing here.html",
          QUrl::fromLocalFile(QString::fromStdString(folder / "gone.html")).toString().toStdString()}) {
        SCOPED_TRACE(missing);
        ui.LoadUI(missing);
        EXPECT_TRUE(log.Contains(".html is missing")) << log.Text();
        EXPECT_EQ(Reply("__sendInfo(0, 34, document.location.pathname.split('/').pop(), 0)", 34).info, "shown.html");
    }
}

TEST_F(GameUILoadingTest, RefreshLoadsThePageAgain)
{
    ASSERT_TRUE(WriteWholeFile(folder / "again.html", Page("again")));
    ui.LoadUI(folder / "again.html");
    ASSERT_TRUE(FramesUntil([&] { return Received(30).size() == 1; }));
    ui.RunScript("window.marked = true;");
    ui.Refresh();
    ASSERT_TRUE(FramesUntil([&] { return Received(30).size() == 2; }));
    EXPECT_EQ(Reply("__sendInfo(0, 32, String(window.marked), 0)", 32).info, "undefined");
}

// A modal dialog would stop the frame loop that runs the page: none opens, and
// the questions are answered no.
TEST_F(GameUILoadingTest, PageDialogsAnswerAtOnce)
{
    ASSERT_TRUE(LoadPage("<p>dialogs</p>"));
    EXPECT_EQ(Reply("alert('a'); __sendInfo(0, 33, confirm('b') + ' ' + prompt('c', 'd'), 0)", 33).info, "false null");
}
