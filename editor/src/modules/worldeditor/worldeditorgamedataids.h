// The game data's own records that the editor makes, links and takes apart: a scene's
// game-data record and its page, the trigger and character records of the game data
// and their entries, the scripts, and the game setting's start scene. Their ids come
// from the game's template, so only the editor's own modules read them.
#pragma once

#include "DesignRecordIds.h"

namespace ns_zarn::gamedata {

// A scene's game data (design::SCENE_GAME_DATA) and its page.
constexpr ENUM_OBJECT_CLASS GAME_DATA_RECORD = design::CLASS(100013);
constexpr ENUM_OBJECT_CLASS GAME_DATA_PAGE_RECORD = design::CLASS(100012);
// The game data's scene, its size kind ("big" outdoors, "small" indoors) and its page.
constexpr ENUM_OBJECT_PROPERTY GAME_DATA_SCENE = design::PROPERTY(100116);
constexpr ENUM_OBJECT_PROPERTY GAME_DATA_SIZE_KIND = design::PROPERTY(100003);
constexpr ENUM_OBJECT_PROPERTY GAME_DATA_PAGE = design::PROPERTY(100048);
// The page's file and size kind.
constexpr ENUM_OBJECT_PROPERTY PAGE_FILE = design::PROPERTY(100115);
constexpr ENUM_OBJECT_PROPERTY PAGE_SIZE_KIND = design::PROPERTY(100047);

// Scripts, with their child scripts.
constexpr ENUM_OBJECT_CLASS SCRIPT_RECORD = design::CLASS(100003);
constexpr ENUM_OBJECT_PROPERTY SCRIPT_CHILDREN = design::PROPERTY(100008);

// The classes of the records that hang on triggers.
constexpr ENUM_OBJECT_CLASS TRIGGER_RECORD_CLASSES[] = {design::CLASS(100004), SCRIPT_RECORD, design::CLASS(200020)};

// A record's entries and an entry's script.
constexpr ENUM_OBJECT_PROPERTY ENTRY_SCRIPT = design::PROPERTY(100012);
constexpr ENUM_OBJECT_PROPERTY RECORD_ENTRIES = design::PROPERTY(100013);
// The scene's game data: its trigger and character records.
constexpr ENUM_OBJECT_PROPERTY GAME_DATA_TRIGGERS = design::PROPERTY(100057);
constexpr ENUM_OBJECT_PROPERTY TRIGGER_RECORD_ENTITY = design::PROPERTY(100123);
constexpr ENUM_OBJECT_PROPERTY CHARACTER_RECORD_OWNED = design::PROPERTY(100167);
constexpr ENUM_OBJECT_PROPERTY CHARACTER_RECORD_OWNED_ONE = design::PROPERTY(100180);
constexpr ENUM_OBJECT_PROPERTY GAME_DATA_CHARACTERS = design::PROPERTY(100224);
constexpr ENUM_OBJECT_PROPERTY CHARACTER_RECORD_ENTITY = design::PROPERTY(100227);

// The game-setting record (design::DATABASE_GAME_SETTING): the game data of the scene
// the game starts in.
constexpr ENUM_OBJECT_PROPERTY GAME_SETTING_START_SCENE = design::PROPERTY(100063);
// The battle setting a test run starts with (0: none).
constexpr ENUM_OBJECT_PROPERTY GAME_SETTING_TEST_BATTLE = design::PROPERTY(100193);

// A battle setting: the battle it belongs to and its name.
constexpr ENUM_OBJECT_PROPERTY BATTLE_SETTING_BATTLE = design::PROPERTY(100163);
constexpr ENUM_OBJECT_PROPERTY BATTLE_SETTING_NAME = design::PROPERTY(100001);

} // namespace ns_zarn::gamedata
