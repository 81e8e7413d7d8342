// The property ids of the game's data that the game logic reads and writes; what
// they hold is the game's choice, the runtime only uses them as named here.
#pragma once

#include <cstdint>

namespace ns_zarn {

enum ENUM_GAME_LOGIC_PROPERTY : uint32_t {
    // Of the game-setting holder (message 128's object).
    PROPERTY_GAME_SETTINGS = 200001, // object: the game settings
    PROPERTY_PLAYER_RECORD = 200006, // object: holds the distance moved
    PROPERTY_SAVED_OBJECT = 200180,  // unsigned: message 151's object id
    PROPERTY_SAVED_MUSIC_NAMES = 200181,
    PROPERTY_SAVED_MUSIC_POSITIONS = 200182,
    PROPERTY_SAVED_PLAYER_POSITION = 200183,    // Vector3
    PROPERTY_SAVED_PLAYER_ORIENTATION = 200184, // Vector4 x, y, z, w
    PROPERTY_SAVED_CAMERA_OBJECT = 200208,
    PROPERTY_SAVED_CAMERA_POSITION = 200209,
    PROPERTY_SAVED_CAMERA_ORIENTATION = 200210,
    // Of the player record.
    PROPERTY_DISTANCE_MOVED = 200177, // real
    // Of the game settings.
    PROPERTY_FULL_SCREEN = 200191,
    PROPERTY_SCREEN_WIDTH = 200192,
    PROPERTY_SCREEN_HEIGHT = 200193,
    PROPERTY_CLIENT_WIDTH = 200194,
    PROPERTY_CLIENT_HEIGHT = 200195,
    PROPERTY_VIEW_HEIGHT = 200196,    // written with the client height
    PROPERTY_VIEW_WIDTH = 200197,     // written with the client width
    PROPERTY_INPUT_SETTINGS = 200223, // object
    // Of the input settings.
    PROPERTY_KEYBOARD_MOVE = 200215,
    PROPERTY_JUMP = 200216,
    PROPERTY_MOUSE_MOVE = 200217,
    PROPERTY_CAMERA_ROTATE = 200218,
    PROPERTY_MOUSE_MOVE_BUTTON = 200219,
    PROPERTY_CAMERA_ROTATE_BUTTON = 200220,
    PROPERTY_WALK_SPEED = 200221,
    PROPERTY_RUN_SPEED = 200222,
    // Of the request objects of messages 135 and 136.
    PROPERTY_MUSIC_RESOURCE = 200158,
    PROPERTY_MUSIC_START = 200185,
    PROPERTY_MUSIC_NAME = 200186,
    PROPERTY_SOUND_RESOURCE = 200187,
};

} // namespace ns_zarn
