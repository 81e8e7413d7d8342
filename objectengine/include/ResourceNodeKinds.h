// The kinds of resource-tree node: one row per kind, read by everyone who files, shows,
// edits or places a node of the resource tree.
#pragma once

#include "DesignRecordIds.h"

#include <cstdint>

namespace ns_zarn {

// The node kind, property 5206 of a resource-tree record: 0 to 5 are groups, 7 to 14
// resources.
enum ENUM_RESOURCE_TYPE : uint32_t {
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

// One kind of node. A group is its own group; a resource names the group it is filed
// under when it is imported. Texts are empty where the kind has none.
struct ResourceKindRow {
    ENUM_RESOURCE_TYPE kind;
    ENUM_RESOURCE_TYPE group;
    // A group's name, untranslated: the resource browser names a group record it
    // makes with this text translated in the context "ns_zarn::ResourceEditView"
    // (lupdate does not read this header: the browser's translation files keep the
    // texts by hand).
    const char* groupName;
    // A group's icon: that of a group record made at import, and the one the one-time
    // icon update gives a record of the kind that has children.
    const char* groupIcon;
    // The icon of a resource filed at import without a photo.
    const char* fileIcon;
    // The icon the one-time icon update gives a record of the kind that has neither
    // children nor an icon.
    const char* bareIcon;
    // Particle systems, 2D effects and characters open an editor of their own.
    bool hasEditor;
    // What a drag into a scene places: an entity of this kind; NOT_PLACED for a kind
    // that is not placed.
    design::EntityKind placedAs;
};

constexpr design::EntityKind NOT_PLACED = static_cast<design::EntityKind>(design::NONE);

inline constexpr ResourceKindRow RESOURCE_KINDS[] = {
    // kind, group, group name, group icon, file icon, bare icon, editor, placed as
    {STATIC_RESOURCE_GROUP, STATIC_RESOURCE_GROUP, "Static Resource", "Model/staticresroot.png", "", "", false,
     NOT_PLACED},
    {DYNAMIC_RESOURCE_GROUP, DYNAMIC_RESOURCE_GROUP, "Dynamic Resource", "Model/dynamicresroot.png", "", "", false,
     NOT_PLACED},
    {PARTICLE_SYSTEM_GROUP, PARTICLE_SYSTEM_GROUP, "Particle System", "Model/particlesystemresroot.png", "", "", false,
     NOT_PLACED},
    {TWO_DIMENSION_EFFECT_GROUP, TWO_DIMENSION_EFFECT_GROUP, "2DEffect", "Model/twodimeffectroot.png", "", "", false,
     NOT_PLACED},
    {AUDIO_GROUP, AUDIO_GROUP, "Audio", "Model/audioresroot.png", "", "", false, NOT_PLACED},
    {GAME_UI_RESOURCE_GROUP, GAME_UI_RESOURCE_GROUP, "Game UI Resource", "Model/gameuiresroot.png", "", "", false,
     NOT_PLACED},
    {PARTICLE_SYSTEM_RESOURCE, PARTICLE_SYSTEM_GROUP, "", "", "Model/particlesystemres.png",
     "Model/particlesystemres.png", true, design::EntityKind::PARTICLE_SYSTEM},
    {CYLINDER_EFFECT_RESOURCE, TWO_DIMENSION_EFFECT_GROUP, "", "", "Model/twodimeffect.png",
     "Model/twodimeffectroot.png", true, design::EntityKind::CYLINDER_EFFECT},
    {BOARD_EFFECT_RESOURCE, TWO_DIMENSION_EFFECT_GROUP, "", "", "Model/twodimeffect.png", "Model/twodimeffectroot.png",
     true, design::EntityKind::BOARD_EFFECT},
    {BILLBOARD_EFFECT_RESOURCE, TWO_DIMENSION_EFFECT_GROUP, "", "", "Model/twodimeffect.png",
     "Model/twodimeffectroot.png", true, design::EntityKind::BILLBOARD_EFFECT},
    {CHARACTER_RESOURCE, DYNAMIC_RESOURCE_GROUP, "", "", "", "", true, design::EntityKind::CHARACTER},
    {MESH_RESOURCE, STATIC_RESOURCE_GROUP, "", "", "", "", false, design::EntityKind::MESH},
    {AUDIO_RESOURCE, AUDIO_GROUP, "", "", "Model/audiores.png", "Model/audiores.png", false, NOT_PLACED},
    // A game picture's file icon is its own file.
    {GAME_UI_RESOURCE, GAME_UI_RESOURCE_GROUP, "", "", "", "Model/gameuiresroot.png", false, NOT_PLACED},
};

// Any other value: filed with the static models, no icons, no editor, not placed.
inline constexpr ResourceKindRow OTHER_RESOURCE_KIND = {
    static_cast<ENUM_RESOURCE_TYPE>(design::NONE), STATIC_RESOURCE_GROUP, "", "", "", "", false, NOT_PLACED};

constexpr const ResourceKindRow& ResourceKindOf(uint32_t kind)
{
    for (const ResourceKindRow& row : RESOURCE_KINDS)
        if (row.kind == kind)
            return row;
    return OTHER_RESOURCE_KIND;
}

constexpr bool IsResourceGroupKind(uint32_t kind)
{
    const ResourceKindRow& row = ResourceKindOf(kind);
    return row.group == row.kind;
}

// The group a new resource of the kind is filed under; the static models' group for a
// value that is no resource kind.
constexpr const ResourceKindRow& FilingGroupOf(uint32_t kind)
{
    return ResourceKindOf(IsResourceGroupKind(kind) ? STATIC_RESOURCE_GROUP : ResourceKindOf(kind).group);
}

// The cylinder, board and billboard effects, whose definitions the 2D effect dialog edits.
constexpr bool IsTwoDimensionEffectKind(uint32_t kind)
{
    return !IsResourceGroupKind(kind) && ResourceKindOf(kind).group == TWO_DIMENSION_EFFECT_GROUP;
}

constexpr bool IsPlaceableKind(uint32_t kind)
{
    return ResourceKindOf(kind).placedAs != NOT_PLACED;
}

// The kind whose placement makes an entity of that kind; none (all bits set) when no
// kind does.
constexpr uint32_t ResourceKindPlacedAs(design::EntityKind entity)
{
    for (const ResourceKindRow& row : RESOURCE_KINDS)
        if (row.placedAs == entity)
            return row.kind;
    return design::NONE;
}

} // namespace ns_zarn
