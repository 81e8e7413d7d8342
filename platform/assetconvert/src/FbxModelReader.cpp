// From FBX bytes to models: assimp's scene, walked node by node.
#include "FbxModelReader.h"

#include "DesignerFile.h"
#include "FbxImport.h"
#include "ModelGeometry.h"
#include "ModelNames.h"
#include "ModelSkeleton.h"
#include "SceneNodes.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <filesystem>

namespace ns_zarn {

bool ReadFbxModels(const uint8_t* data, size_t size, std::vector<FbxModel>& models, std::string& error,
                   const std::string& textureFolder)
{
    // Cleared first, so every false return leaves no models behind.
    models.clear();
    if (size == 0) {
        error = "the file is empty";
        return false;
    }
    // The scene is the importer's and is freed with it when this returns.
    Assimp::Importer importer;
    const aiScene* scene = ImportFbx(importer, data, size, error);
    if (scene == nullptr)
        return false;
    const SceneNodes nodes(*scene);
    for (const SceneNode& node : nodes.All()) {
        if (node.node->mNumMeshes == 0)
            continue;
        FbxModel model;
        // Filled by ReadModelSkeleton, then read by ReadModelGeometry to give each weight its
        // bone's handle, so the skeleton must be read first.
        std::unordered_map<std::string, uint16_t> boneHandles;
        if (!ReadModelSkeleton(*scene, nodes, node, model, boneHandles, error) ||
            !ReadModelGeometry(*scene, node, boneHandles, textureFolder, model, error)) {
            // One failing model fails the whole file.
            models.clear();
            return false;
        }
        // A node whose meshes gave no triangles yields no model and no error.
        if (model.subMeshes.empty())
            continue;
        model.name = CleanName(node.node->mName.C_Str());
        // Numbered by the models kept so far: the third model kept, if nameless, is "Model 3".
        if (model.name.empty())
            model.name = "Model " + std::to_string(models.size() + 1);
        models.push_back(std::move(model));
    }
    if (models.empty()) {
        error = "the file holds no triangles";
        return false;
    }
    return true;
}

bool ReadFbxFile(const std::string& path, std::vector<FbxModel>& models, std::string& error)
{
    std::vector<uint8_t> bytes;
    // A bare name such as "a.fbx" has an empty parent path, hence "." for the current folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return ReadDesignerFile(path, FBX_FILE_LIMIT, bytes, error) &&
           ReadFbxModels(bytes.data(), bytes.size(), models, error, folder.empty() ? "." : folder);
}

} // namespace ns_zarn
