// The graphics handler: turns the graphics module's messages into calls of the
// graphics root (GraphicsCases holds what each case does).
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GraphicsCases.h"
#include "ObjectLookups.h"
#include "VeltaneGameLogic.h"

namespace ns_zarn {

const std::string GraphicsMessageHandler::CLASS_NAME = "GraphicsMessageHandler";

GraphicsMessageHandler::GraphicsMessageHandler()
    : GameLogicMessageHandler(MODULE_GRAPHICS, CLASS_NAME,
                              {41,  6,   16,  14,  13,  12,  11,  15,  18,  129, 122, 120, 119, 106, 107, 123,
                               131, 132, 133, 134, 144, 145, 150, 154, 156, 155, 158, 160, 177, 179, 183})
{
}

void GraphicsMessageHandler::HandleMessage(const GAME_MSG& message)
{
    if (!m_Logic || !m_Logic->graphicsRoot) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Graphics message %d: no graphics root", message.type);
        return;
    }
    GraphicsCases cases(*m_Logic, *m_Logic->graphicsRoot);
    switch (message.type) {
    case 6:
        cases.CleanScene();
        break;
    case 11:
        cases.LoadTerrain(message);
        break;
    case 12:
        cases.SetSky(message);
        break;
    case 13:
        cases.AddSceneEntity(message);
        break;
    case 14:
        cases.CreatePlayer(message, FindObject(m_Logic->rootObjectId));
        break;
    case 15:
        cases.BuildIndoorWalls(message);
        break;
    case 16:
        cases.UseCamera(message);
        break;
    case 106:
        cases.SetActive(message, true);
        break;
    case 107:
        cases.SetActive(message, false);
        break;
    case 119:
        cases.ClearMarks(message);
        break;
    case 120:
        cases.ShowCursors(message);
        break;
    case 122:
        cases.Select(message);
        break;
    case 123:
        cases.ShowTexts(message);
        break;
    case 129:
        cases.SpawnCharacter(message);
        break;
    case 131:
        cases.PlayAnimation(message);
        break;
    case 132:
        cases.MoveObject(message);
        break;
    case 133:
        cases.PlaceObject(message);
        break;
    case 134:
        cases.AttachEffect(message);
        break;
    case 144:
        cases.AddTrigger(message);
        break;
    case 145:
        cases.CreateSceneCharacter(message, FindObject(m_Logic->rootObjectId));
        break;
    case 150:
        cases.SwitchPhysicsDebug(message);
        break;
    case 154:
        cases.SetEnvironment(message);
        break;
    case 155:
        cases.PauseMovement(message, false);
        break;
    case 156:
        cases.PauseMovement(message, true);
        break;
    case 158:
        cases.ApplyWindowMode(FindObject(m_Logic->rootObjectId));
        break;
    case 160:
        cases.MoveCamera(message);
        break;
    case 177:
        cases.ShowStates(message);
        break;
    case 179:
        cases.ShakeCamera(message);
        break;
    case 183:
        cases.ShowOrHide(message);
        break;
    default: // 18, 41 and others: registered, no effect
        break;
    }
}

} // namespace ns_zarn
