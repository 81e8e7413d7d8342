// The kinds of resource-tree node and what each kind is filed under and shown with.
#pragma once

#include <QString>

namespace ns_zarn {

// Property 5206 of a resource-tree record: 0 to 5 are groups, 7 to 14 resources.
enum ENUM_RESOURCE_TYPE {
    STATIC_RESOURCE_GROUP = 0,
    DYNAMIC_RESOURCE_GROUP = 1,
    PARTICLE_SYSTEM_GROUP = 2,
    TWO_DIMENSION_EFFECT_GROUP = 3,
    AUDIO_GROUP = 4,
    GAME_UI_RESOURCE_GROUP = 5,
    PARTICLE_SYSTEM_RESOURCE = 7,
    CYLINDER_EFFECT_RESOURCE = 8,
    BOARD_EFFECT_RESOURCE = 9,
    BILLBOARD_EFFECT_RESOURCE = 10,
    CHARACTER_RESOURCE = 11,
    MESH_RESOURCE = 12,
    AUDIO_RESOURCE = 13,
    GAME_UI_RESOURCE = 14,
};

namespace resourcekind {

// The group a new resource of a kind is filed under: its kind, its (untranslated) name
// and the icon of its record.
struct FilingGroup {
    ENUM_RESOURCE_TYPE kind;
    const char* name;
    const char* icon;
};
FilingGroup filingGroupOf(unsigned int kind);

// The icon a record gets from the one-time icon update.
QString updatedIcon(unsigned int kind, bool hasChildren, bool hasIcon, const QString& storedIcon);

// The icon of a newly filed resource without photo ("Model/..."), empty where the
// kind takes its icon from elsewhere.
QString resourceIcon(unsigned int kind);

// Kinds whose record the 2D effect dialog edits (8 to 10), and every kind with an
// editor of its own (7 to 11).
bool isTwoDimensionEffect(unsigned int kind);
bool hasEditor(unsigned int kind);
// Kinds a drag into the scene may place (7 to 12).
bool isPlaceable(unsigned int kind);

} // namespace resourcekind
} // namespace ns_zarn
