// Bones in their binding pose and animations as changes from it, as OGRE keeps them.
#include "ModelSkeleton.h"

#include "ModelNames.h"
#include "SceneNodes.h"

#include <assimp/scene.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace ns_zarn {

namespace {
// The bone count at which reading stops; the check in ReadBones keeps every handle at or below
// 0xFFFE, so each fits a uint16_t.
constexpr size_t MAX_BONES = 0xFFFF;
// Assimp's own choice for an animation whose file gives no rate.
constexpr double DEFAULT_TICKS_PER_SECOND = 25.0;

// Reorders assimp's scaling, rotation and position into the model's order: position, then rotation
// as x, y, z, w, then scale.
ModelTransform ToTransform(const aiVector3D& scaling, const aiQuaternion& rotation, const aiVector3D& position)
{
    return ModelTransform{{position.x, position.y, position.z},
                          {rotation.x, rotation.y, rotation.z, rotation.w},
                          {scaling.x, scaling.y, scaling.z}};
}

// A matrix that can be inverted, meaning its determinant is finite and not zero. An offset matrix
// that fails this is never inverted into a binding pose.
bool IsUsable(const aiMatrix4x4& matrix)
{
    const float determinant = matrix.Determinant();
    return std::isfinite(determinant) && determinant != 0.0f;
}

// The offset matrix each bone name has in the first mesh of the node that skins to it.
std::unordered_map<std::string, aiMatrix4x4> BoneOffsets(const aiScene& scene, const aiNode& node)
{
    std::unordered_map<std::string, aiMatrix4x4> offsets;
    for (unsigned i = 0; i < node.mNumMeshes; ++i) {
        const aiMesh& mesh = *scene.mMeshes[node.mMeshes[i]];
        for (unsigned b = 0; b < mesh.mNumBones; ++b)
            offsets.emplace(mesh.mBones[b]->mName.C_Str(), mesh.mBones[b]->mOffsetMatrix);
    }
    return offsets;
}

// A key's value at a time (in ticks): between the keys around it, else the nearest
// key, else the value at rest.
template <typename Key, typename Value, typename Blend>
Value Sample(const Key* keys, unsigned count, double time, const Value& rest, Blend blend)
{
    // A channel with no keys of this kind keeps the value the node has at rest.
    if (count == 0)
        return rest;
    const Key* end = keys + count;
    // The search finds the first key later than the time; the keys must be sorted by time for
    // upper_bound. With keys at 0, 10 and 20 and a time of 15, after is the key at 20, before is
    // the key at 10 and the factor is 0.5.
    const Key* after = std::upper_bound(keys, end, time, [](double t, const Key& key) { return t < key.mTime; });
    if (after == keys)
        return keys[0].mValue;
    // A time at or past the last key, and a time before the first key, take the nearest end key's
    // value unchanged.
    if (after == end)
        return end[-1].mValue;
    const Key& before = after[-1];
    const double span = after->mTime - before.mTime;
    // A span that is not positive gives the earlier key's value rather than dividing by it.
    const float factor = span > 0.0 ? static_cast<float>((time - before.mTime) / span) : 0.0f;
    return blend(before.mValue, after->mValue, factor);
}

aiVector3D Lerp(const aiVector3D& from, const aiVector3D& to, float factor)
{
    return from + (to - from) * factor;
}

aiQuaternion Slerp(const aiQuaternion& from, const aiQuaternion& to, float factor)
{
    aiQuaternion result;
    aiQuaternion::Interpolate(result, from, to, factor);
    // The blended quaternion is normalized so that the rotation passed on has unit length.
    return result.Normalize();
}

// Every time at which one of the channel's keys lies, in ticks, in order.
std::vector<double> KeyTimes(const aiNodeAnim& channel)
{
    std::vector<double> times;
    for (unsigned i = 0; i < channel.mNumPositionKeys; ++i)
        times.push_back(channel.mPositionKeys[i].mTime);
    for (unsigned i = 0; i < channel.mNumRotationKeys; ++i)
        times.push_back(channel.mRotationKeys[i].mTime);
    for (unsigned i = 0; i < channel.mNumScalingKeys; ++i)
        times.push_back(channel.mScalingKeys[i].mTime);
    // Non-finite times are dropped before sorting, since a NaN would break the ordering that sort
    // and unique rely on. Position keys at 0 and 10 with rotation keys at 0 and 5 give 0, 5 and
    // 10.
    times.erase(std::remove_if(times.begin(), times.end(), [](double t) { return !std::isfinite(t); }), times.end());
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

class SkeletonReader {
public:
    SkeletonReader(const aiScene& scene, const SceneNodes& nodes, FbxModel& model)
        : m_Scene(scene), m_Nodes(nodes), m_Model(model), m_Handle(nodes.All().size(), -1)
    {
    }

    bool ReadBones(const SceneNode& modelNode, std::unordered_map<std::string, uint16_t>& handles, std::string& error);
    void ReadAnimations();

private:
    ModelTrack ReadTrack(uint16_t bone, const aiNodeAnim& channel, double ticksPerSecond) const;

    const aiScene& m_Scene;
    const SceneNodes& m_Nodes;
    FbxModel& m_Model;
    // The bone handle of each scene node, -1 for nodes that are no bones.
    std::vector<int> m_Handle;
    // Per bone: its node, and its binding pose in scene space and relative to its parent.
    std::vector<int> m_BoneNode;
    std::vector<aiMatrix4x4> m_Bound;
    std::vector<aiMatrix4x4> m_Local;
};

bool SkeletonReader::ReadBones(const SceneNode& modelNode, std::unordered_map<std::string, uint16_t>& handles,
                               std::string& error)
{
    // When no mesh of the node names a bone, the model gets no skeleton and handles stays empty.
    const std::unordered_map<std::string, aiMatrix4x4> offsets = BoneOffsets(m_Scene, *modelNode.node);
    if (offsets.empty())
        return true;
    const std::vector<SceneNode>& all = m_Nodes.All();
    std::vector<bool> inSkeleton(all.size(), false);
    // The walk upward stops before node 0, so the scene's root only becomes a bone when a mesh
    // names it itself.
    for (const auto& entry : offsets) {
        int index = m_Nodes.FindByName(entry.first);
        if (index < 0) {
            error = "a bone names no node of the scene";
            return false;
        }
        inSkeleton[size_t(index)] = true;
        // The nodes up to the root join, so that every bone's parent is a bone.
        for (index = all[size_t(index)].parent; index > 0 && !inSkeleton[size_t(index)];
             index = all[size_t(index)].parent)
            inSkeleton[size_t(index)] = true;
    }
    std::set<std::string> names;
    // Nodes are visited in index order, so bones follow scene order. A parent's handle is only
    // known here when the parent's index is lower than its child's.
    for (size_t index = 0; index < all.size(); ++index) {
        if (!inSkeleton[index])
            continue;
        // Once MAX_BONES bones exist, the next one is refused.
        if (m_BoneNode.size() >= MAX_BONES) {
            error = "the skeleton has too many bones";
            return false;
        }
        const auto handle = static_cast<uint16_t>(m_BoneNode.size());
        m_Handle[index] = handle;
        m_BoneNode.push_back(int(index));
        const SceneNode& node = all[index];
        const std::string name = node.node->mName.C_Str();
        // The binding pose the meshes were skinned in, where they give one.
        const auto offset = offsets.find(name);
        aiMatrix4x4 bound = node.global;
        // The offset is used only when the name leads back to this very node, because FindByName
        // may answer another node of that name, and only when it can be inverted. Its inverse,
        // lifted by the model node's scene transform, is the bone in scene space. Otherwise the
        // node's own scene transform is the binding pose.
        if (offset != offsets.end() && m_Nodes.FindByName(name) == int(index) && IsUsable(offset->second))
            bound = modelNode.global * aiMatrix4x4(offset->second).Inverse();
        ModelBone bone;
        // A parent without a handle makes this a root bone (-1).
        bone.parent = node.parent >= 0 ? m_Handle[size_t(node.parent)] : -1;
        // The local pose is the parent's inverted binding times this binding, so the parent's
        // binding times the local pose gives the binding again. A root bone's local pose is its
        // scene binding.
        const aiMatrix4x4 local =
            bone.parent >= 0 ? aiMatrix4x4(m_Bound[size_t(bone.parent)]).Inverse() * bound : bound;
        m_Bound.push_back(bound);
        m_Local.push_back(local);
        aiVector3D scaling, position;
        aiQuaternion rotation;
        local.Decompose(scaling, rotation, position);
        bone.binding = ToTransform(scaling, rotation, position);
        const std::string clean = CleanName(name);
        // Names are cleaned and kept unique among the bones. A name that cleans to nothing becomes
        // "Bone <handle>", such as "Bone 3".
        bone.name = UniqueName(clean.empty() ? "Bone " + std::to_string(handle) : clean, names);
        m_Model.bones.push_back(bone);
        // Only names the meshes use get a handle in the map. Bones added as in-between nodes get
        // none, since no vertex weights them.
        if (offset != offsets.end())
            handles.emplace(name, handle);
    }
    return true;
}

ModelTrack SkeletonReader::ReadTrack(uint16_t bone, const aiNodeAnim& channel, double ticksPerSecond) const
{
    // Channel keys are relative to the node's parent node, so the rest values come from the node's
    // own transform and not from the binding pose.
    const SceneNode& node = m_Nodes.All()[size_t(m_BoneNode[bone])];
    aiVector3D restScaling, restPosition;
    aiQuaternion restRotation;
    node.node->mTransformation.Decompose(restScaling, restRotation, restPosition);
    // A root bone moves in scene space: the transform of the node above it applies.
    const aiMatrix4x4 above =
        m_Model.bones[bone].parent < 0 && node.parent >= 0 ? m_Nodes.All()[size_t(node.parent)].global : aiMatrix4x4();
    aiVector3D bindScaling, bindPosition;
    aiQuaternion bindRotation;
    m_Local[bone].Decompose(bindScaling, bindRotation, bindPosition);
    // Conjugating the unit binding rotation inverts it, so the binding rotation times unbind times
    // the moved rotation gives back the moved rotation.
    const aiQuaternion unbind = aiQuaternion(bindRotation).Conjugate();

    ModelTrack track{bone, {}};
    // There is one key for each distinct time in any of the three key lists. At each time the
    // other two parts are interpolated, so position, rotation and scale line up.
    for (double time : KeyTimes(channel)) {
        const aiVector3D position = Sample(channel.mPositionKeys, channel.mNumPositionKeys, time, restPosition, Lerp);
        const aiQuaternion rotation =
            Sample(channel.mRotationKeys, channel.mNumRotationKeys, time, restRotation, Slerp);
        const aiVector3D scaling = Sample(channel.mScalingKeys, channel.mNumScalingKeys, time, restScaling, Lerp);
        aiVector3D movedScaling, movedPosition;
        aiQuaternion movedRotation;
        (above * aiMatrix4x4(scaling, rotation, position)).Decompose(movedScaling, movedRotation, movedPosition);
        // OGRE adds the translation, turns by the rotation after the binding
        // rotation and multiplies the scale.
        const aiVector3D scaleChange(bindScaling.x != 0.0f ? movedScaling.x / bindScaling.x : movedScaling.x,
                                     bindScaling.y != 0.0f ? movedScaling.y / bindScaling.y : movedScaling.y,
                                     bindScaling.z != 0.0f ? movedScaling.z / bindScaling.z : movedScaling.z);
        // Ticks become seconds, so tick 50 at 25 ticks a second is key time 2.0. The translation
        // is stored as the difference from the binding position.
        track.keys.push_back({static_cast<float>(time / ticksPerSecond),
                              ToTransform(scaleChange, unbind * movedRotation, movedPosition - bindPosition)});
    }
    return track;
}

void SkeletonReader::ReadAnimations()
{
    // Tracks need bone handles, so a model without bones gets no animations.
    if (m_Model.bones.empty())
        return;
    std::set<std::string> names;
    for (unsigned a = 0; a < m_Scene.mNumAnimations; ++a) {
        const aiAnimation& source = *m_Scene.mAnimations[a];
        // A rate that is zero, negative or not finite falls back to 25 ticks a second.
        const double rate = source.mTicksPerSecond > 0.0 && std::isfinite(source.mTicksPerSecond)
                                ? source.mTicksPerSecond
                                : DEFAULT_TICKS_PER_SECOND;
        ModelAnimation animation;
        const double duration = source.mDuration / rate;
        // The length starts as the stated duration in seconds, or 0 when that is not positive and
        // finite. It then grows to the last key time of any track.
        animation.length = duration > 0.0 && std::isfinite(duration) ? static_cast<float>(duration) : 0.0f;
        std::vector<bool> tracked(m_Model.bones.size(), false);
        for (unsigned c = 0; c < source.mNumChannels; ++c) {
            const int node = m_Nodes.FindByName(source.mChannels[c]->mNodeName.C_Str());
            // A channel is skipped when its name finds no node, when its node is no bone, or when
            // its bone already has a track in this animation; only the first channel of a bone
            // counts.
            if (node < 0 || m_Handle[size_t(node)] < 0 || tracked[size_t(m_Handle[size_t(node)])])
                continue;
            const auto bone = static_cast<uint16_t>(m_Handle[size_t(node)]);
            tracked[bone] = true;
            ModelTrack track = ReadTrack(bone, *source.mChannels[c], rate);
            if (!track.keys.empty())
                animation.length = std::max(animation.length, track.keys.back().time);
            animation.tracks.push_back(std::move(track));
        }
        // An animation that moves none of the bones is dropped, but it still counts in the
        // numbering of default names.
        if (animation.tracks.empty())
            continue;
        const std::string clean = CleanName(source.mName.C_Str());
        // The third animation in the scene with an empty name becomes "Animation 3", made unique
        // among the model's animations.
        animation.name = UniqueName(clean.empty() ? "Animation " + std::to_string(a + 1) : clean, names);
        m_Model.animations.push_back(std::move(animation));
    }
}
} // namespace

bool ReadModelSkeleton(const aiScene& scene, const SceneNodes& nodes, const SceneNode& modelNode, FbxModel& model,
                       std::unordered_map<std::string, uint16_t>& handles, std::string& error)
{
    SkeletonReader reader(scene, nodes, model);
    // Animations use the handles, binding poses and local poses that ReadBones fills, so they are
    // read only after it succeeds.
    if (!reader.ReadBones(modelNode, handles, error))
        return false;
    reader.ReadAnimations();
    return true;
}

} // namespace ns_zarn
