// The table of resource-tree node kinds: filing, icons, editors and what a placement makes.
#include "ResourceNodeKinds.h"

#include <gtest/gtest.h>

#include <string>

namespace ns_zarn {
namespace {

using design::EntityKind;

// Each row pairs a kind with the group row FilingGroupOf must return. The three 2D effect kinds
// share one group. Group kinds themselves, the value 6, 15 and design::NONE all fall back to the
// static resource row.
TEST(ResourceNodeKinds, EachKindIsFiledUnderItsGroup)
{
    const struct {
        uint32_t kind;
        ENUM_RESOURCE_TYPE group;
        std::string name;
        std::string icon;
    } cases[] = {
        {PARTICLE_SYSTEM_RESOURCE, PARTICLE_SYSTEM_GROUP, "Particle System", "Model/particlesystemresroot.png"},
        {CYLINDER_EFFECT_RESOURCE, TWO_DIMENSION_EFFECT_GROUP, "2DEffect", "Model/twodimeffectroot.png"},
        {BOARD_EFFECT_RESOURCE, TWO_DIMENSION_EFFECT_GROUP, "2DEffect", "Model/twodimeffectroot.png"},
        {BILLBOARD_EFFECT_RESOURCE, TWO_DIMENSION_EFFECT_GROUP, "2DEffect", "Model/twodimeffectroot.png"},
        {CHARACTER_RESOURCE, DYNAMIC_RESOURCE_GROUP, "Dynamic Resource", "Model/dynamicresroot.png"},
        {MESH_RESOURCE, STATIC_RESOURCE_GROUP, "Static Resource", "Model/staticresroot.png"},
        {AUDIO_RESOURCE, AUDIO_GROUP, "Audio", "Model/audioresroot.png"},
        {GAME_UI_RESOURCE, GAME_UI_RESOURCE_GROUP, "Game UI Resource", "Model/gameuiresroot.png"},
        // Groups, the gap at 6 and values past the table go with the static models.
        {AUDIO_GROUP, STATIC_RESOURCE_GROUP, "Static Resource", "Model/staticresroot.png"},
        {6, STATIC_RESOURCE_GROUP, "Static Resource", "Model/staticresroot.png"},
        {15, STATIC_RESOURCE_GROUP, "Static Resource", "Model/staticresroot.png"},
        {design::NONE, STATIC_RESOURCE_GROUP, "Static Resource", "Model/staticresroot.png"},
    };
    for (const auto& c : cases) {
        // FilingGroupOf returns a reference to a row, and the row's own kind must be a group kind.
        const ResourceKindRow& group = FilingGroupOf(c.kind);
        EXPECT_EQ(group.kind, c.group) << c.kind;
        EXPECT_TRUE(IsResourceGroupKind(group.kind)) << c.kind;
        EXPECT_EQ(group.groupName, c.name) << c.kind;
        EXPECT_EQ(group.groupIcon, c.icon) << c.kind;
    }
}

TEST(ResourceNodeKinds, OnlyTheKindsBelowSixAreGroups)
{
    // For 0 through 16, a kind is a group exactly when it is at most GAME_UI_RESOURCE_GROUP.
    for (uint32_t kind = 0; kind <= 16; ++kind)
        EXPECT_EQ(IsResourceGroupKind(kind), kind <= GAME_UI_RESOURCE_GROUP) << kind;
    EXPECT_FALSE(IsResourceGroupKind(design::NONE));
}

// fileIcon and bareIcon differ only for the 2D effects, whose bare form uses the group's root
// icon. Game UI has only a bare icon. Character, mesh, a group and 6 have neither.
TEST(ResourceNodeKinds, IconsOfNewResourcesAndOfTheOneTimeUpdate)
{
    const struct {
        uint32_t kind;
        std::string fileIcon;
        std::string bareIcon;
    } cases[] = {
        {PARTICLE_SYSTEM_RESOURCE, "Model/particlesystemres.png", "Model/particlesystemres.png"},
        {CYLINDER_EFFECT_RESOURCE, "Model/twodimeffect.png", "Model/twodimeffectroot.png"},
        {BILLBOARD_EFFECT_RESOURCE, "Model/twodimeffect.png", "Model/twodimeffectroot.png"},
        {CHARACTER_RESOURCE, "", ""},
        {MESH_RESOURCE, "", ""},
        {AUDIO_RESOURCE, "Model/audiores.png", "Model/audiores.png"},
        {GAME_UI_RESOURCE, "", "Model/gameuiresroot.png"},
        {STATIC_RESOURCE_GROUP, "", ""},
        {6, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResourceKindOf(c.kind).fileIcon, c.fileIcon) << c.kind;
        EXPECT_EQ(ResourceKindOf(c.kind).bareIcon, c.bareIcon) << c.kind;
    }
    // A resource with children gets no group icon from the update.
    EXPECT_STREQ(ResourceKindOf(MESH_RESOURCE).groupIcon, "");
    // A group kind carries its root icon as groupIcon.
    EXPECT_STREQ(ResourceKindOf(PARTICLE_SYSTEM_GROUP).groupIcon, "Model/particlesystemresroot.png");
}

// Particle systems, the three effects and characters have editors. Meshes have none but can still
// be placed. Audio, game UI, groups and 6 are never placed.
TEST(ResourceNodeKinds, EditorsAndPlacements)
{
    const struct {
        uint32_t kind;
        bool editor;
        bool effect;
        EntityKind placedAs;
    } cases[] = {
        {PARTICLE_SYSTEM_RESOURCE, true, false, EntityKind::PARTICLE_SYSTEM},
        {CYLINDER_EFFECT_RESOURCE, true, true, EntityKind::CYLINDER_EFFECT},
        {BOARD_EFFECT_RESOURCE, true, true, EntityKind::BOARD_EFFECT},
        {BILLBOARD_EFFECT_RESOURCE, true, true, EntityKind::BILLBOARD_EFFECT},
        {CHARACTER_RESOURCE, true, false, EntityKind::CHARACTER},
        {MESH_RESOURCE, false, false, EntityKind::MESH},
        {AUDIO_RESOURCE, false, false, NOT_PLACED},
        {GAME_UI_RESOURCE, false, false, NOT_PLACED},
        {TWO_DIMENSION_EFFECT_GROUP, false, false, NOT_PLACED},
        {6, false, false, NOT_PLACED},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResourceKindOf(c.kind).hasEditor, c.editor) << c.kind;
        EXPECT_EQ(IsTwoDimensionEffectKind(c.kind), c.effect) << c.kind;
        EXPECT_EQ(ResourceKindOf(c.kind).placedAs, c.placedAs) << c.kind;
        EXPECT_EQ(IsPlaceableKind(c.kind), c.placedAs != NOT_PLACED) << c.kind;
        // Only placed kinds are checked in reverse, since every unplaced kind shares NOT_PLACED
        // and could not be found back.
        if (c.placedAs != NOT_PLACED)
            EXPECT_EQ(ResourceKindPlacedAs(c.placedAs), c.kind) << "the loader finds the kind back";
    }
    // A placed entity kind with no resource row maps back to design::NONE.
    EXPECT_EQ(ResourceKindPlacedAs(EntityKind::LIGHT), design::NONE);
}

} // namespace
} // namespace ns_zarn
