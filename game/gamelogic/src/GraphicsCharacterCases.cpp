// The graphics handler's characters: the player, scene and spawned characters with
// their components, animation and movement watchers, marks, floating texts, state
// icons and visibility.
#include "Character.h"
#include "CharacterStates.h"
#include "DesignRecordIds.h"
#include "GameLogicLog.h"
#include "GraphicsCaseSupport.h"
#include "GraphicsCases.h"
#include "GraphicsMovingController.h"
#include "GraphicsRoot.h"
#include "ObjectLookups.h"
#include "QueuedTextBillboard.h"
#include "ResourceManager.h"
#include "SceneEntityRecord.h"
#include "TimelineListeners.h"
#include "VeltaneGameLogic.h"

#include <algorithm>

namespace ns_zarn {

using namespace graphics_cases;

namespace {

// These are property ids of descriptors and design objects. Two roles can share one id: the
// character target here and the movement cases' target are both 200142.
enum : uint32_t {
    PROPERTY_TAG = 100003,
    PROPERTY_BATTLE_MODE = 200131,
    PROPERTY_CHARACTER_RESOURCE = 200118,
    PROPERTY_COMPONENT_NAME = 200119,
    PROPERTY_GRAPHICS_ID = 200121,
    PROPERTY_COMPONENT_GROUPS = 200122,
    PROPERTY_ANIMATION_NAMES = 200123,
    PROPERTY_IDLE = 200124,
    PROPERTY_WALK = 200125,
    PROPERTY_RUN = 200126,
    PROPERTY_JUMP_ANIMATION = 200224,
    PROPERTY_COMPONENT_TAGS = 200129,
    PROPERTY_ANIMATION_SET = 200130,
    PROPERTY_SPAWN_POSITION = 200134,
    PROPERTY_SPAWN_ORIENTATION = 200135,
    PROPERTY_SPAWN_ANIMATION = 200136,
    PROPERTY_COMPONENT_BOUNDED = 200137,
    PROPERTY_TEMPLATE = 200138,
    PROPERTY_CHARACTER_LIST = 200139,
    PROPERTY_TEXTS = 200140,
    PROPERTY_TEXT_COLOURS = 200141,
    PROPERTY_CHARACTER_TARGET = 200142,
    PROPERTY_PLACEMENT = 200176,
    PROPERTY_SPAWN_TAG = 200032,
    PROPERTY_STATES = 200030,
    PROPERTY_STATE_TEXTURE = 200212,
};

// Only this bit is cleared from the query mask. The object's other query flags stay as they were.
constexpr uint32_t PICK_FLAG = GraphicsObject::SCENE_QUERY_PICK;
const Vector4 YELLOW(1.0f, 1.0f, 0.0f, 1.0f);
const Vector4 RED(1.0f, 0.0f, 0.0f, 1.0f);

// The player, and spawned characters without a template, get this. Scene queries with the pick
// flag then pass over them.
void StopPicking(GraphicsObject& object)
{
    object.SetQueryFlags(object.GetQueryFlags() & ~PICK_FLAG);
}

// The scene's start point: property 2014 names its object either as an object
// reference or, as the sample game and hand-written documents do, as a plain id.
// Null when the scene has none; one that names no object is logged.
const IObject* StartPointOf(const IObject& scene)
{
    // The value is fetched once, so its kind can be checked before it is read as an id.
    const VeltaneObjectProperty* value = Find(scene, design::SCENE_DEFAULT_START_POINT);
    if (!value)
        return nullptr;
    // An object reference, an unsigned id and a signed id are all read through AsUint32. A value
    // of any other kind counts as naming no object.
    const IObject* start =
        value->IsObject() || value->IsUint32() || value->IsInt32() ? FindObject(value->AsUint32()) : nullptr;
    // This is logged at error level, unlike the cases' debug-level skips. A null start leaves the
    // player where AddCharacter put it.
    if (!start)
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER,
                          "Scene %u: its start point %u names no object; the player starts at the origin",
                          scene.GetId(), value->AsUint32());
    return start;
}

// Returns an empty vector when the property is absent. Otherwise each element of the list property
// is converted to a string in order.
std::vector<std::string> Texts(const IObject& object, uint32_t property)
{
    std::vector<std::string> texts;
    if (!Has(object, property))
        return texts;
    const VeltaneObjectProperty& values = object[property];
    for (unsigned index = 0; index < values.Size(); ++index)
        texts.push_back(values[index].AsString());
    return texts;
}

} // namespace

// Battle mode on the game-setting holder overrides the scene's own tag. Without it, the tag comes
// from the scene's game-data object. With neither, the tag is the empty string.
std::string GraphicsCases::SceneTag(const IObject* scene, const IObject* rootObject) const
{
    if (rootObject && BoolOr(*rootObject, PROPERTY_BATTLE_MODE, false))
        return "battle";
    const IObject* holder = scene ? ReferencedObject(*scene, design::SCENE_GAME_DATA) : nullptr;
    return holder ? Text(*holder, PROPERTY_TAG) : std::string();
}

// The caller's tag chooses which components are visible. A null tag leaves visibility as it is.
// Groups not marked bounded then leave the bounds, and RefreshBounds runs last so it sees every
// change.
void GraphicsCases::ApplyComponentTags(Character& character, const IObject& groups, const std::string* tag)
{
    // List entries that are not objects are dropped here, so both passes below see only real
    // groups.
    std::vector<const IObject*> componentGroups;
    if (Has(groups, PROPERTY_COMPONENT_GROUPS)) {
        const VeltaneObjectProperty& values = groups[PROPERTY_COMPONENT_GROUPS];
        for (unsigned index = 0; index < values.Size(); ++index)
            if (const IObject* group = values[index].AsObjectPtr())
                componentGroups.push_back(group);
    }
    if (tag) {
        for (const IObject* group : componentGroups) {
            const std::vector<std::string> tags = Texts(*group, PROPERTY_COMPONENT_TAGS);
            // A component is shown only when its group's tag list holds the tag exactly. For
            // example, tags {"battle","town"} with tag "battle" show it, and tag "" hides it.
            const bool visible = std::find(tags.begin(), tags.end(), *tag) != tags.end();
            character.SetCompVisible(Text(*group, PROPERTY_COMPONENT_NAME), visible);
        }
    }
    // Bounded defaults to false. A group is therefore left out of the character's bounds unless it
    // is marked bounded.
    for (const IObject* group : componentGroups) {
        if (BoolOr(*group, PROPERTY_COMPONENT_BOUNDED, false))
            continue;
        if (CharacterResourceData::Component* component =
                character.GetResourceData().GetComponent(Text(*group, PROPERTY_COMPONENT_NAME)))
            component->SetHasAABB(false);
    }
    character.RefreshBounds();
}

// The listener list for the id is always reset, and operator[] creates it when missing. The table
// owns the listeners through unique_ptr, while each animation state keeps only a raw pointer to
// its listener.
void GraphicsCases::WatchAnimations(uint32_t graphicsId, const IObject* animationSet, uint32_t namesProperty)
{
    std::vector<std::unique_ptr<CharacterAnimationListener>>& listeners =
        m_Logic.scene.animationListenerTable[graphicsId];
    listeners.clear();
    GraphicsObject* object = Object(graphicsId);
    GraphicsAnimationController* animations = object ? object->FindAnimationController() : nullptr;
    // With no set or no controller, the list stays empty. PlayAnimation then has no listener to
    // arm, and no completion is posted for that character.
    if (!animationSet || !animations)
        return;
    for (const std::string& name : Texts(*animationSet, namesProperty)) {
        GraphicsAnimationState* state = animations->GetAnimationState(name);
        if (!state) {
            VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Character %u has no animation %s", graphicsId, name.c_str());
            continue;
        }
        auto listener = std::make_unique<CharacterAnimationListener>();
        listener->animationName = name;
        // Registering before the move is sound because moving a unique_ptr keeps the pointed-to
        // listener's address.
        state->AddTimelineListener(listener.get());
        listeners.push_back(std::move(listener));
    }
}

// Any earlier movement listener stored for this id is replaced. MoveObject later looks it up by
// the same graphics id.
void GraphicsCases::WatchMovement(uint32_t graphicsId)
{
    GraphicsObject* object = Object(graphicsId);
    if (!object)
        return;
    auto listener = std::make_unique<CharacterMovingListener>();
    object->GetMovingController()->AddTimelineListener(listener.get());
    m_Logic.scene.movementListenerTable[graphicsId] = std::move(listener);
}

// message.info holds the source object's id as decimal text, and objId is the scene. The graphics
// id is written back onto the source and into the player fields. The movement cases read
// playerGraphics when a tracking camera is chosen.
void GraphicsCases::CreatePlayer(const GAME_MSG& message)
{
    const IObject* source = FindObject(static_cast<uint32_t>(StringHelper::ConvertToInt32(message.info)));
    if (!source) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Player %s: no such object", message.info.c_str());
        return;
    }
    const IObject* scene = FindObject(static_cast<uint32_t>(message.objId));
    const uint32_t resource = Uint(*source, PROPERTY_CHARACTER_RESOURCE);
    // The resource is loaded through the root before the character is added from it.
    m_Root.LoadResource(resource);
    const uint32_t id = m_Root.AddCharacter(resource, MASK_CHARACTER, 0);
    auto* character = dynamic_cast<Character*>(Object(id));
    if (!character)
        return;
    // A scene without a usable start point leaves the player's position and orientation as
    // AddCharacter set them.
    if (const IObject* start = scene ? StartPointOf(*scene) : nullptr) {
        m_Root.SetObjectPosition(id, Vec3(*start, design::POSITION));
        m_Root.SetObjectOritention(id, ToQuaternion(Vec4(*start, design::ENTITY_ORIENTATION)));
    }
    m_Root.SetShadowFocusCharactor(id);
    m_Logic.playerGraphics = character;
    StopPicking(*character);
    m_Root.MakeAsCharacter(character);
    m_Logic.playerObjectId = source->GetId();
    // The source was looked up as const. The write-back lets cases that start from the game object
    // find the graphics object, as ShowStates does with this property.
    const_cast<IObject*>(source)->SetProperty(static_cast<ENUM_OBJECT_PROPERTY>(PROPERTY_GRAPHICS_ID), id);
    // The tag must be known before the component visibility is applied.
    const std::string tag = SceneTag(scene, RootObject());
    ApplyComponentTags(*character, *source, &tag);
    WatchAnimations(id, ReferencedObject(*source, PROPERTY_ANIMATION_SET), PROPERTY_ANIMATION_NAMES);
    // The four names are kept for the logic's later use. Only the idle animation is started here.
    m_Logic.playerAnimations.idleAnimation = Text(*source, PROPERTY_IDLE);
    m_Logic.playerAnimations.runAnimation = Text(*source, PROPERTY_RUN);
    m_Logic.playerAnimations.walkAnimation = Text(*source, PROPERTY_WALK);
    m_Logic.playerAnimations.jumpAnimation = Text(*source, PROPERTY_JUMP_ANIMATION);
    character->GetAnimationController().PlayAnimation(m_Logic.playerAnimations.idleAnimation, false);
    WatchMovement(id);
}

// Pose, resource and scale come from the placement record rather than from a start point. The
// character is also entered in objectGraphicsTable, so TableEntry can resolve it later, for
// example in PlaceObject. The player is not entered there.
void GraphicsCases::CreateSceneCharacter(const GAME_MSG& message)
{
    IObject* source = FindObject(static_cast<uint32_t>(StringHelper::ConvertToInt32(message.info)));
    const IObject* placement = source ? ReferencedObject(*source, PROPERTY_PLACEMENT) : nullptr;
    if (!placement) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Scene character %s: no object or placement", message.info.c_str());
        return;
    }
    // The placement is the character's entity in the scene.
    const design::SceneEntityRecord entity = design::ReadSceneEntity(*placement);
    // A record without a resource loads and adds resource 0.
    const uint32_t resource = entity.resource.value_or(0);
    m_Root.LoadResource(resource);
    const uint32_t id = m_Root.AddCharacter(resource, MASK_CHARACTER, 0);
    auto* character = dynamic_cast<Character*>(Object(id));
    if (!character)
        return;
    ApplyPlacement(id, entity, true);
    source->SetProperty(static_cast<ENUM_OBJECT_PROPERTY>(PROPERTY_GRAPHICS_ID), id);
    m_Logic.scene.objectGraphicsTable[source->GetId()] = id;
    // Here objId is the scene, and message.info named the character's source object.
    const std::string tag = SceneTag(FindObject(static_cast<uint32_t>(message.objId)), RootObject());
    ApplyComponentTags(*character, *source, &tag);
    WatchAnimations(id, ReferencedObject(*source, PROPERTY_ANIMATION_SET), PROPERTY_ANIMATION_NAMES);
    character->GetAnimationController().PlayAnimation(Text(*source, PROPERTY_IDLE), false);
    WatchMovement(id);
}

// Each spawn descriptor serves once and is destroyed after use. The resource comes from the
// referenced template when there is one, otherwise from the descriptor. The completion carries the
// id AddCharacter returned, even when no character could be made from it.
void GraphicsCases::SpawnCharacter(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    const IObject* descriptor = FindObject(descriptorId);
    if (!descriptor) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Spawn %d: no descriptor", message.objId);
        // A missing descriptor is still answered, with object id 0.
        if (WantsCallback(message))
            PostCompletion(message, 0);
        return;
    }
    const IObject* templ = ReferencedObject(*descriptor, PROPERTY_TEMPLATE);
    const uint32_t resource = Uint(templ ? *templ : *descriptor, PROPERTY_CHARACTER_RESOURCE);
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        resources->LoadResource(resource, false, 1);
    const uint32_t id = m_Root.AddCharacter(resource, MASK_CHARACTER, 0);
    if (auto* character = dynamic_cast<Character*>(Object(id))) {
        m_Root.SetObjectPosition(id, Vec3(*descriptor, PROPERTY_SPAWN_POSITION));
        m_Root.SetObjectOritention(id, ToQuaternion(Vec4(*descriptor, PROPERTY_SPAWN_ORIENTATION)));
        // Without a template, the character is unpickable and gets no component tags. With a
        // template, tags apply only if the descriptor carries a spawn tag. A null tag pointer
        // skips visibility, but the bounds pass still runs.
        if (!templ) {
            StopPicking(*character);
        } else {
            const bool tagged = Has(*descriptor, PROPERTY_SPAWN_TAG);
            const std::string tag = tagged ? Text(*descriptor, PROPERTY_SPAWN_TAG) : std::string();
            ApplyComponentTags(*character, *templ, tagged ? &tag : nullptr);
        }
        // Each spawned character gets its own caption board, filed under the character's graphics
        // id. ShowTexts looks the board up through this table.
        m_Logic.scene.captionTable[id] = m_Root.AddQueuedTextBillboard("SdkTrays/Caption", MASK_PLAIN, 0);
        // Here the animation names come from the descriptor itself, not from an animation-set
        // object as for the player.
        WatchAnimations(id, descriptor, PROPERTY_ANIMATION_NAMES);
        if (Has(*descriptor, PROPERTY_SPAWN_ANIMATION))
            character->GetAnimationController().PlayAnimation(Text(*descriptor, PROPERTY_SPAWN_ANIMATION), false);
        CharacterStates* states = character->GetCharacterStates();
        // The state icons sit 1.2 units above the character's origin at size 0.3. ShowStates only
        // switches slots and textures.
        states->SetOffset(Vector3(0.0f, 1.2f, 0.0f));
        states->SetSize(0.3f);
        WatchMovement(id);
    }
    // The descriptor is destroyed whether or not a character was made.
    DestroyDescriptor(descriptorId);
    if (WantsCallback(message))
        PostCompletion(message, static_cast<int32_t>(id));
}

void GraphicsCases::Activate(const GAME_MSG& message)
{
    SetActive(message, true);
}

void GraphicsCases::Deactivate(const GAME_MSG& message)
{
    SetActive(message, false);
}

// Ids that do not name a Character, including 0, are ignored.
void GraphicsCases::SetActive(const GAME_MSG& message, bool active)
{
    if (auto* character = dynamic_cast<Character*>(Object(static_cast<uint32_t>(message.objId))))
        character->SetGraphicsActive(active);
}

// The list holds graphics ids. Both cursor and selection are turned off for each character in it.
void GraphicsCases::ClearMarks(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    // The descriptor is destroyed below even when it is missing or has no list.
    if (const IObject* descriptor = FindObject(descriptorId); descriptor && Has(*descriptor, PROPERTY_CHARACTER_LIST)) {
        const VeltaneObjectProperty& ids = (*descriptor)[PROPERTY_CHARACTER_LIST];
        for (unsigned index = 0; index < ids.Size(); ++index)
            if (auto* character = dynamic_cast<Character*>(Object(ids[index].AsUint32()))) {
                character->SetGraphicsCursor(false);
                character->SetGraphicsSelect(false);
            }
    }
    DestroyDescriptor(descriptorId);
}

// This only turns cursors on. ClearMarks is the case that turns them off again.
void GraphicsCases::ShowCursors(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    if (const IObject* descriptor = FindObject(descriptorId); descriptor && Has(*descriptor, PROPERTY_CHARACTER_LIST)) {
        const VeltaneObjectProperty& ids = (*descriptor)[PROPERTY_CHARACTER_LIST];
        for (unsigned index = 0; index < ids.Size(); ++index)
            if (auto* character = dynamic_cast<Character*>(Object(ids[index].AsUint32())))
                character->SetGraphicsCursor(true);
    }
    DestroyDescriptor(descriptorId);
}

// message.info must be exactly "true" or "false". Any other text leaves the selection unchanged.
void GraphicsCases::Select(const GAME_MSG& message)
{
    auto* character = dynamic_cast<Character*>(Object(static_cast<uint32_t>(message.objId)));
    if (!character)
        return;
    if (message.info == "true")
        character->SetGraphicsSelect(true);
    else if (message.info == "false")
        character->SetGraphicsSelect(false);
}

// The chain runs descriptor, then target graphics id, then caption entry, then board. If any link
// is missing, nothing is shown, but the descriptor is still destroyed.
void GraphicsCases::ShowTexts(const GAME_MSG& message)
{
    const uint32_t descriptorId = static_cast<uint32_t>(message.objId);
    const IObject* descriptor = FindObject(descriptorId);
    GraphicsObject* character = descriptor ? Object(Uint(*descriptor, PROPERTY_CHARACTER_TARGET)) : nullptr;
    const auto caption =
        character ? m_Logic.scene.captionTable.find(character->GetId()) : m_Logic.scene.captionTable.end();
    auto* board = caption != m_Logic.scene.captionTable.end()
                      ? dynamic_cast<QueuedTextBillboard*>(Object(caption->second))
                      : nullptr;
    if (board) {
        // A non-null board implies the character and the descriptor were both found, so the
        // dereferences below depend on that.
        board->SetPosition(character->GetPosition() + Vector3(0.0f, 2.0f, 0.0f));
        board->SetSize(0.2f, 0.4f);
        board->SetShowTime(2.0f);
        board->SetDefaultColor(YELLOW);
        // The colours list runs parallel to the texts by index. Texts past its end use the default
        // yellow.
        const std::vector<std::string> texts = Texts(*descriptor, PROPERTY_TEXTS);
        const std::vector<std::string> colours = Texts(*descriptor, PROPERTY_TEXT_COLOURS);
        bool critical = false;
        for (size_t index = 0; index < texts.size(); ++index) {
            // Example: texts {"12","34"} with colours {"critical"} queue "12" in red and "34" in
            // the default colour. The board's text colour then becomes red.
            if (index < colours.size() && colours[index] == "critical") {
                board->QueueText(texts[index], RED);
                critical = true;
            } else {
                board->QueueText(texts[index]);
            }
        }
        if (critical)
            board->SetTextColor(RED);
        board->Show();
    }
    DestroyDescriptor(descriptorId);
}

// objId names a game object whose graphics-id property leads to the character. Slots below the
// number of states listed are shown and the rest hidden. With 2 states, slots 0 and 1 are shown.
// States beyond STATE_COUNT are ignored.
void GraphicsCases::ShowStates(const GAME_MSG& message)
{
    const IObject* holder = FindObject(static_cast<uint32_t>(message.objId));
    auto* character = holder ? dynamic_cast<Character*>(Object(Uint(*holder, PROPERTY_GRAPHICS_ID))) : nullptr;
    if (!character)
        return;
    CharacterStates* states = character->GetCharacterStates();
    const unsigned count = Has(*holder, PROPERTY_STATES) ? (*holder)[PROPERTY_STATES].Size() : 0;
    for (uint32_t index = 0; index < CharacterStates::STATE_COUNT; ++index) {
        if (index >= count) {
            states->SetStateVisible(index, false);
            continue;
        }
        states->SetStateVisible(index, true);
        // A list entry that is not an object still shows its slot, but keeps that slot's earlier
        // texture.
        if (const IObject* state = (*holder)[PROPERTY_STATES][index].AsObjectPtr())
            states->SetStateTexResId(index, Uint(*state, PROPERTY_STATE_TEXTURE));
    }
}

// Only the exact text "true" shows the object; any other text hides it. Showing a character also
// clears its active, cursor and selection marks.
void GraphicsCases::ShowOrHide(const GAME_MSG& message)
{
    GraphicsObject* object = Object(static_cast<uint32_t>(message.objId));
    if (!object)
        return;
    if (message.info != "true") {
        object->SetVisiable(false);
        return;
    }
    object->SetVisiable(true);
    if (auto* character = dynamic_cast<Character*>(object)) {
        character->SetGraphicsActive(false);
        character->SetGraphicsCursor(false);
        character->SetGraphicsSelect(false);
    }
}

} // namespace ns_zarn
