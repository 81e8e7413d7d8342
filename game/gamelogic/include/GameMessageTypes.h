// The game message types: the ones the runtime itself sends or acts on by name,
// and the lists of those whose meaning the game's pages and scripts give them.
#pragma once

#include <cstdint>

namespace ns_zarn {

enum ENUM_GAME_MESSAGE_TYPE : int32_t {
    GAME_MSG_KEY_F10 = 0,
    GAME_MSG_INPUT_SWITCH = 2,   // "true" / "false": mouse and keyboard input of the game input
    GAME_MSG_TRIGGER_ENTER = 3,  // info: the graphics id of the body that entered
    GAME_MSG_TRIGGER_LEAVE = 4,  // info: the graphics id of the body that left
    GAME_MSG_PHYSICS_SWITCH = 5, // "true" / "false": the physics worker runs or pauses
    GAME_MSG_CLEAN_SCENE = 6,
    GAME_MSG_LOAD_TERRAIN = 11,       // objId: the terrain resource
    GAME_MSG_SET_SKY = 12,            // info: the sky box resource or "-1"; objId: the scene
    GAME_MSG_ADD_SCENE_ENTITY = 13,   // objId: the entity's record
    GAME_MSG_CREATE_PLAYER = 14,      // info: the character object; objId: the scene
    GAME_MSG_BUILD_INDOOR_WALLS = 15, // objId: the indoor scene
    GAME_MSG_USE_CAMERA = 16,         // objId: the camera object; info "true" resets its pose
    GAME_MSG_LOAD_PAGE = 17,          // info: the page name under the working folder's "ui"
    GAME_MSG_GRAPHICS_RESERVED = 18,  // served by the graphics module, without effect
    GAME_MSG_COMPLETION = 41,         // id: the request completed
    GAME_MSG_LOG = 44,                // info: a line for the log
    GAME_MSG_CHARACTER_ACTIVE = 106,  // objId: the character's graphics id
    GAME_MSG_CHARACTER_INACTIVE = 107,
    GAME_MSG_CLEAR_MARKS = 119,  // objId: the descriptor listing the characters
    GAME_MSG_SHOW_CURSORS = 120, // objId: the descriptor listing the characters
    GAME_MSG_SELECT_CHARACTER = 122,
    GAME_MSG_SHOW_TEXTS = 123, // objId: the descriptor
    GAME_MSG_BIND_GAME_SETTINGS = 128,
    GAME_MSG_SPAWN_CHARACTER = 129, // objId: the descriptor
    GAME_MSG_OBJECT_PICKED = 130,   // objId: the graphics id picked
    GAME_MSG_PLAY_ANIMATION = 131,  // objId: the descriptor
    GAME_MSG_MOVE_OBJECT = 132,     // objId: the descriptor
    GAME_MSG_PLACE_OBJECT = 133,    // objId: the descriptor
    GAME_MSG_ATTACH_EFFECT = 134,   // objId: the descriptor
    GAME_MSG_PLAY_MUSIC = 135,
    GAME_MSG_PLAY_SOUND = 136,
    GAME_MSG_MUSIC_VOLUME = 137,
    GAME_MSG_SOUND_VOLUME = 138,
    GAME_MSG_CONFIRM = 143,
    GAME_MSG_ADD_TRIGGER = 144,            // info: the trigger holder object
    GAME_MSG_CREATE_SCENE_CHARACTER = 145, // info: the character object; objId: the scene
    GAME_MSG_PLAYER_MOVED = 149,           // info: the distance moved
    GAME_MSG_PHYSICS_DEBUG = 150,
    GAME_MSG_STORE_GAME_STATE = 151,
    GAME_MSG_SET_ENVIRONMENT = 154, // objId: the scene
    GAME_MSG_RESUME_MOVEMENT = 155, // objId: the graphics id
    GAME_MSG_PAUSE_MOVEMENT = 156,  // objId: the graphics id
    GAME_MSG_WINDOW_MODE = 158,
    GAME_MSG_MOVE_CAMERA = 160, // objId: the descriptor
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
    GAME_MSG_SHOW_STATES = 177,  // objId: the holder object
    GAME_MSG_SHAKE_CAMERA = 179, // objId: the descriptor
    GAME_MSG_SHOW_OR_HIDE = 183, // objId: the graphics id; info "true" shows
    GAME_MSG_END_GAME = 184,
};

// The types the logic module keeps for the scripts with no effect of its own:
// what they mean is the game's.
inline constexpr int32_t GAME_SCRIPT_MESSAGE_TYPES[] = {
    1,   7,   8,   9,   10,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,
    33,  34,  35,  36,  37,  38,  39,  40,  47,  48,  49,  101, 108, 109, 113, 114, 115, 117,
    118, 121, 139, 140, 141, 142, 147, 153, 159, 165, 173, 174, 175, 176, 180, 181,
};

// The types the user-interface module passes to the page with no effect of its own:
// what they mean is the game's.
inline constexpr int32_t GAME_PAGE_MESSAGE_TYPES[] = {
    19, 42, 43, 46, 102, 104, 105, 110, 111, 112, 124, 125, 126, 127, 146, 148, 152, 157, 178, 182,
};

} // namespace ns_zarn
