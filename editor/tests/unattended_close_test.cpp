// The close for someone who is not there: it waits for loops of their own to end, and closes the questions and menus on
// the way.
#include "app/unattendedclose.h"
#include "utilsmodule/userdialogs.h"

#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace ns_zarn {
namespace {

// A bound against a close that never comes, not a measurement.
constexpr int CLOSE_BOUND_MS = 30000;

// The test runs its own event loop as the application runs its own: the loop the
// close runs from once whatever runs a loop of its own inside it has ended.
class UnattendedCloseTest : public ::testing::Test {
protected:
    // Runs the application's loop with work started in it, until the close has run (or
    // the bound passed).
    void runLoopWith(const std::function<void()>& work)
    {
        QTimer::singleShot(0, &m_OwnLoop, work);
        QTimer::singleShot(CLOSE_BOUND_MS, &m_OwnLoop, &QEventLoop::quit);
        m_OwnLoop.exec();
    }

    QEventLoop m_OwnLoop;
    int m_Closes = 0;
    UnattendedClose m_Close{[this] {
                                ++m_Closes;
                                m_OwnLoop.quit();
                            },
                            nullptr};
};

// A wait runs a loop of its own, with its progress window (no question): the close
// waits for it to end, and leaves the progress window alone.
TEST_F(UnattendedCloseTest, AWaitIsWaitedOut)
{
    int closesDuringTheWait = -1;
    bool progressShown = false;
    runLoopWith([&] {
        QEventLoop wait;
        QProgressDialog progress("Please wait", QString(), 0, 0);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.show();
        QTimer::singleShot(0, &wait, [&] {
            m_Close.start(); // it looks at once
            closesDuringTheWait = m_Closes;
            progressShown = progress.isVisible();
            wait.quit();
        });
        wait.exec();
    });
    EXPECT_EQ(closesDuringTheWait, 0) << "the close ran inside the wait";
    EXPECT_TRUE(progressShown) << "the wait's progress window was taken for a question";
    EXPECT_EQ(m_Closes, 1);
}

// A question and a menu open when the close starts are closed as a designer closes
// them (the question answers No, the menu chooses nothing); the close runs after them,
// once.
TEST_F(UnattendedCloseTest, QuestionsAndMenusAreClosed)
{
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QAction* chosen = nullptr;
    int closesWhileAsked = -1;
    runLoopWith([&] {
        QTimer::singleShot(0, [&] { m_Close.start(); });
        answer =
            QMessageBox::question(nullptr, "Question", "Go on?", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        QMenu menu;
        menu.addAction("Delete");
        chosen = menu.exec(QPoint(10, 10));
        closesWhileAsked = m_Closes;
    });
    EXPECT_EQ(answer, QMessageBox::No);
    EXPECT_EQ(chosen, nullptr);
    EXPECT_EQ(closesWhileAsked, 0);
    EXPECT_EQ(m_Closes, 1);
}

// A question whose No still does something (packing the last save) has a Cancel: the
// close answers it with Cancel, never with the No that would start work on the way out.
TEST_F(UnattendedCloseTest, AQuestionWithCancelIsCancelled)
{
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    runLoopWith([&] {
        QTimer::singleShot(0, [&] { m_Close.start(); });
        answer = UserDialogs::current().questionOrCancel(nullptr, "Question", "Save first? (No goes on unsaved.)");
    });
    EXPECT_EQ(answer, QMessageBox::Cancel);
    EXPECT_EQ(m_Closes, 1);
}

} // namespace
} // namespace ns_zarn
