// RootExitGuard: shuts a graphics root still running at process exit down in time.
#pragma once

namespace ns_zarn {

class GraphicsRoot;

// OGRE's plug-ins are loaded after a root that lives in a static was made, so at
// exit their own statics are gone before that root's destructor runs, and OGRE's
// shut-down then touches them. The guard's exit handler is registered after the
// plug-ins are loaded, so it runs first and shuts the running root down while
// everything is still there.
class RootExitGuard {
public:
    // The root that has just started; there is one running root at a time.
    static void Watch(GraphicsRoot& root);
    // The root is shut down (or going): nothing is left to do at exit.
    static void Forget(const GraphicsRoot& root);
};

} // namespace ns_zarn
