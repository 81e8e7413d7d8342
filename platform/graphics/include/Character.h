// Character: a character of the scene, made from a character resource.
#pragma once

#include "CharacterResourceData.h"
#include "GraphicsAnimationController.h"
#include "GraphicsObject.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ogre {
class Entity;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

class CharacterClipSet;
class OgreResourceLoader;
#ifdef VELTANE_RUNTIME_BUILD
class CharacterStates;
#endif

// A character of the scene, made from a character resource: one entity for the
// part in use of each component, the animations of their skeletons, and clips
// (named stretches of those animations between two key frames). A character
// without clips of its own gets one whole-animation clip per animation.
class Character : public GraphicsObject {
public:
    Character(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
              OgreResourceLoader& loader);
    ~Character() override;

    // The components and parts; Refresh shows changes, SaveResource keeps them.
    CharacterResourceData& GetResourceData() { return m_Data; }
    // Builds the entities again from the resource data.
    bool Refresh();
    // Writes the resource data and the clips into the character's resource.
    bool SaveResource();

    // Clip names in the order they were made.
    std::vector<std::string> GetAllClips() const;
    std::string GetMainClipName() const;
    // The key frames of the clip's animation; 0 for an unknown clip.
    uint32_t GetNumKeyframes(const std::string& clip) const;
    bool GetStartEndKeyframe(const std::string& clip, uint32_t& low, uint32_t& high) const;
    // A start after the end, or an end past the last key frame, is refused.
    bool SetClipStartKeyframe(const std::string& clip, uint32_t key);
    bool SetClipEndKeyframe(const std::string& clip, uint32_t key);
    // False when the source is unknown or the new name taken.
    bool CloneClip(const std::string& source, const std::string& copy);
    bool DeleteClip(const std::string& clip);
    bool ChangeClipName(const std::string& from, const std::string& to);
    // Plays the clip from its start, once or looping; false for an unknown clip.
    bool ClipPreview(const std::string& clip, bool loop);
    const std::string& GetPreviewClip() const { return m_PreviewClip; }

    // The skeleton animations by name.
    GraphicsAnimationController& GetAnimationController() { return m_Animations; }
    // The entity of a component (its part in use); null when it has none.
    Ogre::Entity* GetCompEntityByName(const std::string& component) const;

    void Update(float seconds) override;
    bool NeedsUpdates() const override { return true; }
    uint32_t GetFaceNumber() const override;
    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;
    bool BoundsMoveByThemselves() const override { return true; }

private:
    struct Shown {
        std::string component;
        Ogre::Entity* entity;
    };

    void Build();
    // Key frame times of an animation of the shown skeletons; empty for none.
    std::vector<float> KeyTimes(const std::string& animation) const;
    void ShowAnimationAt(const std::string& animation, float time);

    OgreResourceLoader& m_Loader;
    CharacterResourceData m_Data;
    std::unique_ptr<CharacterClipSet> m_Clips;
    std::vector<Shown> m_Shown;
    GraphicsAnimationController m_Animations;
    std::string m_PreviewClip;
    bool m_PreviewLoop = false;
    float m_PreviewTime = 0.0f;

#ifdef VELTANE_RUNTIME_BUILD
    // The game's side of a character (runtime build).
public:
    GraphicsAnimationController* FindAnimationController() override;
    // Shows or hides a component's entity; false for a component the character does
    // not show.
    bool SetCompVisible(const std::string& component, bool visible);
    bool IsCompVisible(const std::string& component) const;
    // Takes the bounds again; components whose resource data has no bounds
    // (CharacterResourceData::Component::SetHasAABB) are left out of them.
    void RefreshBounds();
    // Marks under the character: active (small ring), cursor (large ring) and
    // selected (middle ring).
    void SetGraphicsActive(bool on);
    bool GetGraphicsActive() const;
    void SetGraphicsCursor(bool on);
    bool GetGraphicsCursor() const;
    void SetGraphicsSelect(bool on);
    bool GetGraphicsSelect() const;
    // The state icons over the head, made on first use.
    CharacterStates* GetCharacterStates();

protected:
    bool IsMovableShown(const Ogre::MovableObject* movable) const override;
    bool IsMovableBounded(const Ogre::MovableObject* movable) const override;

private:
    enum ENUM_MARK { MARK_ACTIVE = 0, MARK_CURSOR = 1, MARK_SELECT = 2, MARK_COUNT = 3 };
    struct Mark {
        Ogre::SceneNode* node = nullptr;
        Ogre::MovableObject* ring = nullptr;
        bool on = false;
    };
    void HideAnimation(const std::string& animation);
    void SetMark(ENUM_MARK mark, bool on);
    // Builds the marks again after the character's movables were rebuilt.
    void RebuildGameParts();
    const Shown* FindShown(const Ogre::MovableObject* movable) const;

    std::set<std::string> m_HiddenComponents;
    Mark m_Marks[MARK_COUNT];
    std::unique_ptr<CharacterStates> m_States;
#endif
};

} // namespace ns_zarn
