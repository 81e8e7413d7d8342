// CharacterStates: the state icons shown over a character's head (runtime build).
#pragma once

#include "Vector3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Ogre {
class BillboardSet;
class MovableObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

// The state icons over a character's head: STATE_COUNT places in a row, each
// showing the picture of a texture resource when it is visible and has one. The row
// sits at the offset from the character's place and each icon is SetSize wide.
class CharacterStates {
public:
    static constexpr uint32_t STATE_COUNT = 5;
    // Hangs a movable on the character (on the node given); the character owns it.
    using Attacher = std::function<void(Ogre::MovableObject*, Ogre::SceneNode*)>;

    // The character's visibility is refreshed (refresh) whenever an icon shows or
    // hides; the character asks IsIconShown for its icons.
    CharacterStates(Ogre::SceneManager* scene, Ogre::SceneNode* characterNode, uint32_t characterId,
                    const Attacher& attach, const std::function<void()>& refresh);

    void SetOffset(const Vector3& offset);
    const Vector3& GetOffset() const { return m_Offset; }
    // Above 0; other sizes are refused (logged).
    bool SetSize(float size);
    float GetSize() const { return m_Size; }
    // Indices from 0 below STATE_COUNT; others are refused (logged).
    bool SetStateVisible(uint32_t index, bool visible);
    bool GetStateVisible(uint32_t index) const;
    // The picture of a texture resource; false (logged) for a bad index or a resource
    // that gives no picture (the icon then shows none).
    bool SetStateTexResId(uint32_t index, uint32_t resource);
    uint32_t GetStateTexResId(uint32_t index) const;
    // Whether the movable is an icon that shows now (for the character's visibility).
    bool IsIcon(const Ogre::MovableObject* movable) const;
    bool IsIconShown(const Ogre::MovableObject* movable) const;

private:
    struct Icon {
        Ogre::BillboardSet* board = nullptr;
        uint32_t resource = 0;
        bool visible = false;
        bool pictured = false;
    };
    bool CheckIndex(uint32_t index) const;
    void Layout();

    Ogre::SceneNode* m_Node;
    uint32_t m_CharacterId;
    std::function<void()> m_Refresh;
    std::array<Icon, STATE_COUNT> m_Icons;
    Vector3 m_Offset{0.0f, 2.0f, 0.0f};
    float m_Size = 0.3f;
};

} // namespace ns_zarn
