// State icons over a character's head, on billboards.
#include "CharacterStates.h"

#include "FiniteValues.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"
#include "OgreConversions.h"
#include "OgreTextureLoader.h"
#include "Resource.h"
#include "ResourceManager.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>

namespace ns_zarn {

namespace {
// The texture name of a texture resource, empty (logged) when it gives none.
std::string PictureOf(uint32_t resource)
{
    // Without a resource manager, with an unknown id, or with a texture that cannot be prepared,
    // the empty name tells the caller there is no picture.
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    Resource* found = resources != nullptr ? resources->GetResource(resource) : nullptr;
    if (found == nullptr || !EnsureOgreTexture(found->GetName())) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Resource %u gives no state icon", resource);
        return std::string();
    }
    return found->GetName();
}
} // namespace

// Makes one billboard set per state slot, each holding a single billboard and its own material.
// All the sets hang on one child node of the character's node, so they move with the character.
CharacterStates::CharacterStates(Ogre::SceneManager* scene, Ogre::SceneNode* characterNode, uint32_t characterId,
                                 const Attacher& attach, const std::function<void()>& refresh)
    : m_Node(characterNode->createChildSceneNode()), m_CharacterId(characterId), m_Refresh(refresh)
{
    for (uint32_t i = 0; i < STATE_COUNT; ++i) {
        // Example: slot 2 of character 7 gets the name MakeName(7, "state/2"). The same name is
        // used for both the billboard set and its material.
        const std::string name = GraphicsScene::MakeName(characterId, ("state/" + std::to_string(i)).c_str());
        m_Icons[i].board = scene->createBillboardSet(name, 1);
        m_Icons[i].board->createBillboard(Ogre::Vector3::ZERO);
        // Made again when the character is rebuilt.
        Ogre::MaterialPtr material = Ogre::static_pointer_cast<Ogre::Material>(
            Ogre::MaterialManager::getSingleton().createOrRetrieve(name, Ogre::RGN_DEFAULT).first);
        // The icons are unlit, alpha blended and write no depth, so their transparent pixels do
        // not hide what is drawn behind them.
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        pass->setDepthWriteEnabled(false);
        m_Icons[i].board->setMaterial(material);
        // Attached through the character's callback, so the character's visibility rules in
        // IsMovableShown also cover the icons.
        attach(m_Icons[i].board, m_Node);
    }
    // Places the icons with the default offset and size before any setter runs.
    Layout();
}

bool CharacterStates::CheckIndex(uint32_t index) const
{
    if (index < STATE_COUNT)
        return true;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Character %u has no state icon %u", m_CharacterId, index);
    return false;
}

// Centres the row of icons on the node along local x, one icon width apart, using (i -
// (STATE_COUNT - 1) / 2) × size. Example: with STATE_COUNT 3 and size 1 the icons sit at x -1, 0
// and 1. With STATE_COUNT 4 they sit at -1.5, -0.5, 0.5 and 1.5.
void CharacterStates::Layout()
{
    m_Node->setPosition(ToOgre(m_Offset));
    for (uint32_t i = 0; i < STATE_COUNT; ++i) {
        Ogre::Billboard* icon = m_Icons[i].board->getBillboard(0);
        icon->setPosition((float(i) - float(STATE_COUNT - 1) * 0.5f) * m_Size, 0.0f, 0.0f);
        icon->setDimensions(m_Size, m_Size);
        m_Icons[i].board->setDefaultDimensions(m_Size, m_Size);
    }
}

void CharacterStates::SetOffset(const Vector3& offset)
{
    // A non-finite offset is refused and the last accepted offset stays.
    if (!AcceptFinite("The state icons' offset of character", m_CharacterId, offset))
        return;
    m_Offset = offset;
    Layout();
}

bool CharacterStates::SetSize(float size)
{
    // The negated comparison also rejects NaN, zero and negative sizes, and IsFinite rejects
    // infinity. A refused size leaves the layout unchanged.
    if (!(size > 0.0f) || !IsFinite(size)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Character %u: icon size %f is refused", m_CharacterId, double(size));
        return false;
    }
    m_Size = size;
    Layout();
    return true;
}

bool CharacterStates::SetStateVisible(uint32_t index, bool visible)
{
    if (!CheckIndex(index))
        return false;
    // Only the flag changes here. The refresh makes the character ask IsIconShown again.
    m_Icons[index].visible = visible;
    m_Refresh();
    return true;
}

bool CharacterStates::GetStateVisible(uint32_t index) const
{
    // An index out of range reads as hidden, without the log that the setters write.
    return index < STATE_COUNT && m_Icons[index].visible;
}

// The texture units are cleared first, so a resource that gives no picture leaves the icon blank.
// Through IsIconShown that icon also stays hidden even while set visible. The resource id is
// stored either way, and the return value says whether a picture was found.
bool CharacterStates::SetStateTexResId(uint32_t index, uint32_t resource)
{
    if (!CheckIndex(index))
        return false;
    Icon& icon = m_Icons[index];
    icon.resource = resource;
    const std::string picture = PictureOf(resource);
    icon.pictured = !picture.empty();
    Ogre::Pass* pass = icon.board->getMaterial()->getTechnique(0)->getPass(0);
    pass->removeAllTextureUnitStates();
    if (icon.pictured)
        pass->createTextureUnitState(picture);
    m_Refresh();
    return icon.pictured;
}

uint32_t CharacterStates::GetStateTexResId(uint32_t index) const
{
    // Returns 0 for an index out of range.
    return index < STATE_COUNT ? m_Icons[index].resource : 0;
}

bool CharacterStates::IsIcon(const Ogre::MovableObject* movable) const
{
    for (const Icon& icon : m_Icons)
        if (icon.board == movable)
            return true;
    return false;
}

bool CharacterStates::IsIconShown(const Ogre::MovableObject* movable) const
{
    // An icon shows only when it is switched visible and also has a picture.
    for (const Icon& icon : m_Icons)
        if (icon.board == movable)
            return icon.visible && icon.pictured;
    return false;
}

} // namespace ns_zarn
