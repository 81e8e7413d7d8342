// The browser controller of this build: none yet, so pages are not shown.
#include "GameUILog.h"
#include "VeltaneGameUI.h"

namespace ns_zarn {

std::unique_ptr<IGameUIViewController> CreateGameUIViewController(IGameUIView*)
{
    VELTANE_LOG_ERROR(GAME_UI_LOGGER, "This build has no browser controller: the game's pages are not shown");
    return nullptr;
}

} // namespace ns_zarn
