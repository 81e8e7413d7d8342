// The exit handler that shuts a running graphics root down before OGRE's plug-ins go.
#include "RootExitGuard.h"

#include "GraphicsLog.h"
#include "GraphicsRoot.h"

#include <atomic>
#include <cstdlib>

namespace ns_zarn {

namespace {
std::atomic<GraphicsRoot*> g_RunningRoot{nullptr};

void ShutDownAtExit()
{
    if (GraphicsRoot* root = g_RunningRoot.exchange(nullptr)) {
        // A program should shut its root down itself, before its windows and the
        // GL driver go; this is the late way out.
        VELTANE_LOG_WARNING(GRAPHICS_LOGGER, "The graphics root still runs at exit: it is shut down now");
        root->ShutDown();
    }
}
} // namespace

void RootExitGuard::Watch(GraphicsRoot& root)
{
    static const bool registered = std::atexit(ShutDownAtExit) == 0;
    (void)registered;
    g_RunningRoot = &root;
}

void RootExitGuard::Forget(const GraphicsRoot& root)
{
    GraphicsRoot* expected = const_cast<GraphicsRoot*>(&root);
    g_RunningRoot.compare_exchange_strong(expected, nullptr);
}

} // namespace ns_zarn
