// FBX files converted into model and photo groups of the resource manager.
#include "FbxConvertor.h"

#include "AssetConvertLog.h"
#include "ConvertManager.h"
#include "FbxModelReader.h"
#include "GraphicsRoot.h"
#include "GraphicsThreadCaller.h"
#include "ModelRegistration.h"
#include "Resource.h"
#include "ResourceChanges.h"
#include "ResourceManager.h"

#include <malloc.h>

namespace ns_zarn {

namespace {
const ENUM_RESOURCE_GROUP_TYPE UNCLASSIFIED_GROUP = 4;

// The group character parts join: the root's unclassified group, made when the root
// declares its type but has none yet; the invalid id when there can be none.
uint32_t PartsGroup(ResourceChanges& changes)
{
    ResourceManager& resources = changes.Resources();
    const uint32_t existing = resources.GetUnclassifedGroupId();
    if (existing != resources.InvalidGroupId())
        return existing;
    const uint32_t typeGroup = UNCLASSIFIED_GROUP + ResourceGroupManager::GROUP_TYPE_TO_GROUP_ID_OFFSET;
    if (resources.GetGroupType(typeGroup) == ResourceGroupManager::INVALID_GROUP_TYPE) {
        VELTANE_LOG_WARNING(ASSET_CONVERT_LOGGER, "The resource root declares no unclassified group type for parts");
        return resources.InvalidGroupId();
    }
    return changes.AddGroup(UNCLASSIFIED_GROUP, "unclassified");
}

bool HasFile(ResourceManager& resources, uint32_t id)
{
    const Resource* resource = resources.GetResource(id);
    return resource != nullptr && resource->HaveFile();
}
} // namespace

FbxConvertor::FbxConvertor() : m_GraphicsThread(std::make_unique<GraphicsThreadCaller>()) {}

FbxConvertor::~FbxConvertor() = default;

bool FbxConvertor::Convert(std::string sourcePath, ConvertParam& param, const std::string& prefix)
{
    ResourceManager* resources = m_Manager != nullptr ? m_Manager->GetResourceManager() : nullptr;
    if (resources == nullptr) {
        VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "FbxConvertor has no resource manager for [%s]", sourcePath.c_str());
        return false;
    }
    m_Manager->SetPhotoGroupIdArray({});
    if (param.stopped && param.stopped())
        return GiveUp(sourcePath);
    std::vector<FbxModel> models;
    std::string error;
    const bool read = ReadFbxFile(sourcePath, models, error);
    // What the reader freed goes back to the system, where a limit on the process
    // counts it: otherwise the next import is judged against memory held for nothing.
    malloc_trim(0);
    if (!read) {
        VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "FbxConvertor cannot convert [%s]: %s", sourcePath.c_str(),
                          error.c_str());
        m_Manager->SetLastError(error);
        return false;
    }
    // The first change to the resources is the registration's.
    if (param.mayStore && !param.mayStore())
        return GiveUp(sourcePath);

    std::vector<RegisteredModel> made;
    if (!Register(*resources, models, param.isCharacterPart, prefix, made, error)) {
        VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "FbxConvertor cannot store the models of [%s]", sourcePath.c_str());
        m_Manager->SetLastError(error);
        return false;
    }
    for (const FbxModel& model : models)
        if (!model.material.textureLeftOut.empty())
            m_Manager->AddNote("the texture of model " + model.name + " is left out: " + model.material.textureLeftOut);
    TakePictures(made);
    std::vector<uint32_t> photoGroups;
    for (const RegisteredModel& model : made)
        photoGroups.push_back(model.photoGroup);
    m_Manager->SetPhotoGroupIdArray(std::move(photoGroups));
    return true;
}

bool FbxConvertor::GiveUp(const std::string& sourcePath)
{
    VELTANE_LOG_WARNING(ASSET_CONVERT_LOGGER, "The conversion of [%s] is stopped as asked", sourcePath.c_str());
    m_Manager->SetLastError("its import was stopped");
    return false;
}

bool FbxConvertor::Register(ResourceManager& resources, const std::vector<FbxModel>& models, bool characterPart,
                            const std::string& prefix, std::vector<RegisteredModel>& made, std::string& why)
{
    const std::lock_guard<std::mutex> lock(m_ResourceWork);
    ResourceChanges changes(resources);
    const uint32_t parts = characterPart ? PartsGroup(changes) : resources.InvalidGroupId();
    made.assign(models.size(), RegisteredModel());
    for (size_t i = 0; i < models.size(); ++i) {
        if (!RegisterModel(changes, models[i], prefix + models[i].name, made[i])) {
            why = "its models could not be stored in the resources";
            return false;
        }
        if (parts != resources.InvalidGroupId())
            resources.AddGroupToGroup(parts, made[i].photoGroup);
    }
    if (!changes.Store()) {
        why = "its models could not be written into the resources' folder " + resources.GetRootFolder() +
              ". Make room on the disk or make the folder writable, then import it again";
        return false;
    }
    changes.Keep();
    return true;
}

void FbxConvertor::TakePictures(const std::vector<RegisteredModel>& models)
{
    GraphicsRoot* root = m_Manager->GetGraphicsRoot();
    if (root == nullptr)
        return;
    ResourceManager* resources = m_Manager->GetResourceManager();
    std::mutex* resourceWork = &m_ResourceWork;
    const bool handed = m_GraphicsThread->Run([root, resources, models, resourceWork] {
        if (!root->IsInitialised())
            return;
        for (const RegisteredModel& model : models) {
            // A thumbnail rewrites the file of a photo written before and leaves the
            // script alone, so a conversion on a pool thread goes on meanwhile; only
            // a photo made anew (this one was deleted since) saves the script.
            std::unique_lock<std::mutex> lock(*resourceWork, std::defer_lock);
            if (!HasFile(*resources, model.photo))
                lock.lock();
            // OGRE keeps a mesh in the form it is first loaded in: loaded with its
            // skeleton here, the mesh a thumbnail loads stays animated.
            if (model.skeleton != NO_ID)
                root->RemoveObject(root->AddEntityByGroup(model.modelGroup, 0));
            if (root->TakePicture(model.mesh, model.material) != model.photo)
                VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "No thumbnail of model group %u", model.modelGroup);
        }
    });
    if (!handed)
        VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "No thread takes the thumbnails: there is no Qt application");
}

} // namespace ns_zarn
