// The graphics handler's collision triggers and the effects attached to objects.
#include "CollisionTrigger.h"
#include "CollisionTriggerListener.h"
#include "DesignRecordIds.h"
#include "FailureLog.h"
#include "GraphicsCaseSupport.h"
#include "GraphicsCases.h"
#include "GraphicsEffect.h"
#include "GraphicsRoot.h"
#include "LogLineBudget.h"
#include "ObjectLookups.h"
#include "ResourceNodeKinds.h"
#include "SceneEntityRecord.h"
#include "VeltaneGameLogic.h"

#include <algorithm>
#include <string>

namespace ns_zarn {

using namespace graphics_cases;

namespace {

enum : uint32_t {
    PROPERTY_TRIGGER_OBJECT = 200066,
    PROPERTY_CONNECTED_COPY = 200190,
    PROPERTY_EFFECT_DESIGN = 200142,
    PROPERTY_EFFECT_TARGET = 200148,
    PROPERTY_POSITION_GIVEN = 200151,
    PROPERTY_ORIENTATION_GIVEN = 200152,
    PROPERTY_HEIGHT_OFFSET = 200149,
    PROPERTY_HEIGHT_MODE = 200198,
};

// An effect's entity kind is the graphics object type its adder makes.
static_assert(static_cast<uint32_t>(design::EntityKind::CYLINDER_EFFECT) == OBJECT_TYPE_CYLINDER_EFFECT &&
              static_cast<uint32_t>(design::EntityKind::BOARD_EFFECT) == OBJECT_TYPE_BOARD_EFFECT &&
              static_cast<uint32_t>(design::EntityKind::BILLBOARD_EFFECT) == OBJECT_TYPE_BILLBOARD_EFFECT);

// The graphics object type of the effect a design object of that node kind defines; 0
// for a kind that is no 2D effect.
uint32_t ObjectTypeOfDesign(uint32_t kind)
{
    return IsTwoDimensionEffectKind(kind) ? static_cast<uint32_t>(ResourceKindOf(kind).placedAs) : 0;
}

// Where an attached effect stands above its base: at the base, one or two of its own
// heights over it (the offset added to each); any other mode puts it at height 0.
enum EffectHeightMode : int32_t { HEIGHT_AT_BASE = 0, HEIGHT_ONE_SIZE_UP = 1, HEIGHT_TWO_SIZES_UP = 2 };

constexpr uint32_t TRIGGER_SHAPE = 1;

// The most different attach requests said to attach nothing; past them one line says
// that later ones are not.
constexpr int MAX_LOGGED_ATTACH_REFUSALS = 100;

// Says once why an attach request attaches nothing: a script that repeats it every
// frame writes the line once.
void SayNothingAttached(const std::string& line)
{
    static NamedOnce said(MAX_LOGGED_ATTACH_REFUSALS);
    LogFailureOnce(said, MAX_LOGGED_ATTACH_REFUSALS, GAME_LOGIC_LOGGER, "Attach requests", line);
}

} // namespace

void GraphicsCases::AddTrigger(const GAME_MSG& message)
{
    IObject* holder = FindObject(static_cast<uint32_t>(StringHelper::ConvertToInt32(message.info)));
    IObject* world = holder ? ReferencedObject(*holder, PROPERTY_TRIGGER_OBJECT) : nullptr;
    if (!world) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Trigger holder %s: no trigger object", message.info.c_str());
        return;
    }
    const uint32_t id = m_Root.AddTrigger(TRIGGER_SHAPE, MASK_CHARACTER);
    auto* trigger = dynamic_cast<CollisionTrigger*>(Object(id));
    if (!trigger)
        return;
    trigger->SetQueryFlags(trigger->GetQueryFlags() & ~GraphicsObject::SCENE_QUERY_PICK);
    trigger->Setup();
    const Vector3 position = Vec3(*world, design::POSITION);
    m_Root.SetObjectPosition(id, position);
    trigger->SetPosition(position);
    trigger->SetSize(Vec3(*world, design::TRIGGER_SIZE));
    if (m_Logic.collisionListener)
        trigger->AddListener(m_Logic.collisionListener.get());
    m_Logic.scene.objectGraphicsTable[world->GetId()] = id;
    if (Has(*world, design::TRIGGER_RELATED_OBJECT)) {
        const uint32_t connected = Uint(*world, design::TRIGGER_RELATED_OBJECT);
        if (GraphicsObject* object = Object(TableEntry(connected))) {
            trigger->SetConnectedObj(object);
            holder->SetProperty(static_cast<ENUM_OBJECT_PROPERTY>(PROPERTY_CONNECTED_COPY), connected);
        }
    }
    trigger->SetAttachedObject(world);
}

void GraphicsCases::AttachEffect(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    const IObject* descriptor = FindObject(descriptorId);
    if (!descriptor)
        return;
    const uint32_t designId = Uint(*descriptor, PROPERTY_EFFECT_DESIGN);
    const bool targetGiven = Has(*descriptor, PROPERTY_EFFECT_TARGET);
    const uint32_t targetId = targetGiven ? Uint(*descriptor, PROPERTY_EFFECT_TARGET) : 0;
    GraphicsObject* target = Object(targetId);
    const bool placed = Has(*descriptor, PROPERTY_POSITION_GIVEN) && Has(*descriptor, PROPERTY_ORIENTATION_GIVEN);
    if (!target && !placed) {
        DestroyDescriptor(descriptorId);
        return;
    }
    Vector3 position = Vector3::ZERO;
    Quaternion orientation;
    GraphicsObject* effect = nullptr;
    uint32_t effectId = 0;
    if (target) {
        const auto record = std::find_if(
            m_Logic.scene.attachedEffects.begin(), m_Logic.scene.attachedEffects.end(),
            [&](const auto& entry) { return entry.targetGraphicsId == targetId && entry.effectObjectId == designId; });
        if (record != m_Logic.scene.attachedEffects.end()) {
            effect = Object(record->effectGraphicsId);
            effectId = effect ? record->effectGraphicsId : 0;
        }
        position = target->GetPosition();
        orientation = target->GetOrientation();
    }
    if (Has(*descriptor, PROPERTY_POSITION_GIVEN))
        position = Vec3(*descriptor, PROPERTY_POSITION_GIVEN);
    if (Has(*descriptor, PROPERTY_ORIENTATION_GIVEN))
        orientation = ToQuaternion(Vec4(*descriptor, PROPERTY_ORIENTATION_GIVEN));
    if (!effect) {
        const IObject* designObject = FindObject(designId);
        const uint32_t designKind = designObject ? Uint(*designObject, design::RESOURCE_NODE_KIND) : 0;
        const uint32_t kind = ObjectTypeOfDesign(designKind);
        if (kind == 0) {
            SayNothingAttached(designObject ? "The effect design " + std::to_string(designId) + " is of kind " +
                                                  std::to_string(designKind) +
                                                  ", no 2D effect: an attach request for it attaches nothing"
                                            : "The effect design " + std::to_string(designId) +
                                                  " names no object: an attach request for it attaches nothing");
            DestroyDescriptor(descriptorId);
            return;
        }
        const bool billboard = kind == OBJECT_TYPE_BILLBOARD_EFFECT;
        effectId =
            AddShapeEffect(kind, Uint(*designObject, design::RESOURCE_ID), design::ReadEffectNumberTexts(*designObject),
                           billboard, billboard ? MASK_PLAIN : MASK_SHAPE_EFFECT);
        effect = Object(effectId);
        if (!effect) {
            // The graphics library said why.
            DestroyDescriptor(descriptorId);
            return;
        }
        m_Root.SetObjectPosition(effectId, position);
        m_Root.SetObjectOritention(effectId, orientation);
        if (target)
            m_Logic.scene.attachedEffects.push_back({targetId, designId, effect, effectId});
    }
    const float offset = RealOr(*descriptor, PROPERTY_HEIGHT_OFFSET, 0.0f);
    const float size = effect->GetSize().y;
    float height = 0.0f;
    switch (IntOr(*descriptor, PROPERTY_HEIGHT_MODE, HEIGHT_AT_BASE)) {
    case HEIGHT_AT_BASE:
        height = position.y + offset;
        break;
    case HEIGHT_ONE_SIZE_UP:
        height = size + position.y + offset;
        break;
    case HEIGHT_TWO_SIZES_UP:
        height = 2.0f * size + position.y + offset;
        break;
    default:
        break;
    }
    m_Root.SetObjectPosition(effectId, Vector3(position.x, height, position.z));
    // An effect of a target is kept for the target's next request; one started at a
    // place has nothing to come back to, and goes once it has played.
    if (auto* shaped = dynamic_cast<GraphicsEffect*>(effect)) {
        if (target)
            shaped->PlayEffect();
        else
            shaped->PlayOnceThenLetGo();
    }
    DestroyDescriptor(descriptorId);
}

} // namespace ns_zarn
