// Assimp's import of FBX bytes, restricted to its FBX reader and to the bytes.
#include "FbxImport.h"

#include "FbxEmbeddedContent.h"
#include "FbxMemory.h"
#include "FbxNodeTree.h"
#include "MemoryJudgement.h"

#include <assimp/BaseImporter.h>
#include <assimp/Importer.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <vector>

namespace ns_zarn {

namespace {
// A file that is not FBX must not reach a reader of another format.
void KeepOnlyTheFbxReader(Assimp::Importer& importer)
{
    Assimp::BaseImporter* fbx = importer.GetImporter("fbx");
    std::vector<Assimp::BaseImporter*> others;
    for (size_t i = 0; i < importer.GetImporterCount(); ++i)
        if (importer.GetImporter(i) != fbx)
            others.push_back(importer.GetImporter(i));
    // Unregistered readers are no longer the importer's to delete.
    for (Assimp::BaseImporter* other : others)
        if (importer.UnregisterLoader(other) == AI_SUCCESS)
            delete other;
}
} // namespace

unsigned FbxImportSteps()
{
    return aiProcess_ValidateDataStructure | aiProcess_Triangulate | aiProcess_SortByPType |
           aiProcess_JoinIdenticalVertices | aiProcess_GenSmoothNormals | aiProcess_LimitBoneWeights |
           aiProcess_FlipUVs;
}

const aiScene* ImportFbx(Assimp::Importer& importer, const uint8_t* data, size_t size, std::string& error)
{
    // Assimp would recurse without end through a model hierarchy with a loop.
    if (!CheckFbxNodeTree(data, size, error))
        return nullptr;
    // Assimp writes past its buffer for a base64 string padded inside.
    if (!CheckFbxEmbeddedContent(data, size, error))
        return nullptr;
    // The kernel ends a process that touches more memory than it may have: assimp's
    // reader would not be refused memory first.
    error = MemoryShortfall(FbxImportMemory(data, size), "import");
    if (!error.empty())
        return nullptr;
    KeepOnlyTheFbxReader(importer);
    // Points and lines are dropped; cameras and lights are not read. Textures are:
    // the names materials give and the images the file embeds (no file is opened).
    importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_READ_TEXTURES, true);
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_READ_CAMERAS, false);
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_READ_LIGHTS, false);
    // Normals made where a file has none keep edges sharper than this hard.
    importer.SetPropertyFloat(AI_CONFIG_PP_GSN_MAX_SMOOTHING_ANGLE, 60.0f);
    // Pivots folded into the nodes, so that a bone's parent node is a bone.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    // The memory file system without a disk behind it: a name the file gives opens nothing.
    importer.SetIOHandler(new Assimp::MemoryIOSystem(data, size, nullptr));
    const aiScene* scene = importer.ReadFile(AI_MEMORYIO_MAGIC_FILENAME ".fbx", FbxImportSteps());
    if (scene == nullptr) {
        // Assimp names the file by the memory file system's own name.
        error = std::string("assimp reads no FBX scene from it: ") + importer.GetErrorString();
        const std::string memoryName = AI_MEMORYIO_MAGIC_FILENAME ".fbx";
        for (size_t at = error.find(memoryName); at != std::string::npos; at = error.find(memoryName, at))
            error.replace(at, memoryName.size(), "the file");
        return nullptr;
    }
    if ((scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) != 0 || scene->mRootNode == nullptr) {
        error = "the file holds no complete scene";
        return nullptr;
    }
    return scene;
}

} // namespace ns_zarn
