// Sub-meshes, bounds and material colours of a model.
#include "ModelGeometry.h"

#include "AssetConvertLog.h"
#include "ModelTextures.h"
#include "SceneNodes.h"

#include <assimp/material.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cmath>

namespace ns_zarn {

namespace {
// Clamps to 0..1 and turns NaN or infinity into 0: 1.5 gives 1, -0.2 gives 0.
float Channel(float value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// The colour of a material key, when the material has it.
bool ReadColour(const aiMaterial& material, const char* key, unsigned type, unsigned index, float colour[4])
{
    aiColor4D value;
    // A missing key leaves the colour array as it was, so the caller's default stands.
    if (material.Get(key, type, index, value) != AI_SUCCESS)
        return false;
    colour[0] = Channel(value.r), colour[1] = Channel(value.g), colour[2] = Channel(value.b);
    colour[3] = Channel(value.a);
    return true;
}

// Channels are never negative after Channel, so only pure black counts; alpha is ignored.
bool IsBlack(const float colour[4])
{
    return colour[0] + colour[1] + colour[2] <= 0.0f;
}

ModelMaterial ReadMaterial(const aiScene& scene, const aiMaterial& source, const std::string& textureFolder)
{
    ModelMaterial material;
    ReadColour(source, AI_MATKEY_COLOR_DIFFUSE, material.diffuse);
    float opacity = 1.0f;
    // Opacity, when given, replaces the diffuse alpha read just above.
    if (source.Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS)
        material.diffuse[3] = Channel(opacity);
    // Files often give a black ambient colour they do not mean: the model would
    // show black wherever the lights do not reach it.
    if (!ReadColour(source, AI_MATKEY_COLOR_AMBIENT, material.ambient) || IsBlack(material.ambient))
        std::copy(material.diffuse, material.diffuse + 4, material.ambient);
    // Ambient alpha always follows the diffuse alpha, whether the ambient colour was read or
    // copied.
    material.ambient[3] = material.diffuse[3];
    material.texturePng = ReadModelTexture(scene, source, textureFolder, material.textureLeftOut);
    if (!material.textureLeftOut.empty())
        VELTANE_LOG_WARNING(ASSET_CONVERT_LOGGER, "The texture of material [%s] is skipped: %s",
                            source.GetName().C_Str(), material.textureLeftOut.c_str());
    float shininess = 0.0f;
    // Specular needs a finite positive shininess, capped at 128 (500 gives 128); a black specular
    // colour leaves hasSpecular false.
    if (ReadColour(source, AI_MATKEY_COLOR_SPECULAR, material.specular) &&
        source.Get(AI_MATKEY_SHININESS, shininess) == AI_SUCCESS && std::isfinite(shininess) && shininess > 0.0f) {
        material.hasSpecular = !IsBlack(material.specular);
        material.shininess = std::min(shininess, 128.0f);
    }
    return material;
}

bool IsFinite(const aiVector3D& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Vertices are moved into scene space by the node's global matrix; false on the first position
// that is not finite.
bool ReadSubMesh(const aiMesh& mesh, const aiMatrix4x4& global, const aiMatrix3x3& normals,
                 const std::unordered_map<std::string, uint16_t>& boneHandles, ModelSubMesh& sub)
{
    sub.vertices.reserve(mesh.mNumVertices);
    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
        const aiVector3D position = global * mesh.mVertices[i];
        if (!IsFinite(position))
            return false;
        // Normals go through the inverse-transpose matrix; a missing, zero or non-finite one
        // becomes straight up (0, 1, 0).
        aiVector3D normal = mesh.mNormals != nullptr ? normals * mesh.mNormals[i] : aiVector3D();
        normal = IsFinite(normal) && normal.SquareLength() > 0.0f ? normal.Normalize() : aiVector3D(0.0f, 1.0f, 0.0f);
        // Only the first UV channel is read, its third coordinate dropped and non-finite values
        // set to 0.
        const aiVector3D uv = mesh.mTextureCoords[0] != nullptr ? mesh.mTextureCoords[0][i] : aiVector3D();
        sub.vertices.push_back({{position.x, position.y, position.z},
                                {normal.x, normal.y, normal.z},
                                {std::isfinite(uv.x) ? uv.x : 0.0f, std::isfinite(uv.y) ? uv.y : 0.0f}});
    }
    sub.indices.reserve(size_t(mesh.mNumFaces) * 3);
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        // Faces of any other size are skipped.
        if (face.mNumIndices == 3)
            sub.indices.insert(sub.indices.end(), face.mIndices, face.mIndices + 3);
    }
    for (unsigned b = 0; b < mesh.mNumBones; ++b) {
        const aiBone& bone = *mesh.mBones[b];
        const auto handle = boneHandles.find(bone.mName.C_Str());
        // Bones the skeleton gave no handle are skipped with all their weights.
        if (handle == boneHandles.end())
            continue;
        for (unsigned w = 0; w < bone.mNumWeights; ++w) {
            const aiVertexWeight& weight = bone.mWeights[w];
            // Weights on vertices past the mesh's end, and weights that are zero, negative or not
            // finite, are dropped.
            if (weight.mVertexId < mesh.mNumVertices && std::isfinite(weight.mWeight) && weight.mWeight > 0.0f)
                sub.weights.push_back({weight.mVertexId, handle->second, weight.mWeight});
        }
    }
    return true;
}

// The first vertex seeds both corners; without vertices the bounds stay as they were and the
// radius is 0.
void MeasureBounds(FbxModel& model)
{
    bool first = true;
    float radius = 0.0f;
    for (const ModelSubMesh& sub : model.subMeshes)
        for (const ModelVertex& vertex : sub.vertices) {
            for (int axis = 0; axis < 3; ++axis) {
                const float value = vertex.position[axis];
                model.boundsMin[axis] = first ? value : std::min(model.boundsMin[axis], value);
                model.boundsMax[axis] = first ? value : std::max(model.boundsMax[axis], value);
            }
            first = false;
            const float* p = vertex.position;
            // Squared lengths are compared and the root taken once: a farthest vertex at (3, 4, 0)
            // gives 25 and a radius of 5.
            radius = std::max(radius, p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        }
    model.radius = std::sqrt(radius);
}
} // namespace

bool ReadModelGeometry(const aiScene& scene, const SceneNode& modelNode,
                       const std::unordered_map<std::string, uint16_t>& boneHandles, const std::string& textureFolder,
                       FbxModel& model, std::string& error)
{
    // The inverse-transpose of the global matrix's 3x3 part keeps normals perpendicular to their
    // faces under non-uniform scale.
    const aiMatrix3x3 normals = aiMatrix3x3(modelNode.global).Inverse().Transpose();
    const aiNode& node = *modelNode.node;
    for (unsigned i = 0; i < node.mNumMeshes; ++i) {
        const aiMesh& mesh = *scene.mMeshes[node.mMeshes[i]];
        // Only meshes of triangles alone, with at least one face, give a sub-mesh.
        if (mesh.mPrimitiveTypes != aiPrimitiveType_TRIANGLE || mesh.mNumFaces == 0)
            continue;
        // The first mesh kept gives the material; an index past the scene's materials keeps the
        // default colours.
        if (model.subMeshes.empty() && mesh.mMaterialIndex < scene.mNumMaterials)
            model.material = ReadMaterial(scene, *scene.mMaterials[mesh.mMaterialIndex], textureFolder);
        model.subMeshes.emplace_back();
        // The sub-mesh is added before it is filled; on failure the error ends the whole read.
        if (!ReadSubMesh(mesh, modelNode.global, normals, boneHandles, model.subMeshes.back())) {
            error = "a vertex lies at no finite place";
            return false;
        }
        // A triangle mesh without any three-index face leaves an empty sub-mesh, removed here.
        if (model.subMeshes.back().indices.empty())
            model.subMeshes.pop_back();
    }
    // Bounds are measured over every sub-mesh once all are read.
    MeasureBounds(model);
    return true;
}

} // namespace ns_zarn
