// The table of resource-tree node kinds.
#include "resourcenodekind.h"

#include <QtGlobal>

// The group names are translated where a group record is made, by the browser view.

namespace ns_zarn::resourcekind {
namespace {

const char* groupIcon(unsigned int groupKind)
{
    // Only the six group kinds (0 to 5) have a group icon; every other value, resource kinds
    // included, gets an empty path.
    switch (groupKind) {
    case STATIC_RESOURCE_GROUP:
        return "Model/staticresroot.png";
    case DYNAMIC_RESOURCE_GROUP:
        return "Model/dynamicresroot.png";
    case PARTICLE_SYSTEM_GROUP:
        return "Model/particlesystemresroot.png";
    case TWO_DIMENSION_EFFECT_GROUP:
        return "Model/twodimeffectroot.png";
    case AUDIO_GROUP:
        return "Model/audioresroot.png";
    case GAME_UI_RESOURCE_GROUP:
        return "Model/gameuiresroot.png";
    default:
        return "";
    }
}

} // namespace

// Files kind 7 under the particle system group, 8 to 10 under 2D effects, 11 under dynamic
// resources, 13 under audio and 14 under game UI; every other value, mesh (12) included, falls to
// the static group. QT_TRANSLATE_NOOP only marks the name for extraction and returns it unchanged.
FilingGroup filingGroupOf(unsigned int kind)
{
    switch (kind) {
    case PARTICLE_SYSTEM_RESOURCE:
        return {PARTICLE_SYSTEM_GROUP, QT_TRANSLATE_NOOP("ns_zarn::ResourceEditView", "Particle System"),
                groupIcon(PARTICLE_SYSTEM_GROUP)};
    case CYLINDER_EFFECT_RESOURCE:
    case BOARD_EFFECT_RESOURCE:
    case BILLBOARD_EFFECT_RESOURCE:
        return {TWO_DIMENSION_EFFECT_GROUP, QT_TRANSLATE_NOOP("ns_zarn::ResourceEditView", "2DEffect"),
                groupIcon(TWO_DIMENSION_EFFECT_GROUP)};
    case CHARACTER_RESOURCE:
        return {DYNAMIC_RESOURCE_GROUP, QT_TRANSLATE_NOOP("ns_zarn::ResourceEditView", "Dynamic Resource"),
                groupIcon(DYNAMIC_RESOURCE_GROUP)};
    case AUDIO_RESOURCE:
        return {AUDIO_GROUP, QT_TRANSLATE_NOOP("ns_zarn::ResourceEditView", "Audio"), groupIcon(AUDIO_GROUP)};
    case GAME_UI_RESOURCE:
        return {GAME_UI_RESOURCE_GROUP, QT_TRANSLATE_NOOP("ns_zarn::ResourceEditView", "Game UI Resource"),
                groupIcon(GAME_UI_RESOURCE_GROUP)};
    default:
        return {STATIC_RESOURCE_GROUP, QT_TRANSLATE_NOOP("ns_zarn::ResourceEditView", "Static Resource"),
                groupIcon(STATIC_RESOURCE_GROUP)};
    }
}

// Picks the icon in three steps, first match wins: a record with children takes the group icon of
// its kind, so a resource kind there yields an empty path.
QString updatedIcon(unsigned int kind, bool hasChildren, bool hasIcon, const QString& storedIcon)
{
    if (hasChildren)
        return QString::fromLatin1(groupIcon(kind));
    // A record that already has an icon keeps it only when it is the start point icon; any other
    // stored icon is replaced by the particle system icon.
    if (hasIcon)
        return storedIcon == QLatin1String("Model/startpoint.png") ? storedIcon
                                                                   : QStringLiteral("Model/particlesystemres.png");
    // Without children or icon the kind decides: kind 9, for example, gets
    // "Model/twodimeffectroot.png", while 11, 12 and the groups get an empty string.
    switch (kind) {
    case PARTICLE_SYSTEM_RESOURCE:
        return QStringLiteral("Model/particlesystemres.png");
    case CYLINDER_EFFECT_RESOURCE:
    case BOARD_EFFECT_RESOURCE:
    case BILLBOARD_EFFECT_RESOURCE:
        return QStringLiteral("Model/twodimeffectroot.png");
    case AUDIO_RESOURCE:
        return QStringLiteral("Model/audiores.png");
    case GAME_UI_RESOURCE:
        return QStringLiteral("Model/gameuiresroot.png");
    default:
        return QString();
    }
}

// Unlike updatedIcon, 2D effects get "Model/twodimeffect.png" here and game UI (14) gets an empty
// string.
QString resourceIcon(unsigned int kind)
{
    if (kind == PARTICLE_SYSTEM_RESOURCE)
        return QStringLiteral("Model/particlesystemres.png");
    if (isTwoDimensionEffect(kind))
        return QStringLiteral("Model/twodimeffect.png");
    if (kind == AUDIO_RESOURCE)
        return QStringLiteral("Model/audiores.png");
    return QString();
}

bool isTwoDimensionEffect(unsigned int kind)
{
    // The range tests hold only while the enum values stay contiguous; both bounds are inclusive.
    return kind >= CYLINDER_EFFECT_RESOURCE && kind <= BILLBOARD_EFFECT_RESOURCE;
}

bool hasEditor(unsigned int kind)
{
    return kind >= PARTICLE_SYSTEM_RESOURCE && kind <= CHARACTER_RESOURCE;
}

bool isPlaceable(unsigned int kind)
{
    // Covers 7 to 12, so audio (13) and game UI (14) cannot be placed.
    return kind >= PARTICLE_SYSTEM_RESOURCE && kind <= MESH_RESOURCE;
}

} // namespace ns_zarn::resourcekind
