// ResourceSerializer: the load, unload and dump steps every serializer shares, and its listeners.
#include "ResourceSerializer.h"

#include "FileCopy.h"
#include "Resource.h"
#include "ResourceFileCheck.h"
#include "ResourceManager.h"
#include "ResourceManagerLog.h"
#include "ResourceManagerNames.h"
#include "StringHelper.h"
#include "VeltaneDataStream.h"
#include "VeltaneFileSystem.h"

namespace ns_zarn {

namespace {

// The type name is passed as the first argument to every codec hook, so a codec can tell which
// resource type it is handling.
std::string TypeNameOf(const Resource* resource)
{
    return ResourceManager::GetSingleton().GetResourceTypeName(resource->GetResourceType());
}

std::string AbsoluteOf(const VeltaneFileSystem& fileSystem, const std::string& relativePath)
{
    // Joins the root folder and a relative path with '/', because the file copy after a safe save
    // needs absolute paths.
    return fileSystem.GetRootDirectoryPath() + "/" + relativePath;
}

} // namespace

ResourceSerializer::~ResourceSerializer()
{
    // Listeners are dropped when the serializer goes, so none is notified afterwards.
    m_Listeners.Clear();
}

void ResourceSerializer::AddListener(Listener* listener)
{
    m_Listeners.Add(listener);
}

void ResourceSerializer::RemoveListener(Listener* listener)
{
    m_Listeners.Remove(listener);
}

bool ResourceSerializer::LoadResource(Resource* resource, ResourceEntity*& entity)
{
    // A resource that already holds an entity is refused, so a second load never replaces the
    // entity it has.
    if (resource->HaveEntity())
        return false;
    // PreLoadImpl runs before the file check, so it also runs for a file that is refused and for a
    // stream that cannot be opened.
    PreLoadImpl();
    if (!IsReadableResourceFile(*resource))
        return false;
    VeltaneFileSystem* fileSystem = ResourceManager::GetSingleton().GetFileSystem();
    VeltaneDataStream* stream = fileSystem->CreateFileStream(resource->GetFileRelativePath(), OPEN_TO_READ);
    if (stream == nullptr)
        return false;
    // The entity's value before the call is remembered so that one made by a failing codec can be
    // told apart and freed, while an entity the caller passed in is left alone.
    ResourceEntity* const before = entity;
    const bool loaded = LoadResourceImpl(TypeNameOf(resource), *stream, entity);
    // The stream is destroyed before the result is acted on, on the success path and on the
    // failure path.
    fileSystem->DestoryFileStream(stream);
    if (!loaded) {
        // The entity the codec made is attached to nothing: free it here.
        if (entity != before) {
            delete entity;
            entity = before;
        }
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Load resource fail in ResourceSerializer::LoadResource");
        return false;
    }
    // Only the hook runs on success; attaching the entity is left to the manager or to
    // HandleResponse.
    PostLoadImpl();
    return true;
}

bool ResourceSerializer::UnloadResource(Resource* resource)
{
    if (!resource->HaveEntity())
        return false;
    PreUnloadImpl();
    // The codec gets the entity while the resource still holds it; the manager removes it from the
    // resource only after this returns true.
    if (!UnloadResourceImpl(TypeNameOf(resource), resource->GetResourceEntity())) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Resource Serializer unload resource [id:%d] fail",
                          static_cast<int>(resource->GetId()));
        return false;
    }
    PostUnloadImpl();
    return true;
}

bool ResourceSerializer::DumpResource(Resource* resource)
{
    // Nothing can be dumped without an entity, and no hook runs in that case.
    if (!resource->HaveEntity())
        return false;
    PreDumpImpl();
    const std::string targetPath = resource->GetFileRelativePath();
    // A subclass may report the file as written already; that counts as success and runs
    // PostDumpImpl, but not WrittenImpl.
    if (IsWrittenAlreadyImpl(resource, targetPath)) {
        PostDumpImpl();
        return true;
    }
    std::string writePath = targetPath;
    // Safe save is chosen whenever the script file name appears anywhere in the path, and
    // ReplaceAll then swaps every occurrence of the script extension for the backup one.
    const bool safeSave = targetPath.find(RESOURCE_SCRIPT_FILE) != std::string::npos;
    if (safeSave)
        writePath = StringHelper::ReplaceAll(targetPath, RESOURCE_SCRIPT_EXTENSION, RESOURCE_SCRIPT_BACKUP_EXTENSION);
    // An empty write path fails before PostDumpImpl, and WrittenImpl is not called.
    if (writePath.empty())
        return false;

    // The file takes the new content only once it is written whole: a full disk or a
    // failing codec leaves the old content as it was, never a cut or empty file.
    ResourceManager& manager = ResourceManager::GetSingleton();
    // The codec writes into the stream that ReplaceResourceFile provides; the lambda captures the
    // resource, so its entity is read when the write happens.
    bool dumped = manager.ReplaceResourceFile(writePath, [this, resource](VeltaneDataStream& stream) {
        return DumpResourceImpl(TypeNameOf(resource), stream, resource->GetResourceEntity());
    });
    if (!dumped) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Resource Serializer dump resource [id:%d] fail",
                          static_cast<int>(resource->GetId()));
        return false;
    }
    // PostDumpImpl runs once the file or backup is written, so it also runs when the copy over the
    // script that follows fails.
    PostDumpImpl();
    // The script is replaced only by a completely written backup, and atomically,
    // so that a failure at any point leaves the previous script in place.
    if (safeSave) {
        const VeltaneFileSystem& fileSystem = *manager.GetFileSystem();
        // The result of the copy becomes the return value, so a backup that could not be copied
        // over the script makes the dump fail.
        dumped = CopyFileContents(AbsoluteOf(fileSystem, writePath), AbsoluteOf(fileSystem, targetPath));
    }
    // WrittenImpl runs only once every step succeeded, with the script's own path rather than the
    // backup's.
    if (dumped)
        WrittenImpl(resource, targetPath);
    return dumped;
}

void ResourceSerializer::PrepareLoad(Resource* resource)
{
    // Each Prepare step runs the subclass hook first and then tells the listeners.
    PrepareImpl();
    PrepareLoadComplete(resource);
}

void ResourceSerializer::PrepareUnload(Resource* resource)
{
    PrepareUnloadImpl();
    PrepareUnloadComplete(resource);
}

void ResourceSerializer::PrepareDump(Resource* resource)
{
    PrepareDumpImpl();
    PrepareDumpComplete(resource);
}

void ResourceSerializer::PrepareLoadComplete(Resource* resource)
{
    m_Listeners.Notify([resource](Listener* listener) { listener->PrepareLoadComplete(resource); });
}

void ResourceSerializer::PrepareUnloadComplete(Resource* resource)
{
    m_Listeners.Notify([resource](Listener* listener) { listener->PrepareUnloadComplete(resource); });
}

void ResourceSerializer::PrepareDumpComplete(Resource* resource)
{
    m_Listeners.Notify([resource](Listener* listener) { listener->PrepareDumpComplete(resource); });
}

void ResourceSerializer::LoadComplete(Resource* resource, ResourceEntity* /*entity*/)
{
    // The entity argument is unused; the subclass hook runs before the listeners hear of the load.
    LoadCompleteImpl(resource);
    m_Listeners.Notify([resource](Listener* listener) { listener->LoadComplete(resource); });
}

void ResourceSerializer::UnLoadComplete(Resource* resource)
{
    UnloadCompleteImpl(resource);
    m_Listeners.Notify([resource](Listener* listener) { listener->UnloadComplete(resource); });
}

void ResourceSerializer::DumpComplete(Resource* resource)
{
    DumpCompleteImpl(resource);
    m_Listeners.Notify([resource](Listener* listener) { listener->DumpComplete(resource); });
}

VeltaneWorkQueue::Response* ResourceSerializer::HandleRequest(const VeltaneWorkQueue::Request* request,
                                                              const VeltaneWorkQueue* /*queue*/)
{
    switch (request->GetType()) {
    case REQUEST_LOAD: {
        // Copied rather than referenced, because LoadResource writes the new entity into
        // data.entity and this copy travels back in the response.
        SERIALIZER_LOAD_DATA data = request->GetData().Get<SERIALIZER_LOAD_DATA>();
        const bool loaded = LoadResource(data.resource, data.entity);
        // The response is marked with the load result; on failure LoadResource has already freed
        // any entity the codec made.
        return new VeltaneWorkQueue::Response(request, loaded, Any(data), StringHelper::BLANK);
    }
    case REQUEST_DUMP: {
        const SERIALIZER_DUMP_DATA& data = request->GetData().Get<SERIALIZER_DUMP_DATA>();
        const bool dumped = DumpResource(data.resource);
        // A dump response carries no data, so HandleResponse reads the resource from the request.
        return new VeltaneWorkQueue::Response(request, dumped, Any(), StringHelper::BLANK);
    }
    default:
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                          "Handle request fail due to the wrong request type:[%d] in ResourceSerializer::HandleRequest",
                          static_cast<int>(request->GetType()));
        // An unknown request type yields no response at all.
        return nullptr;
    }
}

void ResourceSerializer::HandleResponse(const VeltaneWorkQueue::Response* response, const VeltaneWorkQueue* /*queue*/)
{
    const VeltaneWorkQueue::Request* request = response->GetRequest();
    switch (request->GetType()) {
    case REQUEST_LOAD:
        // A successful load is attached and announced in the same order as the synchronous path,
        // attach first and LoadComplete second.
        if (response->Succeeded()) {
            const SERIALIZER_LOAD_DATA& data = response->GetData().Get<SERIALIZER_LOAD_DATA>();
            data.resource->AddEntity(data.entity);
            LoadComplete(data.resource, data.entity);
        } else {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Handle load Request id:[%d] unsuccess in ResourceSerializer::HandleResponse",
                              static_cast<int>(request->GetId()));
        }
        break;
    case REQUEST_DUMP:
        if (response->Succeeded()) {
            // The resource is taken from the request's data, since a dump response carries an
            // empty Any.
            DumpComplete(request->GetData().Get<SERIALIZER_DUMP_DATA>().resource);
        } else {
            VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                              "Handle dump Request id:[%d] unsuccess in ResourceSerializer::HandleResponse",
                              static_cast<int>(request->GetId()));
        }
        break;
    default:
        VELTANE_LOG_ERROR(
            RESOURCE_MANAGER_LOGGER,
            "Handle response fail due to the wrong request type:[%d] in ResourceSerializer::HandleResponse",
            static_cast<int>(request->GetType()));
        break;
    }
}

} // namespace ns_zarn
