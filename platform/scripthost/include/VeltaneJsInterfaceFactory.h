// The process's one script-host factory: it owns the V8 isolate and every host.
#pragma once

#include "ScriptHostExitCodes.h"
#include "Singleton.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <v8.h>

namespace ns_zarn {

class ScriptBufferBudget;
class ScriptWatchdog;
class VeltaneJsInterface;

// Made with new before the first host is wanted. V8 and the isolate start with the
// first CreateJsInterface, on the calling thread, which stays the thread of every
// host; the isolate keeps one outermost handle scope of its own so that a result
// returned to a caller without a scope still has a home, and a watchdog thread that
// stops runs past their host's limits. Deleting the factory destroys the hosts left,
// the watchdog and then the isolate.
//
// The hosts share the isolate's heap, whose bound the factory sets (its old
// generation's size); the scripts' array buffers count against it too, an array
// buffer being refused when it and the heap in use would pass it. A run that fills
// it is stopped, where V8 would end the process. It leaves room for the rest of a
// game under an address-space limit (ulimit -v).
class VeltaneJsInterfaceFactory : public Singleton<VeltaneJsInterfaceFactory> {
public:
    static constexpr size_t DEFAULT_HEAP_BOUND = size_t{256} * 1024 * 1024;
    // Called on the watchdog's thread with the log's text naming the run and why it
    // was stopped, for a run held past its stop (see ScriptWatchdog), and the name of
    // the native it is held in (empty: one of V8's own functions holds it).
    using HeldRun = std::function<void(const std::string& stopped, const std::string& native)>;

    explicit VeltaneJsInterfaceFactory(size_t heapBound = DEFAULT_HEAP_BOUND);
    virtual ~VeltaneJsInterfaceFactory();

    // Null when V8 cannot make an isolate (logged).
    VeltaneJsInterface* CreateJsInterface();
    // Destroys a host of this factory; other pointers are ignored.
    void DestroyInterface(VeltaneJsInterface* host);

    // What is done with a run that has not taken its stop within the grace: nothing
    // by default (it goes on until it returns).
    void SetHeldRun(HeldRun held, std::chrono::milliseconds grace);
    // For a program whose frame loop runs the scripts: a run held past its stop,
    // inside one of V8's own functions or a native of ours (named), which never look
    // for one, ends the program with HELD_SCRIPT_EXIT_CODE; memory V8 cannot get for a script (the system
    // refused it, or it passes a limit of V8's own) ends it with
    // SCRIPT_MEMORY_EXIT_CODE, where V8 would end it with a signal. Either is logged with its reason, and the process
    // exits at once: the frame loop that would shut it down in order is the one the script holds.
    void EndProgramOnScriptsBeyondReach();
    // True while a script runs (any thread may ask); its name as its log lines give
    // it, when the watchdog is not busy at that moment.
    bool ScriptRunning() const;
    std::string RunningScript() const;

private:
    bool StartIsolate();
    void ApplyHeldRun();

    size_t m_HeapBound;
    HeldRun m_HeldRun;
    std::chrono::milliseconds m_HeldGrace{0};
    bool m_EndOnMemoryFailure = false;
    // The allocator takes the array buffers from the budget; both outlive the isolate.
    std::unique_ptr<ScriptBufferBudget> m_Budget;
    std::unique_ptr<v8::ArrayBuffer::Allocator> m_Allocator;
    v8::Isolate* m_Isolate = nullptr; // disposed, not deleted
    std::optional<v8::HandleScope> m_OuterScope;
    // Stops the isolate's runs that last too long; it goes before the isolate.
    std::unique_ptr<ScriptWatchdog> m_Watchdog;
    std::vector<std::unique_ptr<VeltaneJsInterface>> m_Hosts;
};

} // namespace ns_zarn
