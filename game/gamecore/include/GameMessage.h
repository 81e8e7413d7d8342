// The game message record, its queue priorities and the module identifiers that
// route it: the one definition every game runtime library and player shares.
#pragma once

#include <cstdint>
#include <string>

namespace ns_zarn {

// Queue priorities: 0 is served first, 2 last. The runtime queues its own
// messages at 1; scripts choose per message, so any int may arrive here.
enum ENUM_GAME_MESSAGE_PRIORITY : int32_t {
    GAME_MESSAGE_PRIORITY_HIGH = 0,
    GAME_MESSAGE_PRIORITY_NORMAL = 1,
    GAME_MESSAGE_PRIORITY_LOW = 2,
};

// The modules of the game runtime: a handler's module, and a message's sender
// and target. A target of MODULE_ALL reaches every handler of the type.
enum ENUM_MODULE_IDENTIFIER : uint8_t {
    MODULE_NONE = 0,
    MODULE_SYSTEM = 1,
    MODULE_UI = 2,
    MODULE_GRAPHICS = 3,
    MODULE_LOGIC = 4,
    MODULE_AUDIO = 6,
    MODULE_ALL = 255,
};

struct GAME_MSG {
    std::string info;         // payload: a page name, a number, "true"/"false", a log line, or empty
    int32_t id = 0;           // sender's correlation id; a completion (type 41) carries the id it completes
    int32_t type = 0;         // routing key of the handler registry
    int32_t objId = 0;        // the game-design object concerned; -1 or 0 for none
    uint8_t callback = 0;     // nonzero asks the handler for a completion when done
    uint8_t targetModule = 0; // ENUM_MODULE_IDENTIFIER of the receiver, or MODULE_ALL
    uint8_t module = 0;       // ENUM_MODULE_IDENTIFIER of the sender
};

} // namespace ns_zarn
