// Starting, stopping and waiting for the model imports.
#include "modelimports.h"

#include "resourceconvertthread.h"
#include "utilsmodulelog.h"
#include "waitingwork.h"

#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace ns_zarn {

namespace {

// The jobs under way, their stores and whether they were asked to stop, for every thread.
struct Imports {
    std::mutex lock;
    // Told when a job or a store ends.
    std::condition_variable ended;
    int underWay = 0;
    // Stores whose last copy is yet to go: also of jobs that have ended, until the
    // GUI thread has taken their results.
    int storing = 0;
    std::atomic<bool> stopAsked{false};
};

Imports& imports()
{
    static Imports state;
    return state;
}

void waitForStores()
{
    Imports& state = imports();
    std::unique_lock<std::mutex> held(state.lock);
    state.ended.wait(held, [&state] { return state.storing == 0; });
}

// The close's waits, over its window.
void waitOver(QWidget* parent, const std::function<void()>& wait)
{
    WaitingWork::run(parent, ModelImports::tr("Stopping the model import..."), wait);
}

} // namespace

ModelImports::Store::~Store()
{
    Imports& state = imports();
    const std::lock_guard<std::mutex> held(state.lock);
    if (--state.storing == 0)
        state.ended.notify_all();
}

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

std::shared_ptr<ModelImports::Store> ModelImports::beginStore()
{
    Imports& state = imports();
    {
        const std::lock_guard<std::mutex> held(state.lock);
        if (state.stopAsked)
            return nullptr;
        ++state.storing;
    }
    return std::shared_ptr<Store>(new Store());
}

bool ModelImports::stop()
{
    Imports& state = imports();
    const std::lock_guard<std::mutex> held(state.lock);
    if (state.underWay > 0)
        state.stopAsked = true;
    return state.storing > 0;
}

void ModelImports::waitForEnd()
{
    Imports& state = imports();
    std::unique_lock<std::mutex> held(state.lock);
    state.ended.wait(held, [&state] { return state.underWay == 0; });
}

void ModelImports::stopBeforeSaving(QWidget* parent)
{
    const bool importing = underWay();
    const bool storing = stop();
    if (importing)
        qCWarning(lcUtilsModule) << "the model import under way is stopped at its next safe point before the close;"
                                 << (storing ? "it is storing a file, whose end the save waits for"
                                             : "the save does not wait for the file it reads");
    if (storing)
        waitOver(parent, &waitForStores);
}

void ModelImports::waitBeforeClosing(QWidget* parent)
{
    if (underWay())
        waitOver(parent, &ModelImports::waitForEnd);
}

} // namespace ns_zarn
