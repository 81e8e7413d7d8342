// The kinds of database editor windows and of side-panel pages.
#pragma once

namespace ns_zarn {

// The page a database editor window shows; 5 and above show none.
enum ENUM_DATABASE_EDITOR_TYPE {
    DATABASE_EDITOR = 0,
    TRIGGER_EDITOR = 1,
    BATTLE_EDITOR = 2,
    SCENE_EDITOR = 3,
    NPC_EDITOR = 4,
};

// The page of the side panel: the entity preview or the picture.
enum PREVIEW_TYPE {
    PREVIEW_ENTITY = 0,
    PREVIEW_PICTURE = 1,
};

} // namespace ns_zarn
