// Long work the designer waits for: done on a thread of its own while the window answers, a progress window saying so.
#include "utilsmodule/waitingwork.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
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
