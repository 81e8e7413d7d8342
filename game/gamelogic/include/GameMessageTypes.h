// The game message types the runtime itself sends or acts on; the rest of the
// types mean what the game's pages and scripts make them mean.
#pragma once

#include <cstdint>

namespace ns_zarn {

enum ENUM_GAME_MESSAGE_TYPE : int32_t {
    GAME_MSG_KEY_F10 = 0,
    GAME_MSG_INPUT_SWITCH = 2,   // "true" / "false": mouse and keyboard input of the game input
    GAME_MSG_TRIGGER_ENTER = 3,  // info: the graphics id of the body that entered
    GAME_MSG_TRIGGER_LEAVE = 4,  // info: the graphics id of the body that left
    GAME_MSG_PHYSICS_SWITCH = 5, // "true" / "false": the physics worker runs or pauses
    GAME_MSG_LOAD_PAGE = 17,     // info: the page name under the working folder's "ui"
    GAME_MSG_COMPLETION = 41,    // id: the request completed
    GAME_MSG_LOG = 44,           // info: a line for the log
    GAME_MSG_BIND_GAME_SETTINGS = 128,
    GAME_MSG_OBJECT_PICKED = 130, // objId: the graphics id picked
    GAME_MSG_PLAY_MUSIC = 135,
    GAME_MSG_PLAY_SOUND = 136,
    GAME_MSG_MUSIC_VOLUME = 137,
    GAME_MSG_SOUND_VOLUME = 138,
    GAME_MSG_CONFIRM = 143,
    GAME_MSG_PLAYER_MOVED = 149, // info: the distance moved
    GAME_MSG_PHYSICS_DEBUG = 150,
    GAME_MSG_STORE_GAME_STATE = 151,
    GAME_MSG_WINDOW_MODE = 158,
    GAME_MSG_DISPLAY_SWITCHED = 161,
    GAME_MSG_MOVEMENT_REPORT = 162,
    GAME_MSG_FRAME_RATE_REPORT = 163,
    GAME_MSG_SET_TIMER = 164, // info: seconds; the timer's completion carries the message's id
    GAME_MSG_KEYBOARD_TO_PAGE = 166,
    GAME_MSG_MOUSE_TO_PAGE = 167,
    GAME_MSG_START_TIMER = 168, // as GAME_MSG_SET_TIMER
    GAME_MSG_KEY_F1 = 169,
    GAME_MSG_KEY_F2 = 170,
    GAME_MSG_KEY_F3 = 171,
    GAME_MSG_KEY_F4 = 172,
    GAME_MSG_END_GAME = 184,
};

} // namespace ns_zarn
