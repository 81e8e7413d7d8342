// Makes the editor views by kind and hands each to the message wiring.
#pragma once

#include "worldeditortype.h"

#include <memory>

namespace ns_zarn {

class AbstractEditor;
class WorldEditorMessageHandler;

// The workspace keeps one factory; the views it makes live as long as it does (its
// message handler owns them) and are wired to the bus before they are handed out.
class WorldEditorFactory {
public:
    WorldEditorFactory();
    ~WorldEditorFactory();
    WorldEditorFactory(const WorldEditorFactory&) = delete;
    WorldEditorFactory& operator=(const WorldEditorFactory&) = delete;

    // A view without parent: the world editor (0) or an environment editor (1, 2, 4);
    // null for any other kind.
    AbstractEditor* createEditor(WORLD_EDITOR_TYPE type);

private:
    std::unique_ptr<WorldEditorMessageHandler> m_pMessageHandler;
};

} // namespace ns_zarn
