// ObjectEngineWorldEditorBuilder: reading the project's documents, building the world and saving it.
#include "ObjectEngineWorldEditorBuilder.h"

#include "DocumentFiles.h"
#include "DocumentNumbers.h"
#include "DocumentOwnership.h"
#include "DocumentRecords.h"
#include "DocumentResources.h"
#include "FileSystem.h"
#include "GuardedJson.h"
#include "JsonStreamIO.h"
#include "ObjectEngineLog.h"
#include "ObjectJsonValue.h"
#include "ObjectMetaData.h"
#include "ObjectPropertyInfo.h"
#include "ResourceManager.h"
#include "VeltaneJsoncppEntity.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectJsonFormat.h"
#include "VeltaneObjectManager.h"
#include "VeltaneObjectRuleController.h"

#include <exception>

namespace ns_zarn {

namespace {

// Requires the engine singleton to have an object manager; the pointer is dereferenced as it is.
VeltaneObjectManager& Manager()
{
    return *VeltaneObjectEngine::GetSingleton().GetObjectManager();
}

// Null when a document has no entity, so callers test one pointer instead of two.
Json::Value* DocumentOfEntity(VeltaneJsoncppEntity* entity)
{
    return entity ? entity->GetEntityPtr() : nullptr;
}

} // namespace

// The ObjectMetaData lives as long as the builder; both Uninitialize paths only clear it.
ObjectEngineWorldEditorBuilder::ObjectEngineWorldEditorBuilder() : m_MetaData(std::make_unique<ObjectMetaData>()) {}

// Uninitialize does nothing when not initialized, so calling it before destruction as well does no
// harm.
ObjectEngineWorldEditorBuilder::~ObjectEngineWorldEditorBuilder()
{
    Uninitialize();
}

// A member of the metadata document, or null when there is none.
Json::Value* ObjectEngineWorldEditorBuilder::MetaDataPointer(const std::string& key) const
{
    // Null both when no metadata document is loaded and when FindExisting finds no member of that
    // name.
    return m_MetaDataEntity ? GuardedJson::FindExisting(*m_MetaDataEntity->GetEntityPtr(), key) : nullptr;
}

const Json::Value& ObjectEngineWorldEditorBuilder::MetaDataMember(const std::string& key) const
{
    // A missing metadata entity reads as the null value, so every lookup gives null rather than
    // failing.
    return GuardedJson::Find(m_MetaDataEntity ? *m_MetaDataEntity->GetEntityPtr() : Json::Value::nullSingleton(), key);
}

Json::Value* ObjectEngineWorldEditorBuilder::GetWorldEditorObjectData() const
{
    // A document gets a format even when its load failed, so this returns a failed document's json
    // too; only a document never named, or with no entity in resource mode, gives null.
    return m_WorldEditDocument.format ? DocumentOfEntity(m_WorldEditDocument.entity) : nullptr;
}

Json::Value* ObjectEngineWorldEditorBuilder::GetGameObjectData() const
{
    return m_GameDocument.format ? DocumentOfEntity(m_GameDocument.entity) : nullptr;
}

Json::Value* ObjectEngineWorldEditorBuilder::GetPropertyMetaData() const
{
    return MetaDataPointer(PROPERTY);
}

Json::Value* ObjectEngineWorldEditorBuilder::GetPropertySetMetaData() const
{
    return MetaDataPointer(PROPERTY_SET);
}

Json::Value* ObjectEngineWorldEditorBuilder::GetObjectMetaData() const
{
    return MetaDataPointer(OBJECT_CLASS);
}

// ---- path mode ----------------------------------------------------------------

void ObjectEngineWorldEditorBuilder::Initialize(const std::string& projectFolder)
{
    if (m_Initialized)
        return;
    // Absolute once: the root document's name below is joined to it as it is, and
    // would otherwise be joined to a relative root a second time.
    const std::string project = DocumentFiles::AbsoluteFolder(projectFolder);
    // Documents are read from the project's "json" folder; the root document is "4.json" inside
    // it.
    m_JsonFolder = project + "/json";
    // Document names may reach the folder above "json": the file system serves the project.
    m_FileSystem = new FileSystem(m_JsonFolder, false, VeltaneFileSystem::UTF8_CODE, project);
    // Documents named with a leading "." are documents all the same.
    m_FileSystem->SetIngnoreHiden(false);
    m_RootEntity = new VeltaneJsoncppEntity();
    bool missing = false;
    // LoadResource returns true for a missing root, so only a damaged root is logged; the steps
    // below run either way on whatever the entity holds.
    if (!LoadResource(m_JsonFolder + "/4.json", m_RootEntity, missing))
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Root document of [%s] could not be read; the project has no documents",
                          m_JsonFolder.c_str());
    // ParseRoot02 loads the metadata ParseMetaData reads and sets the document names that
    // RemoveStaleSaves uses, so the order matters.
    ParseRoot02(m_RootEntity);
    ParseMetaData();
    RemoveStaleSaves();
    m_Initialized = true;
    // m_PathMode chooses the path-mode branches of Save, ShownName, ReleaseDocument and
    // Uninitialize.
    m_PathMode = true;
}

// A loaded or missing document returns true, missing only setting the flag; a damaged one returns
// false and adds its path and reason to m_LoadProblems.
bool ObjectEngineWorldEditorBuilder::LoadResource(const std::string& name, VeltaneJsoncppEntity* entity, bool& missing)
{
    std::string problem;
    const DocumentFiles::LOAD_RESULT result =
        DocumentFiles::Load(*m_FileSystem, m_JsonFolder, name, *entity->GetEntityPtr(), problem);
    missing = result == DocumentFiles::LOAD_RESULT::MISSING;
    if (result != DocumentFiles::LOAD_RESULT::DAMAGED)
        return true;
    m_LoadProblems.push_back({DocumentPath(name), problem});
    return false;
}

// member is used only by the runtime build's message.
bool ObjectEngineWorldEditorBuilder::LoadNamedDocument([[maybe_unused]] const std::string& member,
                                                       const std::string& name, VeltaneJsoncppEntity* entity)
{
    bool missing = false;
    const bool taken = LoadResource(name, entity, missing);
#ifdef VELTANE_RUNTIME_BUILD
    // Without it the game lacks all it holds (without the metadata, every object):
    // a game that shows less than its project has must say why.
    if (missing)
        VeltaneLogSystem::LogErrorOrSay(OBJECT_ENGINE_LOGGER,
                                        "Document [%s] that the root document names as [%s] is missing: the game "
                                        "has nothing of it",
                                        DocumentPath(name).c_str(), member.c_str());
#endif
    return taken;
}

std::string ObjectEngineWorldEditorBuilder::DocumentPath(const std::string& name) const
{
    // A name starting with '/' is used as it is; any other is joined under the json folder, so
    // "a/b.json" becomes m_JsonFolder + "/a/b.json".
    return !name.empty() && name[0] == '/' ? name : m_JsonFolder + "/" + name;
}

void ObjectEngineWorldEditorBuilder::RemoveStaleSaves()
{
    // The documents this build or the other one writes, and their backups: the two
    // object documents and the game's save document.
    for (const std::string& name :
         {m_WorldEditDocument.name, m_GameDocument.name, DocumentFiles::RuntimeSaveName(m_GameDocument.name)})
        if (!name.empty())
            for (const std::string& file : {name, DocumentFiles::BackupName(name)})
                m_FileSystem->RemoveStaleCopies(file);
}

bool ObjectEngineWorldEditorBuilder::DocumentName(const std::string& member, std::string& name) const
{
    // Looks inside the root document's "Root" member; a missing "Root" or member reads as null and
    // gives false without a message.
    const Json::Value& value = GuardedJson::Find(GuardedJson::Find(*m_RootEntity->GetEntityPtr(), ROOT), member);
    if (value.isNull())
        return false;
    // A value that is not a string, or names a file outside the project, is logged and dropped,
    // leaving name unchanged.
    if (!value.isString() || !DocumentFiles::IsNameInsideProject(value.asString())) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER,
                          "Root member [%s] does not name a document inside the project; it is ignored",
                          member.c_str());
        return false;
    }
    name = value.asString();
    return true;
}

void ObjectEngineWorldEditorBuilder::LoadDocument(const std::string& member, OBJECT_DOCUMENT& document)
{
    // No name: entity and format stay null, and the document is left out of building and saving.
    if (!DocumentName(member, document.name))
        return;
    // The entity is made whatever the load gives, so the document always has a json to mirror
    // into.
    document.entity = new VeltaneJsoncppEntity();
    document.saveable = LoadNamedDocument(member, document.name, document.entity);
    if (!document.saveable)
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER,
                          "Document [%s] failed to load: none of its objects are built and it will not be saved in "
                          "this session",
                          document.name.c_str());
    // The format is made even for a failed document, so objects made in the session still land in
    // it; WasLoaded later reports them as unsaved.
    document.format = new VeltaneObjectJsonFormat(document.entity);
}

void ObjectEngineWorldEditorBuilder::ParseRoot02(VeltaneJsoncppEntity*)
{
    // The metadata's load result is not kept; a damaged metadata document is already noted in
    // m_LoadProblems by LoadResource.
    if (DocumentName(META_DATA, m_MetaDataName)) {
        m_MetaDataEntity = new VeltaneJsoncppEntity();
        LoadNamedDocument(META_DATA, m_MetaDataName, m_MetaDataEntity);
    }
    LoadDocument(WORLD_EDIT_OBJECT_DATA, m_WorldEditDocument);
    LoadDocument(GAME_OBJECT_DATA, m_GameDocument);
}

bool ObjectEngineWorldEditorBuilder::WriteDocument(const std::string& name, const std::string& text, size_t maxBytes)
{
    std::string problem;
    bool tooLarge = false;
    if (DocumentFiles::SaveThroughBackup(*m_FileSystem, name, text, maxBytes, problem, tooLarge))
        return true;
    // Records the path, the reason, true, and whether the text was past maxBytes.
    m_SaveProblems.push_back({DocumentPath(name), problem, true, tooLarge});
    return false;
}

// ---- resource mode --------------------------------------------------------------

void ObjectEngineWorldEditorBuilder::Initialize(unsigned int rootResourceId)
{
    // Resource mode: a second call while initialized does nothing, and a missing resource manager
    // returns before m_Initialized is set.
    if (m_Initialized)
        return;
    m_ResourceManager = ResourceManager::GetSingletonPtr();
    if (!m_ResourceManager) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "No resource manager to load root resource %u from", rootResourceId);
        return;
    }
    m_RootResourceId = rootResourceId;
    bool loaded = false;
    // The loaded flag is not looked at.
    m_RootEntity = DocumentResources::Load(*m_ResourceManager, rootResourceId, loaded);
    ParseRoot(m_RootEntity);
    ParseMetaData();
    m_Initialized = true;
}

void ObjectEngineWorldEditorBuilder::ParseRoot(VeltaneJsoncppEntity*)
{
    bool loaded = false;
    m_MetaDataEntity =
        DocumentResources::LoadMember(*m_ResourceManager, m_RootEntity, META_DATA, m_MetaDataResourceId, loaded);
    // Pairs each root member with the document it fills, world-edit first.
    for (auto [member, document] : {std::make_pair(&WORLD_EDIT_OBJECT_DATA, &m_WorldEditDocument),
                                    std::make_pair(&GAME_OBJECT_DATA, &m_GameDocument)}) {
        // LoadMember fills the document's resourceId and its saveable flag.
        document->entity = DocumentResources::LoadMember(*m_ResourceManager, m_RootEntity, *member,
                                                         document->resourceId, document->saveable);
        // A failed load is reported under the resource's name.
        if (!document->saveable)
            m_LoadProblems.push_back(
                {DocumentResources::Name(document->resourceId), "the resource could not be loaded"});
        // A format only when an entity came back, so the getters give null for a document with
        // none.
        if (document->entity)
            document->format = new VeltaneObjectJsonFormat(document->entity);
    }
}

// ---- both modes -------------------------------------------------------------------

void ObjectEngineWorldEditorBuilder::ParseMetaData()
{
    // Called by both modes once the metadata document is loaded; object classes wait for
    // BuildWorld.
    m_MetaData->ParsePropertyMetaData(MetaDataMember(PROPERTY));
    m_MetaData->ParsePropertySetMetaData(MetaDataMember(PROPERTY_SET));
}

ObjectPropertyInfo* ObjectEngineWorldEditorBuilder::CreateObjectPropertyInfo()
{
    // The caller owns the info and returns it through DestoryPropertyInfo.
    return new WorldEditorObjectPropertyInfo(MetaDataMember(PROPERTY));
}

void ObjectEngineWorldEditorBuilder::DestoryPropertyInfo(ObjectPropertyInfo* info)
{
    delete info;
}

void ObjectEngineWorldEditorBuilder::BuildWorld()
{
    m_MetaData->ParseObjectMetaData(MetaDataMember(OBJECT_CLASS));
    // One DocumentRecords and one DocumentOwnership are used for both documents in turn,
    // world-edit first.
    DocumentRecords records;
    DocumentOwnership ownership;
    for (OBJECT_DOCUMENT* document : {&m_WorldEditDocument, &m_GameDocument}) {
        Json::Value* json = document->format ? DocumentOfEntity(document->entity) : nullptr;
        if (!json)
            continue;
        const std::string shownName = ShownName(*document);
        records.Choose(*json, shownName);
        // A document whose ownership cannot be taken is still built but is no longer saved; the
        // reasons are in m_LoadProblems.
        if (!ownership.Take(*json, shownName, m_LoadProblems))
            document->saveable = false;
    }
    // Both documents are parsed before either is filled.
    ParseObjectData(GetWorldEditorObjectData(), OBJECT_PARTY_WORLD_EDITOR);
    ParseObjectData(GetGameObjectData(), OBJECT_PARTY_GAME);
    {
        // The documents taken close no circle of owners, so their records need no walk up the owners.
        const VeltaneObjectRuleController::ProvenOwnership proven(
            VeltaneObjectEngine::GetSingleton().GetRuleController());
        FillObject(GetWorldEditorObjectData(), OBJECT_PARTY_WORLD_EDITOR);
        FillObject(GetGameObjectData(), OBJECT_PARTY_GAME);
    }
    // Registered last: from here on, the manager's create and destroy notifications reach
    // CreateObjectComplete and DestoryObjectComplete; Uninitialize removes it.
    Manager().AddListener(this);
}

// The party is not used here. A record without a setting gets the null id, where the game builder
// gives it 0.
void ObjectEngineWorldEditorBuilder::ParseObjectData(Json::Value* document, ENUM_OBJECT_PARTY)
{
    // Records without a setting have none (the null id).
    ObjectMetaData::ParseObjectData(document, NULL_OBJECT_ID);
}

void ObjectEngineWorldEditorBuilder::FillObject(Json::Value* document, ENUM_OBJECT_PARTY party)
{
    // A party with no document, or a document with no format, fills nothing; otherwise the
    // document's format is passed so the objects are mirrored into it.
    if (OBJECT_DOCUMENT* mirror = DocumentOf(party))
        ObjectMetaData::FillObject(document, mirror->format);
}

ObjectEngineWorldEditorBuilder::OBJECT_DOCUMENT* ObjectEngineWorldEditorBuilder::DocumentOf(ENUM_OBJECT_PARTY party)
{
    // Any other party gives null, and so does a document without a format.
    OBJECT_DOCUMENT* document = party == OBJECT_PARTY_GAME           ? &m_GameDocument
                                : party == OBJECT_PARTY_WORLD_EDITOR ? &m_WorldEditDocument
                                                                     : nullptr;
    return document && document->format ? document : nullptr;
}

void ObjectEngineWorldEditorBuilder::CreateObjectComplete(IObject* object, ENUM_OBJECT_PARTY party)
{
    if (OBJECT_DOCUMENT* document = DocumentOf(party)) {
        // The object is written into its party's document, and the format listens to the object
        // for later changes.
        document->format->AddObject(object);
        object->AddListener(document->format);
    }
}

void ObjectEngineWorldEditorBuilder::DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY party)
{
    // Only documents with a format have a record to remove.
    if (OBJECT_DOCUMENT* document = DocumentOf(party))
        document->format->RemoveObject(id);
}

// ---- saving -------------------------------------------------------------------------

std::string ObjectEngineWorldEditorBuilder::ShownName(const OBJECT_DOCUMENT& document) const
{
    // Path mode shows the full file path; resource mode shows the resource's name.
    return m_PathMode ? DocumentPath(document.name) : DocumentResources::Name(document.resourceId);
}

bool ObjectEngineWorldEditorBuilder::WasLoaded(OBJECT_DOCUMENT& document)
{
    if (document.saveable)
        return true;
    const std::string shownName = ShownName(document);
    VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Document [%s] failed to load in this session and is not saved",
                      shownName.c_str());
    // It started empty: whatever it holds now was made in the session.
    const Json::Value* mirror = DocumentOfEntity(document.entity);
    // A failed document starts empty, so anything it holds now was made in this session and will
    // be lost.
    const bool changed = mirror != nullptr && !mirror->empty();
    // Records the name, the reason, and whether session changes are lost.
    m_SaveProblems.push_back({shownName,
                              changed ? "it could not be loaded when the project was opened, so it is left as it "
                                        "is on disk, and the objects made or changed in it since are not saved"
                                      : "it could not be loaded when the project was opened and is left as it is "
                                        "on disk",
                              changed});
    return false;
}

bool ObjectEngineWorldEditorBuilder::MakeDocumentText(const OBJECT_DOCUMENT& document, std::string& text)
{
    // A document with no format, or one not saveable, counts as made with empty text;
    // WritePathDocument then decides whether anything is written.
    const Json::Value* json = document.format && document.saveable ? DocumentOfEntity(document.entity) : nullptr;
    return json == nullptr || MakeText(*json, ShownName(document), text);
}

bool ObjectEngineWorldEditorBuilder::WritePathDocument(OBJECT_DOCUMENT& document, const std::string& text)
{
    // A failed document is reported and skipped; one with no format has nothing to write and
    // counts as saved.
    if (!WasLoaded(document))
        return false;
    // A document past the bound would be refused when the project is opened again.
    return !document.format || WriteDocument(document.name, text, JsonStreamIO::DOCUMENT_BOUND.bytes);
}

bool ObjectEngineWorldEditorBuilder::DumpResourceDocument(OBJECT_DOCUMENT& document)
{
    if (!WasLoaded(document))
        return false;
    // A document with no format has nothing to dump and counts as saved.
    if (!document.format || m_ResourceManager->DumpResource(m_ResourceManager->GetResourceByEntity(document.entity),
                                                            false, DocumentResources::SYNCHRONOUS_PRIORITY))
        return true;
    m_SaveProblems.push_back({ShownName(document), "the resource could not be written"});
    return false;
}

bool ObjectEngineWorldEditorBuilder::MakeText(const Json::Value& document, const std::string& shownName,
                                              std::string& text)
{
    try {
        // When StyledText fails without throwing, NotedUnwritableNumber looks for an infinite or
        // NaN number to give a precise reason; otherwise a general reason is recorded.
        if (JsonStreamIO::StyledText(document, text))
            return true;
    } catch (const std::exception& error) {
        m_SaveProblems.push_back({shownName, std::string("its text could not be made: ") + error.what()});
        return false;
    }
    if (!NotedUnwritableNumber(document, shownName))
        m_SaveProblems.push_back({shownName, "its text could not be made"});
    return false;
}

bool ObjectEngineWorldEditorBuilder::NotedUnwritableNumber(const Json::Value& document, const std::string& shownName)
{
    DocumentNumbers::Place place;
    if (!DocumentNumbers::FindUnwritable(document, place))
        return false;
    // For example, record "12" and property "34" whose entry has text "Speed" give "property 34
    // (Speed) of object 12".
    std::string where = "object " + place.record;
    if (!place.property.empty()) {
        std::string text;
        const Json::Value& entry = GuardedJson::Find(MetaDataMember(PROPERTY), place.property);
        // An entry without readable text leaves text empty, so no parenthesis is added.
        if (!ObjectJson::Read(GuardedJson::Find(entry, TEXT), text))
            text.clear();
        where = "property " + place.property + (text.empty() ? "" : " (" + text + ")") + " of " + where;
    }
    const std::string reason =
        where + " holds an infinite number or no number (NaN), which a document cannot hold, so nothing is saved";
    DocumentFiles::LogSaveFailure("[" + shownName + "] is not written: " + reason);
    m_SaveProblems.push_back({shownName, reason});
    return true;
}

bool ObjectEngineWorldEditorBuilder::Save()
{
    // Problems are cleared at every call; before Initialize nothing is saved and false is
    // returned.
    m_SaveProblems.clear();
    if (!m_Initialized)
        return false;
#ifdef VELTANE_RUNTIME_BUILD
    // Runtime builds write only the game document: in path mode as a separate save file, in
    // resource mode as the game resource.
    return m_PathMode ? SaveGameDocumentRuntime() : DumpResourceDocument(m_GameDocument);
#else
    if (m_PathMode) {
        // Both texts are made before either document is written: a save is written whole
        // or not at all.
        std::string worldText;
        std::string gameText;
        const bool worldMade = MakeDocumentText(m_WorldEditDocument, worldText);
        // worldMade is taken first so both texts are tried and each problem is noted before
        // deciding.
        if (!MakeDocumentText(m_GameDocument, gameText) || !worldMade)
            return false;
        // Both documents are written even when the first fails; the result is true only when both
        // succeed.
        const bool worldSaved = WritePathDocument(m_WorldEditDocument, worldText);
        return WritePathDocument(m_GameDocument, gameText) && worldSaved;
    }
    // The resource manager writes one document at a time, its writer refusing such a
    // number too: both are looked at before either is written.
    bool writable = true;
    for (const OBJECT_DOCUMENT* document : {&m_WorldEditDocument, &m_GameDocument}) {
        const Json::Value* json = document->format ? DocumentOfEntity(document->entity) : nullptr;
        if (json != nullptr && document->saveable)
            writable = !NotedUnwritableNumber(*json, ShownName(*document)) && writable;
    }
    if (!writable)
        return false;
    // The game document is dumped first, and both are attempted whatever the first gives.
    const bool gameSaved = DumpResourceDocument(m_GameDocument);
    return DumpResourceDocument(m_WorldEditDocument) && gameSaved;
#endif
}

bool ObjectEngineWorldEditorBuilder::SaveGameDocumentRuntime()
{
    // With no game document there is nothing to save, and that counts as success.
    if (!m_GameDocument.format)
        return true;
    if (!m_GameDocument.saveable) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER,
                          "Document [%s] failed to load in this session; no save is written from it",
                          m_GameDocument.name.c_str());
        m_SaveProblems.push_back({DocumentPath(m_GameDocument.name), "it could not be loaded, so no save is made"});
        return false;
    }
    const std::string saveName = DocumentFiles::RuntimeSaveName(m_GameDocument.name);
    if (saveName.empty()) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "No save name can be made from [%s]; nothing is saved",
                          m_GameDocument.name.c_str());
        m_SaveProblems.push_back({DocumentPath(m_GameDocument.name), "no save name can be made from its name"});
        return false;
    }
    // The save must not land on the game, world-edit or metadata document, nor on the root
    // "4.json".
    for (const std::string* other : {&m_GameDocument.name, &m_WorldEditDocument.name, &m_MetaDataName}) {
        static const std::string ROOT_NAME = "4.json";
        if ((!other->empty() && DocumentFiles::IsSameFile(m_JsonFolder, saveName, *other)) ||
            DocumentFiles::IsSameFile(m_JsonFolder, saveName, ROOT_NAME)) {
            VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Save name [%s] names a document of the project; nothing is saved",
                              saveName.c_str());
            m_SaveProblems.push_back({DocumentPath(saveName), "it is a document of the project, not a save"});
            return false;
        }
    }
    // Only the game objects whose setting is 2 go into the save; the document in
    // memory keeps every record.
    Json::Value saved = *m_GameDocument.entity->GetEntityPtr();
    if (saved.isObject()) {
        for (const std::string& name : saved.getMemberNames()) {
            unsigned int setting = NULL_OBJECT_ID;
            const Json::Value& value = GuardedJson::Find(GuardedJson::Find(saved, name), SETTING);
            // A record with no setting, an unreadable one, or any value other than 2 is dropped; a
            // setting of 1, for example, is left out.
            if (value.isNull() || !ObjectJson::Read(value, setting) || setting != 2)
                saved.removeMember(name);
        }
    }
    std::string text;
    // Bounded by MAX_SAVE_BYTES rather than the document bound used for project documents.
    return MakeText(saved, DocumentPath(saveName), text) &&
           WriteDocument(saveName, text, VeltaneObjectEngine::MAX_SAVE_BYTES);
}

// ---- shut-down ------------------------------------------------------------------------

void ObjectEngineWorldEditorBuilder::ReleaseDocument(OBJECT_DOCUMENT& document)
{
    // In resource mode the entity belongs to the resource and is unloaded through it; only path
    // mode deletes the entity itself.
    if (!m_PathMode && document.resourceId != NULL_OBJECT_ID)
        m_ResourceManager->UnloadResource(document.resourceId);
    delete document.format;
    if (m_PathMode)
        delete document.entity;
    // Resets every field to its default, so a later release of the same document deletes only null
    // pointers.
    document = OBJECT_DOCUMENT();
}

void ObjectEngineWorldEditorBuilder::UninitializePath()
{
    if (!m_Initialized)
        return;
    // Root and metadata entities were made with new in path mode and are deleted here.
    delete m_RootEntity;
    delete m_MetaDataEntity;
    m_RootEntity = nullptr;
    m_MetaDataEntity = nullptr;
    ReleaseDocument(m_WorldEditDocument);
    ReleaseDocument(m_GameDocument);
    m_MetaData->Clear();
    // The file system goes last, after the documents that were read through it.
    delete m_FileSystem;
    m_FileSystem = nullptr;
    m_Initialized = false;
}

void ObjectEngineWorldEditorBuilder::Uninitialize()
{
    if (!m_Initialized)
        return;
    // Problems are dropped along with the documents they describe.
    m_LoadProblems.clear();
    m_SaveProblems.clear();
    // The engine or its manager may already be gone at shut-down, so both are checked before the
    // listener is removed.
    if (VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr())
        if (engine->GetObjectManager())
            engine->GetObjectManager()->RemoveListener(this);
    if (m_PathMode) {
        // m_Initialized is still true here, so UninitializePath runs its full release.
        UninitializePath();
        m_PathMode = false;
        return;
    }
    // The root is unloaded unconditionally; the metadata only when an id was set, then reset to
    // the null id.
    m_ResourceManager->UnloadResource(m_RootResourceId);
    if (m_MetaDataResourceId != NULL_OBJECT_ID)
        m_ResourceManager->UnloadResource(m_MetaDataResourceId);
    m_MetaDataResourceId = NULL_OBJECT_ID;
    m_RootEntity = nullptr;
    m_MetaDataEntity = nullptr;
    ReleaseDocument(m_WorldEditDocument);
    ReleaseDocument(m_GameDocument);
    // Cleared, not deleted, so the ObjectMetaData serves the next Initialize.
    m_MetaData->Clear();
    m_Initialized = false;
}

} // namespace ns_zarn
