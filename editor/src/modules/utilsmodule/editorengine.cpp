// The registration of the running editor's engine.
#include "editorengine.h"

namespace ns_zarn {

namespace {
EditorEngine* g_CurrentEngine = nullptr;
}

EditorEngine* EditorEngine::current()
{
    return g_CurrentEngine;
}

GraphicsRoot* EditorEngine::currentGraphicsRoot()
{
    return g_CurrentEngine != nullptr ? g_CurrentEngine->graphicsRoot() : nullptr;
}

EditorEngine::EditorEngine()
{
    g_CurrentEngine = this;
}

EditorEngine::~EditorEngine()
{
    // Only the engine still registered clears the slot, so destroying an older engine after a
    // newer one was made leaves the newer one current.
    if (g_CurrentEngine == this)
        g_CurrentEngine = nullptr;
}

} // namespace ns_zarn
