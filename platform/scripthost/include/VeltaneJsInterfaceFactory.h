// The process's one script-host factory: it owns the V8 isolate and every host.
#pragma once

#include "Singleton.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <v8.h>

namespace ns_zarn {

class ScriptWatchdog;
class VeltaneJsInterface;

// Made with new before the first host is wanted. V8 and the isolate start with the
// first CreateJsInterface, on the calling thread, which stays the thread of every
// host; the isolate keeps one outermost handle scope of its own so that a result
// returned to a caller without a scope still has a home, and a watchdog thread that
// stops runs past their host's limits. Deleting the factory destroys the hosts left,
// the watchdog and then the isolate.
//
// The hosts share the isolate's heap, whose bound (the old generation's size) the
// factory sets: a run that fills it is stopped, where V8 would end the process. It
// leaves room for the rest of a game under an address-space limit (ulimit -v).
class VeltaneJsInterfaceFactory : public Singleton<VeltaneJsInterfaceFactory> {
public:
    static constexpr size_t DEFAULT_HEAP_BOUND = size_t{256} * 1024 * 1024;

    explicit VeltaneJsInterfaceFactory(size_t heapBound = DEFAULT_HEAP_BOUND);
    virtual ~VeltaneJsInterfaceFactory();

    // Null when V8 cannot make an isolate (logged).
    VeltaneJsInterface* CreateJsInterface();
    // Destroys a host of this factory; other pointers are ignored.
    void DestroyInterface(VeltaneJsInterface* host);

private:
    bool StartIsolate();

    size_t m_HeapBound;
    std::unique_ptr<v8::ArrayBuffer::Allocator> m_Allocator;
    v8::Isolate* m_Isolate = nullptr; // disposed, not deleted
    std::optional<v8::HandleScope> m_OuterScope;
    // Stops the isolate's runs that last too long; it goes before the isolate.
    std::unique_ptr<ScriptWatchdog> m_Watchdog;
    std::vector<std::unique_ptr<VeltaneJsInterface>> m_Hosts;
};

} // namespace ns_zarn
