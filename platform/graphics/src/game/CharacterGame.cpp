// The game's side of a character: shown components, bounds, marks and state icons.
#include "Character.h"

#include "CharacterStates.h"
#include "GraphicsScene.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace ns_zarn {

namespace {
// The ring of each mark, as a share of the position circle marker.
constexpr float MARK_SCALES[] = {0.6f, 1.0f, 0.8f};
// Indexed by the ENUM_MARK value in SetMark, like MARK_SCALES, so both arrays must keep the enum's
// order and count. The name is joined to the character's id by GraphicsScene::MakeName to name the
// ring entity.
const char* const MARK_NAMES[] = {"mark/active", "mark/cursor", "mark/select"};
} // namespace

// Hands out the character's own member controller; the result is never null.
GraphicsAnimationController* Character::FindAnimationController()
{
    return &m_Animations;
}

// Linear search over the shown components by entity pointer. Returns null for a mark ring, a state
// icon or any other object.
const Character::Shown* Character::FindShown(const Ogre::MovableObject* movable) const
{
    for (const Shown& shown : m_Shown)
        if (shown.entity == movable)
            return &shown;
    return nullptr;
}

// Fails and changes nothing when no entity has this name. Hiding adds the name to
// m_HiddenComponents and showing removes it, so repeating a call with the same value changes
// nothing more.
bool Character::SetCompVisible(const std::string& component, bool visible)
{
    if (GetCompEntityByName(component) == nullptr)
        return false;
    if (visible)
        m_HiddenComponents.erase(component);
    else
        m_HiddenComponents.insert(component);
    // Each movable's visibility is decided by IsMovableShown, so the refresh applies the new
    // hidden set.
    RefreshVisibility();
    return true;
}

bool Character::IsCompVisible(const std::string& component) const
{
    // A name without an entity reads as hidden.
    return GetCompEntityByName(component) != nullptr && m_HiddenComponents.count(component) == 0;
}

void Character::RefreshBounds()
{
    BoundsChanged();
}

// Answers for the three kinds of movable the character attaches. Components follow the hidden set,
// mark rings follow their flag, and state icons ask CharacterStates. Anything else, including any
// object before the states exist, counts as shown.
bool Character::IsMovableShown(const Ogre::MovableObject* movable) const
{
    if (const Shown* shown = FindShown(movable))
        return m_HiddenComponents.count(shown->component) == 0;
    for (const Mark& mark : m_Marks)
        if (mark.ring == movable)
            return mark.on;
    return m_States == nullptr || !m_States->IsIcon(movable) || m_States->IsIconShown(movable);
}

// Only components count toward bounds, so marks and icons never do. A component without resource
// data is bounded by default.
bool Character::IsMovableBounded(const Ogre::MovableObject* movable) const
{
    const Shown* shown = FindShown(movable);
    if (shown == nullptr)
        return false;
    const CharacterResourceData::Component* component = m_Data.GetComponent(shown->component);
    return component == nullptr || component->GetHasAABB();
}

// The ring is made on the first switch on and kept afterwards. Switching a mark off only clears
// its flag, and the refresh then hides the ring. The ring's node is scaled by MARK_SCALES at the
// mark's index.
void Character::SetMark(ENUM_MARK which, bool on)
{
    Mark& mark = m_Marks[which];
    mark.on = on;
    if (on && mark.ring == nullptr) {
        // The node is checked on its own, so an existing node is reused when only the ring is
        // missing.
        if (mark.node == nullptr) {
            mark.node = GetNode()->createChildSceneNode();
            mark.node->setScale(Ogre::Vector3(MARK_SCALES[which]));
        }
        mark.ring = m_Scene->GetManager()->createEntity(GraphicsScene::MakeName(GetId(), MARK_NAMES[which]),
                                                        m_Scene->GetMarkers().Get(MarkerMeshes::POSITION_CIRCLE));
        Attach(mark.ring, mark.node);
    }
    RefreshVisibility();
}

void Character::SetGraphicsActive(bool on)
{
    SetMark(MARK_ACTIVE, on);
}

bool Character::GetGraphicsActive() const
{
    return m_Marks[MARK_ACTIVE].on;
}

void Character::SetGraphicsCursor(bool on)
{
    SetMark(MARK_CURSOR, on);
}

bool Character::GetGraphicsCursor() const
{
    return m_Marks[MARK_CURSOR].on;
}

void Character::SetGraphicsSelect(bool on)
{
    SetMark(MARK_SELECT, on);
}

bool Character::GetGraphicsSelect() const
{
    return m_Marks[MARK_SELECT].on;
}

// Created on first request, so a character that never uses icons has no billboards. The callbacks
// let CharacterStates attach its billboards through this character and ask for a visibility
// refresh when an icon changes.
CharacterStates* Character::GetCharacterStates()
{
    if (!m_States)
        m_States.reset(new CharacterStates(
            m_Scene->GetManager(), GetNode(), GetId(),
            [this](Ogre::MovableObject* movable, Ogre::SceneNode* node) { Attach(movable, node); },
            [this] { RefreshVisibility(); }));
    return m_States.get();
}

// Only marks that are on get their rings remade, because SetMark creates a ring only when none
// exists. Marks that are off stay without one.
void Character::RebuildGameParts()
{
    for (int which = 0; which < MARK_COUNT; ++which)
        if (m_Marks[which].on)
            SetMark(static_cast<ENUM_MARK>(which), true);
}

} // namespace ns_zarn
