// Closing the editor for someone who is not there to answer: questions and menus closed, waits waited out.
#include "unattendedclose.h"

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>

#include <utility>

namespace ns_zarn {

namespace {

// How often the close looks again whether what runs a loop of its own has ended.
constexpr int LOOK_AGAIN_MS = 100;
// The loop level of the application's own event loop (QApplication::exec).
constexpr int OWN_LOOP_LEVEL = 1;

// Closes the menu or the question on top, as a designer would; true when there was one.
bool closeQuestionOrMenu()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    // The progress window of a wait is no question: its wait ends by itself.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || qobject_cast<QProgressDialog*>(dialog) != nullptr)
        return false;
    dialog->close();
    // A message box without a button that closes it ignores the close.
    if (dialog->isVisible())
        dialog->reject();
    return true;
}

} // namespace

UnattendedClose::UnattendedClose(std::function<void()> close, QObject* parent)
    : QObject(parent), m_Close(std::move(close))
{
    m_Look.setInterval(LOOK_AGAIN_MS);
    connect(&m_Look, &QTimer::timeout, this, &UnattendedClose::lookAgain);
}

void UnattendedClose::start()
{
    m_Look.start();
    lookAgain();
}

void UnattendedClose::lookAgain()
{
    if (closeQuestionOrMenu() || m_Closing || QThread::currentThread()->loopLevel() > OWN_LOOP_LEVEL)
        return;
    m_Closing = true;
    m_Close();
}

} // namespace ns_zarn
