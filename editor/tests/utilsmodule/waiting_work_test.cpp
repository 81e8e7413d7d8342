// Long work the designer waits for: done on a thread of its own while the window answers, a progress window saying so.
#include "TestFolder.h"

#include "utilsmodule/waitingwork.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QImage>
#include <QProgressDialog>
#include <QTest>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace ns_zarn::test {
namespace {

// A bound against a hung test, not a measurement.
constexpr auto WAIT_LIMIT = std::chrono::seconds(30);

// The progress windows the application shows while it is watched: what each said,
// whether it held the other windows and over which window it stood.
class ShownProgress : public QObject {
public:
    ShownProgress() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShownProgress() override { QCoreApplication::instance()->removeEventFilter(this); }

    QStringList said;
    bool modal = false;
    QWidget* over = nullptr;
    std::function<void()> onShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* progress = qobject_cast<QProgressDialog*>(watched);
        if (event->type() == QEvent::Show && progress != nullptr) {
            said << progress->labelText();
            modal = progress->isModal();
            over = progress->parentWidget();
            if (onShown)
                onShown();
        }
        return false;
    }
};

// The work lasts until its progress window shows: the window is shown by a timer of
// the GUI thread, which then answers while the work runs elsewhere.
TEST(WaitingWork, LongWorkRunsOffTheGuiThreadWhileAProgressWindowSaysWhatIsWaitedFor)
{
    QWidget window;
    window.show();
    ShownProgress shown;
    std::promise<void> showing;
    std::future<void> progressShown = showing.get_future();
    shown.onShown = [&] { showing.set_value(); };
    std::thread::id workThread;
    bool ended = false;

    WaitingWork::run(&window, "Reading the picture big.png", [&] {
        workThread = std::this_thread::get_id();
        ended = progressShown.wait_for(WAIT_LIMIT) == std::future_status::ready;
    });

    EXPECT_TRUE(ended) << "no progress window showed";
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_EQ(shown.said, QStringList{"Reading the picture big.png"});
    EXPECT_TRUE(shown.modal);
    EXPECT_EQ(shown.over, &window);
}

// The graphics library's wait for a picture it decodes says the picture's size, or,
// when the editor reads none from its header, the picture's name (never "-1 x -1").
TEST(WaitingWork, APictureDecodedSaysItsSizeOrItsName)
{
    TestFolder folder;
    const QString sized = QString::fromStdString(folder / "sized.png");
    ASSERT_TRUE(QImage(5, 3, QImage::Format_RGB32).save(sized));
    const QString headerless = QString::fromStdString(folder / "headerless.png");
    ASSERT_TRUE(WriteWholeFile(headerless.toStdString(), "no picture"));
    const struct {
        QString picture;
        QString said;
    } cases[] = {
        {sized, "Loading a texture of 5 x 3 pixels..."},
        {headerless, "Loading the texture headerless.png..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.toStdString());
        ShownProgress shown;
        std::promise<void> showing;
        std::future<void> progressShown = showing.get_future();
        shown.onShown = [&] { showing.set_value(); };

        WaitingWork::runPictureDecode(c.picture.toStdString(), [&] { progressShown.wait_for(WAIT_LIMIT); });

        EXPECT_EQ(shown.said, QStringList{c.said});
    }
}

// A window that counts its closes, as the main window saves the project in its close.
class ClosedWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

// The window system's close (a title bar's button) is no input the wait holds back:
// it would run the window's close in the middle of what waits. The window is closed
// once the wait is over and the event loop runs again.
TEST(WaitingWork, AWindowClosedMeanwhileIsClosedOnceTheWaitIsOver)
{
    ClosedWindow window;
    window.show();
    std::promise<void> closeSent;
    std::future<void> sent = closeSent.get_future();
    int closesDuringTheWork = -1;
    QTimer::singleShot(0, &window, [&] {
        QCloseEvent close; // as the window system sends it
        QCoreApplication::sendEvent(window.windowHandle(), &close);
        closesDuringTheWork = window.closes;
        closeSent.set_value();
    });

    WaitingWork::run(&window, "Reading the picture big.png", [&] { sent.wait_for(WAIT_LIMIT); });

    EXPECT_EQ(closesDuringTheWork, 0);
    EXPECT_TRUE(window.isVisible()) << "closed while its caller still runs";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_EQ(window.closes, 1);
}

TEST(WaitingWork, ShortWorkShowsNoWindowAndWorkOffTheGuiThreadRunsInPlace)
{
    QWidget window;
    ShownProgress shown;
    bool ran = false;
    WaitingWork::run(&window, "quick", [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shown.said.isEmpty()) << shown.said.join('\n').toStdString();

    std::thread::id workThread;
    std::thread other([&] {
        WaitingWork::run(nullptr, "in place", [&] { workThread = std::this_thread::get_id(); });
        EXPECT_EQ(workThread, std::this_thread::get_id());
    });
    other.join();
}

} // namespace
} // namespace ns_zarn::test
