// The game data's own records that the world editor takes apart when an entity is
// deleted: the trigger and character records of a scene's game data and their
// entries. Their ids come from the game's template, so only this module reads them.
#pragma once

#include "DesignRecordIds.h"

namespace ns_zarn::gamedata {

// The classes of the records that hang on triggers.
constexpr ENUM_OBJECT_CLASS TRIGGER_RECORD_CLASSES[] = {design::CLASS(100004), design::CLASS(100003),
                                                        design::CLASS(200020)};

// A record's entries and an entry's script.
constexpr ENUM_OBJECT_PROPERTY ENTRY_SCRIPT = design::PROPERTY(100012);
constexpr ENUM_OBJECT_PROPERTY RECORD_ENTRIES = design::PROPERTY(100013);
// The scene's game data (design::SCENE_GAME_DATA): its trigger and character records.
constexpr ENUM_OBJECT_PROPERTY GAME_DATA_TRIGGERS = design::PROPERTY(100057);
constexpr ENUM_OBJECT_PROPERTY TRIGGER_RECORD_ENTITY = design::PROPERTY(100123);
constexpr ENUM_OBJECT_PROPERTY CHARACTER_RECORD_OWNED = design::PROPERTY(100167);
constexpr ENUM_OBJECT_PROPERTY CHARACTER_RECORD_OWNED_ONE = design::PROPERTY(100180);
constexpr ENUM_OBJECT_PROPERTY GAME_DATA_CHARACTERS = design::PROPERTY(100224);
constexpr ENUM_OBJECT_PROPERTY CHARACTER_RECORD_ENTITY = design::PROPERTY(100227);

} // namespace ns_zarn::gamedata
