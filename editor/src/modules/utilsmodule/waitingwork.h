// Long work the designer has to wait for, done on a thread of its own while the window answers.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace ns_zarn {

// Work that takes seconds (a picture of hundreds of megabytes decoded), whose result
// the editor needs before it goes on: the work runs on a thread of its own, and the
// caller waits for it while the application handles its events (the windows paint,
// timers and the bus go on). Once the wait has lasted SHOWN_AFTER_MS, a modal progress
// window over the parent says what is waited for. The designer's input (clicks, keys)
// waits with the caller from the start and reaches the windows once the work has
// ended. GUI thread only.
class WaitingWork {
    Q_DECLARE_TR_FUNCTIONS(WaitingWork)

public:
    static constexpr int SHOWN_AFTER_MS = 400;

    // Runs work on a thread of its own and returns once it has ended. The work must
    // not touch widgets; what it needs it takes from the caller, and what it gives it
    // leaves there. Called off the GUI thread, it runs the work in place.
    static void run(QWidget* parent, const QString& waitedFor, const std::function<void()>& work);

    // The graphics library's wait for a large picture it decodes for a texture
    // (GraphicsRoot::SetPictureWaiter): run over the active window, saying the
    // picture's size, or its file's name when its header gives none.
    static void runPictureDecode(const std::string& picture, const std::function<void()>& decode);
};

} // namespace ns_zarn
