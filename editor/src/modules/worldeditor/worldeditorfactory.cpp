// The editor factory.
#include "worldeditorfactory.h"

#include "environmenteditors.h"
#include "worldeditor.h"
#include "worldeditormessagehandler.h"

namespace ns_zarn {

// The message handler is made without a Qt parent and is owned by the factory through unique_ptr,
// so it is destroyed with the factory.
WorldEditorFactory::WorldEditorFactory() : m_pMessageHandler(std::make_unique<WorldEditorMessageHandler>(nullptr)) {}

// Defaulted here rather than in the header, because unique_ptr needs WorldEditorMessageHandler to
// be a complete type where it is destroyed.
WorldEditorFactory::~WorldEditorFactory() = default;

AbstractEditor* WorldEditorFactory::createEditor(WORLD_EDITOR_TYPE type)
{
    AbstractEditor* view = nullptr;
    switch (type) {
    case WORLD_EDITOR:
        view = new WorldEditor(nullptr);
        break;
    case MEDIUM_ENVIRONMENT_EDITOR:
        view = new MediumEnvironmentEditor(nullptr);
        break;
    case LARGER_ENVIRONMENT_EDITOR:
        view = new LargerEnvironmentEditor(nullptr);
        break;
    case FIGHTING_ENVIRONMENT_EDITOR:
        view = new FightingEnvironmentEditor(nullptr);
        break;
    // An unknown kind returns before registration, so nothing is handed to the message handler.
    default:
        return nullptr;
    }
    // Every view that is made is registered before the caller receives it.
    m_pMessageHandler->registerEditor(view);
    return view;
}

} // namespace ns_zarn
