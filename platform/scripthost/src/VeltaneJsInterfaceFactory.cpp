// The factory: V8's isolate for every host of the process, and the hosts themselves.
#include "VeltaneJsInterfaceFactory.h"

#include "ScriptHostLog.h"
#include "ScriptWatchdog.h"
#include "V8Process.h"
#include "VeltaneJsInterface.h"

#include <algorithm>

namespace ns_zarn {

VeltaneJsInterfaceFactory::VeltaneJsInterfaceFactory(size_t heapBound) : m_HeapBound(heapBound) {}

VeltaneJsInterfaceFactory::~VeltaneJsInterfaceFactory()
{
    // Hosts hold handles into the isolate: they go first, then the outer scope,
    // then the isolate.
    m_Hosts.clear();
    if (!m_Isolate)
        return;
    m_Watchdog.reset();
    m_OuterScope.reset();
    m_Isolate->Exit();
    m_Isolate->Dispose();
}

bool VeltaneJsInterfaceFactory::StartIsolate()
{
    if (m_Isolate)
        return true;
    StartV8Once();
    m_Allocator.reset(v8::ArrayBuffer::Allocator::NewDefaultAllocator());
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
    m_Watchdog = std::make_unique<ScriptWatchdog>(m_Isolate);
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

} // namespace ns_zarn
