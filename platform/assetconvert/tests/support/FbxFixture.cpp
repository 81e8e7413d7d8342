// FBX test files made by assimp's exporter from scenes built in code.
#include "FbxFixture.h"

#include "TestFolder.h"

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <QBuffer>
#include <QImage>

#include <cstring>

#include <cmath>
#include <memory>

namespace ns_zarn::test {

namespace {
// The index is the bone number stored in each vertex and the bone's index in mesh->mBones:
// vertices with bone 0 go to Root, those with bone 1 to Arm.
const char* const BONE_NAMES[] = {"Root", "Arm"};

// Copies into an array made with new[], for handing to assimp's structures, which hold it until
// the scene is destroyed.
template <typename T>
T* CopyArray(const std::vector<T>& values)
{
    T* array = new T[values.size()];
    for (size_t i = 0; i < values.size(); ++i)
        array[i] = values[i];
    return array;
}

// Only the parent link is set; the parent lists the node once SetChildren is called with it.
aiNode* NewNode(const std::string& name, aiNode* parent)
{
    auto* node = new aiNode(name);
    node->mParent = parent;
    return node;
}

// Called once per parent with its full child list.
void SetChildren(aiNode* parent, const std::vector<aiNode*>& children)
{
    parent->mNumChildren = static_cast<unsigned>(children.size());
    parent->mChildren = CopyArray(children);
}

// An animation of the bone "Arm" turning about z through the given angles, one key
// frame every quarter second. Key times are written in seconds with one tick a
// second: assimp's ASCII FBX writer takes ticks for seconds.
aiAnimation* NewArmAnimation(const char* name, const std::vector<float>& degrees)
{
    auto* animation = new aiAnimation();
    animation->mName = aiString(name);
    animation->mTicksPerSecond = 1.0;
    const auto keys = static_cast<unsigned>(degrees.size());
    // Wave's five keys give 0.25 × 4 = 1.0 s, and Bow's three give 0.5 s.
    animation->mDuration = 0.25 * (keys - 1);
    auto* channel = new aiNodeAnim();
    channel->mNodeName = aiString("Arm");
    channel->mNumPositionKeys = channel->mNumRotationKeys = channel->mNumScalingKeys = keys;
    channel->mPositionKeys = new aiVectorKey[keys];
    channel->mRotationKeys = new aiQuatKey[keys];
    channel->mScalingKeys = new aiVectorKey[keys];
    for (unsigned k = 0; k < keys; ++k) {
        const double time = 0.25 * k;
        // Each key holds Arm at its rest offset of one unit up and at unit scale, so only the
        // rotation changes.
        channel->mPositionKeys[k] = aiVectorKey(time, aiVector3D(0.0f, 1.0f, 0.0f));
        channel->mRotationKeys[k] =
            aiQuatKey(time, aiQuaternion(aiVector3D(0.0f, 0.0f, 1.0f), degrees[k] * float(M_PI) / 180.0f));
        channel->mScalingKeys[k] = aiVectorKey(time, aiVector3D(1.0f, 1.0f, 1.0f));
    }
    animation->mNumChannels = 1;
    animation->mChannels = new aiNodeAnim* [1] { channel };
    return animation;
}
// Assimp's text writer pads the base64 text of an embedded file whose size is a
// multiple of three with "====" where none belongs (its reader overruns on it).
bool RepairBase64Padding(const std::string& path)
{
    std::string text = ReadWholeFile(path);
    // Each match loses its four '=' but keeps the quote; the search resumes at the same place.
    for (size_t at = text.find("====\""); at != std::string::npos; at = text.find("====\"", at))
        text.erase(at, 4);
    return WriteWholeFile(path, text);
}
} // namespace

// Appends a cube of 24 vertices (each face has its own four, so each carries its own UVs) and 12
// triangles. For example, edge 1 at y 0.5 spans y 0 to 1.
void FbxFixture::AddBoxGeometry(Model& model, float edge, float x, float y, float z, int bone)
{
    const float h = edge * 0.5f;
    const float corners[8][3] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                                 {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    // Counter-clockwise seen from outside.
    const int faces[6][4] = {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& face : faces) {
        // Indices are offset by the vertices already present, so several boxes can share one
        // model.
        const auto first = static_cast<unsigned>(model.vertices.size());
        for (int i = 0; i < 4; ++i) {
            const int corner = face[i];
            model.vertices.push_back(
                {corners[corner][0] + x, corners[corner][1] + y, corners[corner][2] + z, bone, uvs[i][0], uvs[i][1]});
        }
        // Each quad is split along its 0-2 diagonal into two triangles.
        for (unsigned index : {0u, 1u, 2u, 0u, 2u, 3u})
            model.triangles.push_back(first + index);
    }
}

FbxFixture& FbxFixture::AddBox(const std::string& node, float edge, Colour colour, float x, float y, float z)
{
    Model model{node, {}, {}, colour, false, false, {}, {}};
    // Bone -1 means none of these vertices belongs to a bone.
    AddBoxGeometry(model, edge, x, y, z, -1);
    m_Models.push_back(std::move(model));
    return *this;
}

FbxFixture& FbxFixture::AddPuppet(const std::string& node, bool secondClip)
{
    // The lower box belongs to bone 0 (Root) and the upper one to bone 1 (Arm), stacking them from
    // y 0 to 2.
    Model model{node, {}, {}, {0.2f, 0.4f, 0.9f}, true, secondClip, {}, {}};
    AddBoxGeometry(model, 1.0f, 0.0f, 0.5f, 0.0f, 0);
    AddBoxGeometry(model, 1.0f, 0.0f, 1.5f, 0.0f, 1);
    m_Models.push_back(std::move(model));
    return *this;
}

FbxFixture& FbxFixture::AddSheet(const std::string& node, unsigned triangles)
{
    Model model{node, {}, {}, {0.5f, 0.5f, 0.5f}, false, false, {}, {}};
    // Gives a cells × cells grid of two-triangle squares, so the count is approximate. 200 asks
    // for sqrt(100) = 10 cells: 121 vertices and 200 triangles. 10 gives round(2.24) = 2, so 8
    // triangles. 0 is raised to one cell.
    const auto cells = std::max(1u, static_cast<unsigned>(std::lround(std::sqrt(triangles / 2.0))));
    for (unsigned row = 0; row <= cells; ++row)
        for (unsigned column = 0; column <= cells; ++column)
            model.vertices.push_back({float(column), 0.0f, float(row), -1, float(column) / cells, float(row) / cells});
    for (unsigned row = 0; row < cells; ++row)
        for (unsigned column = 0; column < cells; ++column) {
            // Row-major index, with cells + 1 vertices in each row.
            const unsigned corner = row * (cells + 1) + column;
            for (unsigned index :
                 {corner, corner + cells + 1, corner + 1, corner + 1, corner + cells + 1, corner + cells + 2})
                model.triangles.push_back(index);
        }
    m_Models.push_back(std::move(model));
    return *this;
}

FbxFixture& FbxFixture::AddEmptyNode(const std::string& node)
{
    // Without vertices, Write gives this model a node but no mesh or material.
    m_Models.push_back(Model{node, {}, {}, {0, 0, 0}, false, false, {}, {}});
    return *this;
}

FbxFixture& FbxFixture::WithTextureFile(const std::string& name)
{
    // Applies to the model added last.
    m_Models.back().textureFile = name;
    return *this;
}

FbxFixture& FbxFixture::WithEmbeddedTexture(const std::vector<uint8_t>& imageFile)
{
    m_Models.back().embeddedTexture = imageFile;
    return *this;
}

// Builds an assimp scene with one child of RootNode per model. Meshes and materials are pushed in
// step, so mesh i uses material i. binary chooses the exporter id "fbx" instead of "fbxa".
bool FbxFixture::Write(const std::string& path, bool binary) const
{
    auto scene = std::make_unique<aiScene>();
    scene->mRootNode = new aiNode("RootNode");
    std::vector<aiNode*> children;
    std::vector<aiMesh*> meshes;
    std::vector<aiMaterial*> materials;
    std::vector<aiTexture*> textures;
    for (const Model& model : m_Models) {
        aiNode* node = NewNode(model.node, scene->mRootNode);
        children.push_back(node);
        if (model.vertices.empty())
            continue;
        auto* mesh = new aiMesh();
        mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
        // The material pushed further down for this model gets this index.
        mesh->mMaterialIndex = static_cast<unsigned>(materials.size());
        mesh->mNumVertices = static_cast<unsigned>(model.vertices.size());
        mesh->mVertices = new aiVector3D[mesh->mNumVertices];
        mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
        mesh->mNumUVComponents[0] = 2;
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            mesh->mVertices[i] = aiVector3D(model.vertices[i].x, model.vertices[i].y, model.vertices[i].z);
            mesh->mTextureCoords[0][i] = aiVector3D(model.vertices[i].u, model.vertices[i].v, 0.0f);
        }
        // Every three entries of triangles make one face.
        mesh->mNumFaces = static_cast<unsigned>(model.triangles.size() / 3);
        mesh->mFaces = new aiFace[mesh->mNumFaces];
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            mesh->mFaces[f].mNumIndices = 3;
            mesh->mFaces[f].mIndices =
                new unsigned[3]{model.triangles[f * 3], model.triangles[f * 3 + 1], model.triangles[f * 3 + 2]};
        }
        auto* material = new aiMaterial();
        const aiString materialName(model.node + " material");
        material->AddProperty(&materialName, AI_MATKEY_NAME);
        const aiColor3D colour(model.colour.r, model.colour.g, model.colour.b);
        material->AddProperty(&colour, 1, AI_MATKEY_COLOR_DIFFUSE);
        // The ambient colour is half the diffuse one.
        const aiColor3D ambient(model.colour.r * 0.5f, model.colour.g * 0.5f, model.colour.b * 0.5f);
        material->AddProperty(&ambient, 1, AI_MATKEY_COLOR_AMBIENT);
        if (!model.embeddedTexture.empty()) {
            auto* texture = new aiTexture();
            texture->mWidth = static_cast<unsigned>(model.embeddedTexture.size());
            texture->mHeight = 0; // an image file, not texels
            std::strcpy(texture->achFormatHint, "png");
            texture->pcData = reinterpret_cast<aiTexel*>(new char[model.embeddedTexture.size()]);
            std::memcpy(texture->pcData, model.embeddedTexture.data(), model.embeddedTexture.size());
            texture->mFilename = aiString(model.node + ".png");
            // "*n" names the n-th texture in the scene's embedded list.
            const aiString reference("*" + std::to_string(textures.size()));
            material->AddProperty(&reference, AI_MATKEY_TEXTURE_DIFFUSE(0));
            textures.push_back(texture);
        } else if (!model.textureFile.empty()) {
            const aiString reference(model.textureFile);
            material->AddProperty(&reference, AI_MATKEY_TEXTURE_DIFFUSE(0));
        }
        materials.push_back(material);
        node->mNumMeshes = 1;
        // The node refers to the mesh by its index in scene->mMeshes.
        node->mMeshes = new unsigned[1]{static_cast<unsigned>(meshes.size())};
        meshes.push_back(mesh);
        // Only puppets get bones and animations.
        if (!model.puppet)
            continue;
        // Bone nodes beside the mesh's node; each bone holds the vertices named for it.
        aiNode* root = NewNode(BONE_NAMES[0], scene->mRootNode);
        aiNode* arm = NewNode(BONE_NAMES[1], root);
        aiMatrix4x4::Translation(aiVector3D(0.0f, 1.0f, 0.0f), arm->mTransformation);
        SetChildren(root, {arm});
        children.push_back(root);
        mesh->mNumBones = 2;
        mesh->mBones = new aiBone*[2];
        for (int b = 0; b < 2; ++b) {
            auto* bone = new aiBone();
            bone->mName = aiString(BONE_NAMES[b]);
            std::vector<aiVertexWeight> weights;
            // Every vertex of the bone's box gets full weight 1.
            for (unsigned i = 0; i < mesh->mNumVertices; ++i)
                if (model.vertices[i].bone == b)
                    weights.emplace_back(i, 1.0f);
            bone->mNumWeights = static_cast<unsigned>(weights.size());
            bone->mWeights = CopyArray(weights);
            if (b == 1)
                aiMatrix4x4::Translation(aiVector3D(0.0f, -1.0f, 0.0f), bone->mOffsetMatrix);
            mesh->mBones[b] = bone;
        }
        std::vector<aiAnimation*> animations{NewArmAnimation("Wave", {0.0f, 60.0f, 0.0f, -60.0f, 0.0f})};
        if (model.secondClip)
            animations.push_back(NewArmAnimation("Bow", {0.0f, 30.0f, 60.0f}));
        scene->mNumAnimations = static_cast<unsigned>(animations.size());
        // The animations are set on the scene, not on the mesh.
        scene->mAnimations = CopyArray(animations);
    }
    // Set after the loop, so the bone nodes pushed inside it are included.
    SetChildren(scene->mRootNode, children);
    scene->mNumMeshes = static_cast<unsigned>(meshes.size());
    scene->mMeshes = CopyArray(meshes);
    // The exporter wants a material even for a scene without meshes.
    if (materials.empty())
        materials.push_back(new aiMaterial());
    scene->mNumMaterials = static_cast<unsigned>(materials.size());
    scene->mMaterials = CopyArray(materials);
    if (!textures.empty()) {
        scene->mNumTextures = static_cast<unsigned>(textures.size());
        scene->mTextures = CopyArray(textures);
    }
    Assimp::Exporter exporter;
    if (exporter.Export(scene.get(), binary ? "fbx" : "fbxa", path) != AI_SUCCESS)
        return false;
    // The padding is repaired only for a text file with embedded textures.
    return textures.empty() || binary || RepairBase64Padding(path);
}

bool WriteBoxFbx(const std::string& path)
{
    // The red unit box whose colour the render test checks.
    return FbxFixture().AddBox("Crate", 1.0f, {1.0f, 0.0f, 0.0f}).Write(path);
}

bool WritePuppetFbx(const std::string& path)
{
    return FbxFixture().AddPuppet("Puppet").Write(path);
}

bool WriteTwoClipPuppetFbx(const std::string& path)
{
    return FbxFixture().AddPuppet("Puppet", true).Write(path);
}

bool WriteThreeModelsFbx(const std::string& path)
{
    // A green box at the origin, a blue one at x 2, and a puppet.
    return FbxFixture()
        .AddBox("First", 1.0f, {0, 1, 0})
        .AddBox("Second", 1.0f, {0, 0, 1}, 2.0f)
        .AddPuppet("Third")
        .Write(path);
}

std::vector<uint8_t> CheckerPng(int width, int height)
{
    // An 8 × 8 checkerboard of red (220, 30, 30) and white; a 64-pixel side gives squares of 8
    // pixels.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             ((x * 8 / width) + (y * 8 / height)) % 2 == 0 ? qRgb(220, 30, 30) : qRgb(255, 255, 255));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    // Returns the PNG file's bytes.
    return std::vector<uint8_t>(file.data().begin(), file.data().end());
}

// Makes the first model its own parent by inserting the connection C "OO", id, id at the start of
// the Connections block. The id is the text after "\tModel: " up to the next comma. Returns an
// empty string if either key is missing.
std::string WithFirstModelItsOwnParent(const std::string& asciiFbx)
{
    const std::string modelKey = "\tModel: ";
    const std::string connectionsKey = "Connections:  {\n";
    const size_t model = asciiFbx.find(modelKey);
    const size_t connections = asciiFbx.find(connectionsKey);
    if (model == std::string::npos || connections == std::string::npos)
        return std::string();
    const size_t idAt = model + modelKey.size();
    const std::string id = asciiFbx.substr(idAt, asciiFbx.find(',', idAt) - idAt);
    std::string looped = asciiFbx;
    looped.insert(connections + connectionsKey.size(), "\tC: \"OO\", " + id + ", " + id + "\n");
    return looped;
}

} // namespace ns_zarn::test
