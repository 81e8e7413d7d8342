// The kinds of editor view and the scene modes of the world editor.
#pragma once

namespace ns_zarn {

// The values a caller passes to the editor factory, and the scene mode the world
// editor keeps and announces on the bus (5 and 6). The factory makes nothing for 3
// and for values above 4.
enum WORLD_EDITOR_TYPE {
    WORLD_EDITOR = 0,
    MEDIUM_ENVIRONMENT_EDITOR = 1,
    LARGER_ENVIRONMENT_EDITOR = 2,
    FIGHTING_ENVIRONMENT_EDITOR = 4,
    INDOOR_SCENE_MODE = 5,
    OUTDOOR_SCENE_MODE = 6
};

} // namespace ns_zarn
