// The factory: V8's isolate for every host of the process, and the hosts themselves.
#include "VeltaneJsInterfaceFactory.h"

#include "ScriptBufferBudget.h"
#include "ScriptHostLog.h"
#include "ScriptStops.h"
#include "ScriptWatchdog.h"
#include "V8Process.h"
#include "VeltaneJsInterface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <new>
#include <typeinfo>

namespace ns_zarn {

namespace {

[[noreturn]] void EndProgram(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

void EndHeldRun(const std::string& stopped, const std::string& native)
{
    if (native.empty())
        VELTANE_LOG_FATAL(SCRIPT_HOST_LOGGER,
                          "%s, but it does not take the stop: it is inside one of V8's own functions, which never "
                          "look for one, so the program ends here, without its shut-down",
                          stopped.c_str());
    else
        VELTANE_LOG_FATAL(SCRIPT_HOST_LOGGER,
                          "%s, but it does not take the stop: it is inside the native function %s, which does not "
                          "look for one, so the program ends here, without its shut-down",
                          stopped.c_str(), native.c_str());
    EndProgram(HELD_SCRIPT_EXIT_CODE);
}

// V8 calls it on the isolate's thread when it cannot get memory (the system refused
// it, or it passes a limit of V8's own), in place of ending the process itself.
void EndOnMemoryFailure(const char* location, bool inHeap)
{
    VeltaneJsInterfaceFactory* factory = VeltaneJsInterfaceFactory::GetSingletonPtr();
    const std::string running = factory != nullptr ? factory->RunningScript() : std::string();
    const std::string who = running.empty() ? "a script" : "script " + running;
    VELTANE_LOG_FATAL(SCRIPT_HOST_LOGGER,
                      "V8 could not get the memory %s asked for (%s, %s), so the program ends here, without its "
                      "shut-down",
                      who.c_str(), location, inHeap ? "in the script heap" : "outside the script heap");
    EndProgram(SCRIPT_MEMORY_EXIT_CODE);
}

std::terminate_handler g_Terminate = nullptr;

// V8's own containers take their memory with new, and end the process when it
// throws std::bad_alloc (the system refused the memory): while a script runs, that
// is the script's memory V8 could not get.
[[noreturn]] void EndOnContainerFailure()
{
    const std::type_info* failure = abi::__cxa_current_exception_type();
    VeltaneJsInterfaceFactory* factory = VeltaneJsInterfaceFactory::GetSingletonPtr();
    if (failure != nullptr && *failure == typeid(std::bad_alloc) && factory != nullptr && factory->ScriptRunning())
        EndOnMemoryFailure("std::bad_alloc", false);
    if (g_Terminate != nullptr)
        g_Terminate();
    std::abort();
}

} // namespace

VeltaneJsInterfaceFactory::VeltaneJsInterfaceFactory(size_t heapBound) : m_HeapBound(heapBound) {}

VeltaneJsInterfaceFactory::~VeltaneJsInterfaceFactory()
{
    // Hosts hold handles into the isolate: they go first, then the outer scope,
    // then the isolate, then what gave it its array buffers.
    m_Hosts.clear();
    if (!m_Isolate)
        return;
    m_Watchdog.reset();
    m_OuterScope.reset();
    m_Isolate->Exit();
    m_Isolate->Dispose();
    m_Allocator.reset();
    m_Budget.reset();
}

bool VeltaneJsInterfaceFactory::StartIsolate()
{
    if (m_Isolate)
        return true;
    StartV8Once();
    m_Budget = std::make_unique<ScriptBufferBudget>(m_HeapBound);
    m_Allocator = NewScriptBufferAllocator(*m_Budget);
    v8::Isolate::CreateParams params;
    params.array_buffer_allocator = m_Allocator.get();
    params.constraints.set_max_old_generation_size_in_bytes(m_HeapBound);
    m_Isolate = v8::Isolate::New(params);
    if (!m_Isolate) {
        VELTANE_LOG_ERROR(SCRIPT_HOST_LOGGER, "V8 could not make an isolate");
        return false;
    }
    m_Isolate->Enter();
    m_OuterScope.emplace(m_Isolate);
    m_Watchdog = std::make_unique<ScriptWatchdog>(m_Isolate, *m_Budget);
    ApplyHeldRun();
    return true;
}

VeltaneJsInterface* VeltaneJsInterfaceFactory::CreateJsInterface()
{
    if (!StartIsolate())
        return nullptr;
    m_Hosts.push_back(
        std::unique_ptr<VeltaneJsInterface>(new VeltaneJsInterface(m_Isolate, m_Watchdog.get(), m_HeapBound)));
    return m_Hosts.back().get();
}

void VeltaneJsInterfaceFactory::DestroyInterface(VeltaneJsInterface* host)
{
    auto found =
        std::find_if(m_Hosts.begin(), m_Hosts.end(), [host](const auto& owned) { return owned.get() == host; });
    if (found != m_Hosts.end())
        m_Hosts.erase(found);
}

void VeltaneJsInterfaceFactory::SetHeldRun(HeldRun held, std::chrono::milliseconds grace)
{
    m_HeldRun = std::move(held);
    m_HeldGrace = grace;
    ApplyHeldRun();
}

void VeltaneJsInterfaceFactory::EndProgramOnScriptsBeyondReach()
{
    m_EndOnMemoryFailure = true;
    if (g_Terminate == nullptr)
        g_Terminate = std::set_terminate(&EndOnContainerFailure);
    SetHeldRun(&EndHeldRun, ScriptWatchdog::STOP_GRACE);
}

bool VeltaneJsInterfaceFactory::ScriptRunning() const
{
    return m_Watchdog && m_Watchdog->Running();
}

std::string VeltaneJsInterfaceFactory::RunningScript() const
{
    return m_Watchdog ? m_Watchdog->RunningName() : std::string();
}

void VeltaneJsInterfaceFactory::ApplyHeldRun()
{
    if (!m_Watchdog)
        return;
    if (m_EndOnMemoryFailure)
        m_Isolate->SetOOMErrorHandler(&EndOnMemoryFailure);
    if (!m_HeldRun) {
        m_Watchdog->SetHeld({});
        return;
    }
    m_Watchdog->SetHeld([held = m_HeldRun, bound = m_HeapBound](
                            const std::string& name, ScriptWatchdog::Stop why, std::chrono::milliseconds limit,
                            const std::string& native) { held(StoppedSentence(name, why, limit, bound), native); },
                        m_HeldGrace);
}

} // namespace ns_zarn
