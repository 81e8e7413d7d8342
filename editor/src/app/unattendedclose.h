// Closing the editor for someone who is not there to answer its questions.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace ns_zarn {

// Runs a close from the event loop's own level, never from inside a question or a wait
// that runs a loop of its own (a close there would run in the middle of what asked).
// From start on, every question and menu that shows is closed as a designer closing it
// would (a question answers as its close button does, a menu chooses nothing), so that
// the loops they run end; a wait (a progress window, a program the editor waits for)
// is waited out, as its own bound ends it. Once the loop runs at its own level the close
// runs, once; questions it asks are closed too. GUI thread only.
class UnattendedClose : public QObject {
public:
    UnattendedClose(std::function<void()> close, QObject* parent);

    void start();

private:
    void lookAgain();

    std::function<void()> m_Close;
    QTimer m_Look;
    bool m_Closing = false;
};

} // namespace ns_zarn
