// The model imports under way: started, stopped and waited for in one place.
#pragma once

#include <QCoreApplication>

#include <memory>

class QWidget;

namespace ns_zarn {

class FbxResourceConvertThread;

// A model import reads each file on a pool thread, touching nothing of the editor's,
// then stores what it read into the resource manager. The editor's close and the
// engine's tear-down ask it to stop at its next safe point (ConvertParam::stopped
// before a file is read, mayStore once it is read), where it leaves the resources as
// they were. Whether an import may store and whether a close must wait for a store
// are decided under one lock: a store begins only while no stop is asked, and a stop
// answers whether a store is under way. The reading of one file is not cut short (it
// is assimp's): a close saves while it goes on and waits for it afterwards, and the
// engine goes only once no import is under way. Start, stop and the waits on the GUI
// thread; beginStore from the jobs'.
class ModelImports {
    Q_DECLARE_TR_FUNCTIONS(ModelImports)

public:
    // The store of one conversion, under way from beginStore until its last copy goes:
    // the job hands it to the GUI thread with the store's results, so that a close
    // that waits for the store finds the results given too.
    class Store;

    // Starts the job on Qt's global thread pool, which deletes it once it has run: it is
    // under way from now until then.
    static void start(FbxResourceConvertThread* job);
    // Whether a job started is yet to run or running.
    static bool underWay();
    // Whether the jobs under way were asked to stop; a job started once none is under
    // way again is not.
    static bool stopAsked();
    // For a conversion whose file is read, right before its first change: null once the
    // jobs under way were asked to stop, else its store, under way from now.
    static std::shared_ptr<Store> beginStore();
    // Asks every job under way to stop at its next safe point; true when a store is
    // under way, which goes on to its end.
    static bool stop();
    // Returns once no job is under way, the calling thread held meanwhile.
    static void waitForEnd();
    // For a close that is about to save: asks the imports under way to stop and, when
    // one is storing, waits for the store's end while the windows paint, the wait said
    // over the parent (WaitingWork). An import that is reading gives up at its store
    // and is not waited for here: then, as when none is under way, it returns at once.
    static void stopBeforeSaving(QWidget* parent);
    // For a close that has saved: waits for the end of the imports under way (one
    // stopped while it read its file) as stopBeforeSaving waits. At once when none is.
    static void waitBeforeClosing(QWidget* parent);
};

class ModelImports::Store {
public:
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

private:
    friend class ModelImports;
    Store() = default;
};

} // namespace ns_zarn
