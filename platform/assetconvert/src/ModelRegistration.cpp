// The resources and groups of a converted model.
#include "ModelRegistration.h"

#include "AssetConvertLog.h"
#include "BinaryResource.h"
#include "GraphicsResourceTypes.h"
#include "JsonResource.h"
#include "ModelMaterialDocument.h"
#include "OgreModelFiles.h"
#include "PlaceholderPhoto.h"
#include "Resource.h"
#include "ResourceChanges.h"
#include "ResourceManager.h"

namespace ns_zarn {

namespace {
const ENUM_RESOURCE_GROUP_TYPE MODEL_GROUP = 0;
const ENUM_RESOURCE_GROUP_TYPE PHOTO_GROUP = 1;

// Moves the bytes into a new binary resource of the given type name, so the buffer is handed over
// without a copy.
ResourceEntity* Bytes(const char* typeName, std::vector<uint8_t> bytes)
{
    auto* entity = new BinaryResource(typeName);
    entity->GetBytes() = std::move(bytes);
    return entity;
}

// Logs and answers false when the manager answered NO_ID, so callers can chain checks with || and
// stop at the first refusal.
bool Made(uint32_t id, const char* what, const std::string& name)
{
    if (id != NO_ID)
        return true;
    VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "The resource manager makes no %s for the model [%s]", what, name.c_str());
    return false;
}
} // namespace

bool RegisterModel(ResourceChanges& changes, const FbxModel& model, const std::string& name, RegisteredModel& made)
{
    made.photo =
        changes.AddResource(RESOURCE_TYPE_PHOTO, name + " photo", Bytes(RESOURCE_TYPE_PHOTO, PlaceholderPhotoPng()));
    made.mesh = changes.AddResource(RESOURCE_TYPE_MESH, name, Bytes(RESOURCE_TYPE_MESH, WriteOgreMesh(model)));
    if (!Made(made.photo, "photo", name) || !Made(made.mesh, "mesh", name))
        return false;
    if (!model.bones.empty()) {
        made.skeleton =
            changes.AddResource(RESOURCE_TYPE_SKELETON, name, Bytes(RESOURCE_TYPE_SKELETON, WriteOgreSkeleton(model)));
        if (!Made(made.skeleton, "skeleton", name))
            return false;
    }
    std::string texture;
    if (!model.material.texturePng.empty()) {
        made.texture = changes.AddFileResource(RESOURCE_TYPE_TEXTURE_PNG, "png", model.material.texturePng);
        if (!Made(made.texture, "texture", name))
            return false;
        // The material refers to the texture by the name the manager gave the new file resource,
        // not by the model's name.
        texture = changes.Resources().GetResource(made.texture)->GetName();
    }
    auto* material = new JsonResource(RESOURCE_TYPE_MATERIAL);
    material->GetDocument() = ModelMaterialDocument(model.material, texture);
    made.material = changes.AddResource(RESOURCE_TYPE_MATERIAL, name, material);
    made.modelGroup = changes.AddGroup(MODEL_GROUP, name);
    made.photoGroup = changes.AddGroup(PHOTO_GROUP, name);
    if (!Made(made.material, "material", name) || !Made(made.modelGroup, "model group", name) ||
        !Made(made.photoGroup, "photo group", name))
        return false;
    // The skeleton is still NO_ID for a model without bones and is skipped. The texture joins no
    // group; only the material names it.
    for (uint32_t member : {made.mesh, made.skeleton, made.material})
        if (member != NO_ID)
            changes.Join(member, made.modelGroup);
    // The photo joins its own group rather than the model group, which keeps it apart from the
    // mesh, skeleton and material.
    changes.Join(made.photo, made.photoGroup);
    // Makes the model group a child of the photo group, so the photo group sits at the top of what
    // the model became.
    changes.Resources().AddGroupToGroup(made.photoGroup, made.modelGroup);
    return true;
}

} // namespace ns_zarn
