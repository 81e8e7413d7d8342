// Starting, stopping and waiting for the model imports.
#include "modelimports.h"

#include "resourceconvertthread.h"
#include "utilsmodulelog.h"
#include "waitingwork.h"

#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace ns_zarn {

namespace {

// The jobs under way and whether they were asked to stop, for every thread.
struct Imports {
    std::mutex lock;
    std::condition_variable ended;
    int underWay = 0;
    std::atomic<bool> stopAsked{false};
};

Imports& imports()
{
    static Imports state;
    return state;
}

} // namespace

void ModelImports::start(FbxResourceConvertThread* job)
{
    Imports& state = imports();
    {
        const std::lock_guard<std::mutex> held(state.lock);
        if (state.underWay++ == 0)
            state.stopAsked = false;
    }
    job->setAutoDelete(false);
    QThreadPool::globalInstance()->start(QRunnable::create([job, &state] {
        job->run();
        delete job;
        const std::lock_guard<std::mutex> held(state.lock);
        if (--state.underWay == 0)
            state.ended.notify_all();
    }));
}

bool ModelImports::underWay()
{
    Imports& state = imports();
    const std::lock_guard<std::mutex> held(state.lock);
    return state.underWay > 0;
}

bool ModelImports::stopAsked()
{
    return imports().stopAsked;
}

void ModelImports::stop()
{
    Imports& state = imports();
    const std::lock_guard<std::mutex> held(state.lock);
    if (state.underWay > 0)
        state.stopAsked = true;
}

void ModelImports::waitForEnd()
{
    Imports& state = imports();
    std::unique_lock<std::mutex> held(state.lock);
    state.ended.wait(held, [&state] { return state.underWay == 0; });
}

void ModelImports::stopBeforeClosing(QWidget* parent)
{
    if (!underWay())
        return;
    qCWarning(lcUtilsModule) << "the model import under way is stopped at its next safe point before the close";
    stop();
    WaitingWork::run(parent, tr("Stopping the model import..."), &ModelImports::waitForEnd);
}

} // namespace ns_zarn
