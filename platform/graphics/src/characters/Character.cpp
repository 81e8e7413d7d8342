// Characters: entities of their components' parts, animations and clips.
#include "Character.h"

#include "CharacterClipSet.h"
#include "CharacterJson.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "GraphicsScene.h"
#include "JsonResource.h"
#include "Material.h"
#include "MaterialManager.h"
#include "OgreResourceLoader.h"
#include "ResourceManager.h"
#ifdef VELTANE_RUNTIME_BUILD
#include "CharacterStates.h"
#endif

#include <OGRE/OgreAnimation.h>
#include <OGRE/OgreAnimationState.h>
#include <OGRE/OgreAnimationTrack.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreKeyFrame.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSkeletonInstance.h>
#include <OGRE/OgreSubMesh.h>

#include <cmath>

namespace ns_zarn {

namespace {
// The loaded document of a character resource, or null (logged).
JsonResource* CharacterDocument(uint32_t resourceId)
{
    // Fails, with a log, when there is no resource manager, the id is unknown or the resource is
    // of another type.
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr || !resources->HaveResource(resourceId) ||
        resources->GetResourceTypeName(resources->GetResourceType(resourceId)) != RESOURCE_TYPE_CHARACTER) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Resource %u is no character", resourceId);
        return nullptr;
    }
    // Loads only when no entity is held yet; a failed load returns null with no log from here.
    if (resources->GetResourceEntity(resourceId) == nullptr && !resources->LoadResource(resourceId, false, 1))
        return nullptr;
    // The cast gives null when the loaded entity is not a JSON resource.
    return dynamic_cast<JsonResource*>(resources->GetResourceEntity(resourceId));
}

// The OGRE name of the part's material, shown first; empty when it has none.
std::string PartMaterial(uint32_t materialId)
{
    // The id 0xFFFFFFFF is not looked up and gives an empty name, so the mesh keeps its own
    // material.
    Material* material = materialId != 0xFFFFFFFF ? MaterialManager::GetSingleton().GetMaterial(materialId) : nullptr;
    if (material == nullptr)
        return std::string();
    // The material is reloaded when OGRE's default group does not have its name, so
    // setMaterialName below can find it.
    if (!Ogre::MaterialManager::getSingleton().resourceExists(material->GetName(), Ogre::RGN_DEFAULT))
        material->Reload();
    return material->GetName();
}
} // namespace

Character::Character(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
                     OgreResourceLoader& loader)
    : GraphicsObject(scene, id, OBJECT_TYPE_CHARACTER, mask, owner, resourceId), m_Loader(loader),
      m_Clips(new CharacterClipSet())
{
    // When the resource cannot be loaded, the character keeps empty data and Build shows no parts;
    // otherwise the document fills m_Data and the clips before Build runs.
    if (JsonResource* document = CharacterDocument(resourceId))
        ReadCharacterJson(document->GetDocument(), m_Data, *m_Clips);
    Build();
}

Character::~Character() = default;

void Character::Build()
{
#ifdef VELTANE_RUNTIME_BUILD
    // The marks and icons are movables of the character too: they go and come back.
    m_States.reset();
    for (Mark& mark : m_Marks)
        mark.ring = nullptr;
#endif
    // The part entities are destroyed before m_Shown is cleared, because m_Shown holds plain
    // pointers to them.
    DestroyMovables();
    m_Shown.clear();
    // Animations are gathered again from the new entities, so those of parts no longer shown go
    // away.
    m_Animations.Clear();
    Ogre::SceneManager* manager = m_Scene->GetManager();
    for (const std::string& name : m_Data.GetComponentNames()) {
        const CharacterResourceData::Component::Part* part = m_Data.GetComponent(name)->GetUsedPart();
        // A component with no part in use, or whose mesh cannot be had, shows nothing, so m_Shown
        // can hold fewer entries than there are components.
        Ogre::MeshPtr mesh = part != nullptr ? m_Loader.GetMesh(part->mesh, part->skeleton) : Ogre::MeshPtr();
        if (!mesh)
            continue;
        Ogre::Entity* entity = manager->createEntity(GraphicsScene::MakeName(GetId(), ("part/" + name).c_str()), mesh);
        const std::string material = PartMaterial(part->material);
        if (!material.empty())
            entity->setMaterialName(material);
        Attach(entity);
        m_Shown.push_back(Shown{name, entity});
        // Two parts with an animation of the same name share one state, which takes the length
        // seen last.
        if (Ogre::AnimationStateSet* states = entity->getAllAnimationStates())
            for (const auto& state : states->getAnimationStates())
                m_Animations.AddAnimation(state.first, state.second->getLength());
    }
    // The key frame count per animation lets AddMissing make whole-animation clips: an animation
    // of 30 key frames gets a clip 0..29.
    std::map<std::string, uint32_t> keyCounts;
    for (const std::string& animation : m_Animations.GetAnimationNames())
        keyCounts[animation] = static_cast<uint32_t>(KeyTimes(animation).size());
    m_Clips->AddMissing(keyCounts);
#ifdef VELTANE_RUNTIME_BUILD
    RebuildGameParts();
#endif
}

bool Character::Refresh()
{
    Build();
    // Always true: the character is rebuilt from the data it holds, not read again from the
    // resource.
    return true;
}

bool Character::SaveResource()
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // The current data and clips are written into the loaded document, then stored; false when the
    // document cannot be had, else the result of DumpResource.
    JsonResource* document = CharacterDocument(GetResourceId());
    if (document == nullptr)
        return false;
    WriteCharacterJson(m_Data, *m_Clips, document->GetDocument());
    return resources->DumpResource(GetResourceId(), false, 1);
}

std::vector<float> Character::KeyTimes(const std::string& animation) const
{
    // The track with the most key frames stands for the animation.
    std::vector<float> times;
    // Only the first shown part whose skeleton has the animation counts; the loop breaks after it,
    // and the result is empty when no part has it.
    for (const Shown& shown : m_Shown) {
        Ogre::SkeletonInstance* skeleton = shown.entity->getSkeleton();
        if (skeleton == nullptr || !skeleton->hasAnimation(animation))
            continue;
        for (const auto& track : skeleton->getAnimation(animation)->_getNodeTrackList()) {
            // Only a strictly larger count replaces the times, so of two tracks with equal counts
            // the earlier one stays.
            if (track.second->getNumKeyFrames() <= times.size())
                continue;
            times.clear();
            for (unsigned short key = 0; key < track.second->getNumKeyFrames(); ++key)
                times.push_back(track.second->getKeyFrame(key)->getTime());
        }
        break;
    }
    return times;
}

std::vector<std::string> Character::GetAllClips() const
{
    return m_Clips->GetNames();
}

std::string Character::GetMainClipName() const
{
    return m_Clips->GetMain();
}

uint32_t Character::GetNumKeyframes(const std::string& clip) const
{
    const CharacterClip* found = m_Clips->Find(clip);
    // Zero for an unknown clip, or when no shown part has the clip's animation.
    return found != nullptr ? static_cast<uint32_t>(KeyTimes(found->animation).size()) : 0;
}

bool Character::GetStartEndKeyframe(const std::string& clip, uint32_t& low, uint32_t& high) const
{
    const CharacterClip* found = m_Clips->Find(clip);
    if (found == nullptr)
        return false;
    low = found->start;
    high = found->end;
    return true;
}

bool Character::SetClipStartKeyframe(const std::string& clip, uint32_t key)
{
    CharacterClip* found = m_Clips->Find(clip);
    // The start may equal the end but not pass it; being unsigned, it needs no lower bound.
    if (found == nullptr || key > found->end)
        return false;
    found->start = key;
    return true;
}

bool Character::SetClipEndKeyframe(const std::string& clip, uint32_t key)
{
    CharacterClip* found = m_Clips->Find(clip);
    // The end must lie between the start and the last key frame: with 30 key frames, 29 is the
    // highest accepted.
    if (found == nullptr || key < found->start || key >= KeyTimes(found->animation).size())
        return false;
    found->end = key;
    return true;
}

bool Character::CloneClip(const std::string& source, const std::string& copy)
{
    const CharacterClip* found = m_Clips->Find(source);
    if (found == nullptr)
        return false;
    CharacterClip clip = *found;
    clip.name = copy;
    // False when the new name is empty or taken, since Add refuses both.
    return m_Clips->Add(clip);
}

bool Character::DeleteClip(const std::string& clip)
{
    // The preview is dropped so that Update stops posing a clip that no longer exists.
    if (m_PreviewClip == clip)
        m_PreviewClip.clear();
    return m_Clips->Remove(clip);
}

bool Character::ChangeClipName(const std::string& from, const std::string& to)
{
    if (!m_Clips->Rename(from, to))
        return false;
    // The preview follows its clip's new name and keeps playing.
    if (m_PreviewClip == from)
        m_PreviewClip = to;
    return true;
}

void Character::ShowAnimationAt(const std::string& animation, float time)
{
    // Each part with the animation is posed at that time; looping is left to the callers, which
    // work out the time.
    for (const Shown& shown : m_Shown) {
        Ogre::AnimationStateSet* states = shown.entity->getAllAnimationStates();
        if (states == nullptr || !states->hasAnimationState(animation))
            continue;
        Ogre::AnimationState* state = states->getAnimationState(animation);
        state->setEnabled(true);
        state->setLoop(false);
        state->setTimePosition(time);
    }
}

#ifdef VELTANE_RUNTIME_BUILD
void Character::HideAnimation(const std::string& animation)
{
    for (const Shown& shown : m_Shown) {
        Ogre::AnimationStateSet* states = shown.entity->getAllAnimationStates();
        if (states != nullptr && states->hasAnimationState(animation))
            states->getAnimationState(animation)->setEnabled(false);
    }
}
#endif

bool Character::ClipPreview(const std::string& clip, bool loop)
{
    const CharacterClip* found = m_Clips->Find(clip);
    if (found == nullptr)
        return false;
    // Every animation state of every part is turned off first, so only the previewed clip's pose
    // shows.
    for (const Shown& shown : m_Shown)
        if (Ogre::AnimationStateSet* states = shown.entity->getAllAnimationStates())
            for (const auto& state : states->getAnimationStates())
                state.second->setEnabled(false);
    m_PreviewClip = clip;
    m_PreviewLoop = loop;
    m_PreviewTime = 0.0f;
    // A zero step poses the parts at the clip's first key frame at once.
    Update(0.0f);
    return true;
}

void Character::Update(float seconds)
{
    m_Animations.Update(seconds);
    for (const std::string& animation : m_Animations.GetAnimationNames()) {
        // Playing animations are shown at the controller's time; the preview below is applied
        // after them.
        if (m_Animations.IsPlaying(animation))
            ShowAnimationAt(animation, m_Animations.GetTime(animation));
#ifdef VELTANE_RUNTIME_BUILD
        // The animation played last keeps its final pose; those it replaced let go.
        else if (animation != m_Animations.GetCurrentAnimation())
            HideAnimation(animation);
#endif
    }
    const CharacterClip* clip = m_Clips->Find(m_PreviewClip);
    const std::vector<float> times = clip != nullptr ? KeyTimes(clip->animation) : std::vector<float>();
    // Nothing is previewed when there is no clip, its range is reversed or its end lies past the
    // key frames, for example after a rebuild with fewer of them.
    if (clip == nullptr || clip->start > clip->end || clip->end >= times.size())
        return;
    // With key times 0, 0.5, 1 and 1.5 and a clip from 1 to 3, start is 0.5 and length is 1.0.
    const float start = times[clip->start], length = times[clip->end] - start;
    m_PreviewTime += seconds;
    if (m_PreviewTime > length)
        m_PreviewTime = m_PreviewLoop && length > 0.0f ? std::fmod(m_PreviewTime, length) : length;
    ShowAnimationAt(clip->animation, start + m_PreviewTime);
}

Ogre::Entity* Character::GetCompEntityByName(const std::string& component) const
{
    // Null when the component has no shown entity, as when no part of it is in use.
    for (const Shown& shown : m_Shown)
        if (shown.component == component)
            return shown.entity;
    return nullptr;
}

uint32_t Character::GetFaceNumber() const
{
    size_t indices = 0;
    for (const Shown& shown : m_Shown)
        for (unsigned i = 0; i < shown.entity->getMesh()->getNumSubMeshes(); ++i)
            indices += shown.entity->getMesh()->getSubMesh(i)->indexData->indexCount;
    // Three indices are counted per face: 300 indices across all submeshes give 100.
    return static_cast<uint32_t>(indices / 3);
}

std::unique_ptr<GraphicsObject> Character::Clone(uint32_t id) const
{
    // The new character is first built from the stored resource; its data is then replaced below.
    auto copy =
        std::make_unique<Character>(*m_Scene, id, GetVisibilityMask(), GetOwnerWindow(), GetResourceId(), m_Loader);
    // The copy shows this character as it is now, edits not yet saved included.
    Json::Value document;
    WriteCharacterJson(m_Data, *m_Clips, document);
    // Both are emptied first, because reading merges: existing components are reused and clip
    // names already present are refused.
    copy->m_Data = CharacterResourceData();
    copy->m_Clips->Clear();
    ReadCharacterJson(document, copy->m_Data, *copy->m_Clips);
    copy->Build();
    // Common state is copied after Build, so the rebuilt entities take it.
    CopyCommonStateTo(*copy);
    return copy;
}

} // namespace ns_zarn
