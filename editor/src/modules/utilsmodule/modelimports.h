// The model imports under way: started, stopped and waited for in one place.
#pragma once

#include <QCoreApplication>

class QWidget;

namespace ns_zarn {

class FbxResourceConvertThread;

// A model import changes the resource manager from a pool thread until it ends, so the
// editor's close and the engine's tear-down wait for it; they ask it first to stop at
// its next safe point (ConvertParam::stopped: before a file is read, and once it is
// read, before anything of it is stored), where it leaves the resources as they were.
// The reading of one file is not stopped halfway: the wait lasts until assimp has read
// it. Start, stop and the waits on the GUI thread; the stop is asked from the jobs'.
class ModelImports {
    Q_DECLARE_TR_FUNCTIONS(ModelImports)

public:
    // Starts the job on Qt's global thread pool, which deletes it once it has run: it is
    // under way from now until then.
    static void start(FbxResourceConvertThread* job);
    // Whether a job started is yet to run or running.
    static bool underWay();
    // Whether the jobs under way were asked to stop; a job started once none is under
    // way again is not.
    static bool stopAsked();
    // Asks every job under way to stop at its next safe point.
    static void stop();
    // Returns once no job is under way, the calling thread held meanwhile.
    static void waitForEnd();
    // For a close that is about to save: when an import is under way, asks it to stop
    // and waits for its end while the windows paint, the wait said over the parent
    // (WaitingWork). Returns at once when none is.
    static void stopBeforeClosing(QWidget* parent);
};

} // namespace ns_zarn
