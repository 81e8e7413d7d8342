// One model read from an FBX file, in the terms the OGRE mesh and skeleton files use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// A position, rotation (x, y, z, w, as OGRE's files hold it) and scale.
struct ModelTransform {
    float position[3] = {0.0f, 0.0f, 0.0f};
    float rotation[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float scale[3] = {1.0f, 1.0f, 1.0f};
};

struct ModelVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

// One bone's share in one vertex of a sub-mesh.
struct ModelBoneWeight {
    uint32_t vertex;
    uint16_t bone;
    float weight;
};

// A triangle list with vertices of its own (one per mesh of the model's node).
struct ModelSubMesh {
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<ModelBoneWeight> weights;
};

// A bone in its binding pose, relative to its parent (the model's space for a root
// bone). Bones come in handle order, every parent before its children.
struct ModelBone {
    std::string name;
    int parent = -1;
    ModelTransform binding;
};

// A key frame as OGRE stores it: the change from the bone's binding pose.
struct ModelKeyFrame {
    float time;
    ModelTransform change;
};

struct ModelTrack {
    uint16_t bone;
    std::vector<ModelKeyFrame> keys;
};

// An animation of the model's skeleton; times and length in seconds.
struct ModelAnimation {
    std::string name;
    float length = 0.0f;
    std::vector<ModelTrack> tracks;
};

// The colours of the model's material, channels from 0 to 1, and its texture.
struct ModelMaterial {
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    // Lit by the scene's ambient light; the diffuse colour when the file gives none.
    float ambient[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    bool hasSpecular = false;
    float specular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float shininess = 0.0f;
    // The diffuse texture written as PNG; empty when there is none the convertor takes.
    std::vector<uint8_t> texturePng;
    // Why the texture the material names is left out; empty when it is taken or none is named.
    std::string textureLeftOut;
};

// A node of the file that carries meshes, in the file's scene space: its meshes as
// sub-meshes, the skeleton they are skinned to (empty when none) with its
// animations, and the material of its first mesh, which all its meshes show.
struct FbxModel {
    std::string name;
    std::vector<ModelSubMesh> subMeshes;
    std::vector<ModelBone> bones;
    std::vector<ModelAnimation> animations;
    ModelMaterial material;
    float boundsMin[3] = {0.0f, 0.0f, 0.0f};
    float boundsMax[3] = {0.0f, 0.0f, 0.0f};
    // Of the sphere about the origin that holds every vertex.
    float radius = 0.0f;
};

} // namespace ns_zarn
