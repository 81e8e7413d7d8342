// What the game player's window and its frame loop share.
#pragma once

#include <cstdint>

namespace ns_zarn {

class GraphicsRoot;

struct PlayerState {
    int32_t clientWidth = 1024;
    int32_t clientHeight = 768;
    bool splash = true;   // while set, every paint of the window shows the splash picture
    bool running = false; // set when the window is shown, cleared by its close request
    GraphicsRoot* graphicsRoot = nullptr;
    uint32_t renderWindow = 0; // the graphics root's window on the player's window
};

} // namespace ns_zarn
