// The graphics handler: its table turns the graphics module's messages into the
// cases of GraphicsCases, run through the graphics root.
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GameMessageTable.h"
#include "GameMessageTypes.h"
#include "GraphicsCases.h"
#include "VeltaneGameLogic.h"

namespace ns_zarn {

// The class name given to the base handler.
const std::string GraphicsMessageHandler::CLASS_NAME = "GraphicsMessageHandler";

// Built once on first use as a function-local static. The constructor, HasRow and HandleMessage
// all read this one table. Completion and the reserved type map to NoEffect, so they count as
// handled while doing nothing.
const GameMessageTable<GraphicsCases>& GraphicsMessageHandler::Table()
{
    using Cases = GraphicsCases;
    static const GameMessageTable<Cases> table = {
        {GAME_MSG_COMPLETION, &Cases::NoEffect},
        {GAME_MSG_CLEAN_SCENE, &Cases::CleanScene},
        {GAME_MSG_USE_CAMERA, &Cases::UseCamera},
        {GAME_MSG_CREATE_PLAYER, &Cases::CreatePlayer},
        {GAME_MSG_ADD_SCENE_ENTITY, &Cases::AddSceneEntity},
        {GAME_MSG_SET_SKY, &Cases::SetSky},
        {GAME_MSG_LOAD_TERRAIN, &Cases::LoadTerrain},
        {GAME_MSG_BUILD_INDOOR_WALLS, &Cases::BuildIndoorWalls},
        {GAME_MSG_GRAPHICS_RESERVED, &Cases::NoEffect},
        {GAME_MSG_SPAWN_CHARACTER, &Cases::SpawnCharacter},
        {GAME_MSG_SELECT_CHARACTER, &Cases::Select},
        {GAME_MSG_SHOW_CURSORS, &Cases::ShowCursors},
        {GAME_MSG_CLEAR_MARKS, &Cases::ClearMarks},
        {GAME_MSG_CHARACTER_ACTIVE, &Cases::Activate},
        {GAME_MSG_CHARACTER_INACTIVE, &Cases::Deactivate},
        {GAME_MSG_SHOW_TEXTS, &Cases::ShowTexts},
        {GAME_MSG_PLAY_ANIMATION, &Cases::PlayAnimation},
        {GAME_MSG_MOVE_OBJECT, &Cases::MoveObject},
        {GAME_MSG_PLACE_OBJECT, &Cases::PlaceObject},
        {GAME_MSG_ATTACH_EFFECT, &Cases::AttachEffect},
        {GAME_MSG_ADD_TRIGGER, &Cases::AddTrigger},
        {GAME_MSG_CREATE_SCENE_CHARACTER, &Cases::CreateSceneCharacter},
        {GAME_MSG_PHYSICS_DEBUG, &Cases::SwitchPhysicsDebug},
        {GAME_MSG_SET_ENVIRONMENT, &Cases::SetEnvironment},
        {GAME_MSG_PAUSE_MOVEMENT, &Cases::PauseMovement},
        {GAME_MSG_RESUME_MOVEMENT, &Cases::ResumeMovement},
        {GAME_MSG_WINDOW_MODE, &Cases::ApplyWindowMode},
        {GAME_MSG_MOVE_CAMERA, &Cases::MoveCamera},
        {GAME_MSG_SHOW_STATES, &Cases::ShowStates},
        {GAME_MSG_SHAKE_CAMERA, &Cases::ShakeCamera},
        {GAME_MSG_SHOW_OR_HIDE, &Cases::ShowOrHide},
    };
    return table;
}

// The types given to the base come from the same table that dispatches. A row added to the table
// is therefore both declared and served.
GraphicsMessageHandler::GraphicsMessageHandler() : GameLogicMessageHandler(MODULE_GRAPHICS, CLASS_NAME, Table().Types())
{
}

bool GraphicsMessageHandler::HasRow(int32_t type) const
{
    return Table().HasRow(type);
}

void GraphicsMessageHandler::HandleMessage(const GAME_MSG& message)
{
    // Without the logic or its graphics root the message is dropped. No descriptor is destroyed
    // and no callback is answered.
    if (!m_Logic || !m_Logic->graphicsRoot) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Graphics message %d: no graphics root", message.type);
        return;
    }
    // A fresh cases object holding only references is made per message. State between messages
    // lives only in the logic's tables.
    GraphicsCases cases(*m_Logic, *m_Logic->graphicsRoot);
    Table().Dispatch(cases, message);
}

} // namespace ns_zarn
