// Long work the designer waits for: done on a thread of its own while the window answers, a progress window saying so.
#include "utilsmodule/waitingwork.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace ns_zarn::test {
namespace {

// A bound against a hung test, not a measurement.
constexpr auto WAIT_LIMIT = std::chrono::seconds(30);

TEST(WaitingWork, RunsOffTheGuiThreadWhileTheWindowAnswersAndSaysWhatIsWaitedFor)
{
    QWidget window;
    window.show();
    std::promise<void> answered;
    std::future<void> answer = answered.get_future();
    QString shown;
    // Timers of the GUI thread fire while the work runs: the window answers. One looks
    // at the progress window once it is due, then lets the work end.
    QTimer::singleShot(WaitingWork::SHOWN_AFTER_MS + 200, &window, [&] {
        for (QProgressDialog* progress : window.findChildren<QProgressDialog*>())
            if (progress->isVisible() && progress->isModal())
                shown = progress->findChild<QLabel*>()->text();
        answered.set_value();
    });
    std::thread::id workThread;
    bool ended = false;
    WaitingWork::run(&window, "Reading the picture big.png", [&] {
        workThread = std::this_thread::get_id();
        ended = answer.wait_for(WAIT_LIMIT) == std::future_status::ready;
    });
    EXPECT_TRUE(ended) << "the GUI thread handled no timer meanwhile";
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_EQ(shown, "Reading the picture big.png");
    for (QProgressDialog* progress : window.findChildren<QProgressDialog*>())
        EXPECT_FALSE(progress->isVisible()) << "gone with the work";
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
    bool ran = false;
    WaitingWork::run(&window, "quick", [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(window.findChildren<QProgressDialog*>().isEmpty());

    std::thread::id workThread;
    std::thread other([&] {
        WaitingWork::run(nullptr, "in place", [&] { workThread = std::this_thread::get_id(); });
        EXPECT_EQ(workThread, std::this_thread::get_id());
    });
    other.join();
}

} // namespace
} // namespace ns_zarn::test
