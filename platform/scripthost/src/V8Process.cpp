// Process-wide start of V8: one platform for every isolate of the process.
#include "V8Process.h"

#include "ProcessPaths.h"

#include <libplatform/libplatform.h>
#include <v8.h>

#include <mutex>
#include <string>

namespace ns_zarn {

void StartV8Once()
{
    static std::once_flag started;
    std::call_once(started, [] {
        // WebAssembly's memories are taken neither from the array buffers' allocator
        // nor within the script heap's bound: the scripts have no WebAssembly.
        v8::V8::SetFlagsFromString("--no-expose-wasm");
        const std::string program = ExecutableFolder() + "/";
        v8::V8::InitializeICUDefaultLocation(program.c_str());
        // Kept to the end of the process: isolates of a factory that is never
        // deleted still use it while the process exits.
        static v8::Platform* platform = v8::platform::NewDefaultPlatform().release();
        v8::V8::InitializePlatform(platform);
        v8::V8::Initialize();
    });
}

} // namespace ns_zarn
