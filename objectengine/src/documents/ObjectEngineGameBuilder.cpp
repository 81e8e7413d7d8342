// ObjectEngineGameBuilder: building the game objects from "json" resources.
#include "ObjectEngineGameBuilder.h"

#include "DocumentOwnership.h"
#include "DocumentRecords.h"
#include "DocumentResources.h"
#include "DocumentValueTypes.h"
#include "GuardedJson.h"
#include "IObject.h"
#include "ObjectEngineLog.h"
#include "ObjectJsonValue.h"
#include "ObjectMetaData.h"
#include "ObjectPropertyInfo.h"
#include "ResourceManager.h"
#include "VeltaneJsoncppEntity.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"
#include "VeltaneObjectRuleController.h"

namespace ns_zarn {

namespace {

// Lets metadata lookups run before a document is loaded: a missing entity reads as the null value,
// so GuardedJson::Find gets something to search.
const Json::Value& DocumentOf(VeltaneJsoncppEntity* entity)
{
    return entity ? *entity->GetEntityPtr() : Json::Value::nullSingleton();
}

} // namespace

// The ObjectMetaData is made once and lives as long as the builder; Uninitialize only clears it,
// so it is reused by the next Initialize.
ObjectEngineGameBuilder::ObjectEngineGameBuilder() : m_MetaData(std::make_unique<ObjectMetaData>()) {}

// The facade has always called Uninitialize before; resources are not touched here.
ObjectEngineGameBuilder::~ObjectEngineGameBuilder() = default;

// A member of the metadata document, or null when there is none.
Json::Value* ObjectEngineGameBuilder::MetaDataPointer(const std::string& key) const
{
    // Null both when no metadata document is loaded and when FindExisting finds no member of that
    // name.
    return m_MetaDataEntity ? GuardedJson::FindExisting(*m_MetaDataEntity->GetEntityPtr(), key) : nullptr;
}

const Json::Value& ObjectEngineGameBuilder::MetaDataMember(const std::string& key) const
{
    return GuardedJson::Find(DocumentOf(m_MetaDataEntity), key);
}

Json::Value* ObjectEngineGameBuilder::GetGameObjectData() const
{
    return m_GameDocumentEntity ? m_GameDocumentEntity->GetEntityPtr() : nullptr;
}

Json::Value* ObjectEngineGameBuilder::GetPropertyMetaData() const
{
    return MetaDataPointer(PROPERTY);
}

Json::Value* ObjectEngineGameBuilder::GetObjectMetaData() const
{
    return MetaDataPointer(OBJECT_CLASS);
}

Json::Value* ObjectEngineGameBuilder::GetPropertySetMetaData() const
{
    return MetaDataPointer(PROPERTY_SET);
}

void ObjectEngineGameBuilder::Initialize(unsigned int rootResourceId)
{
    // A second call while initialized does nothing.
    if (m_Initialized)
        return;
    m_ResourceManager = ResourceManager::GetSingletonPtr();
    // Without a resource manager it returns before m_Initialized is set, so Uninitialize later
    // also does nothing.
    if (!m_ResourceManager) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "No resource manager to load root resource %u from", rootResourceId);
        return;
    }
    m_RootResourceId = rootResourceId;
    bool loaded = false;
    // The loaded flag is not looked at; ParseRoot reads whatever m_RootEntity Load returned.
    m_RootEntity = DocumentResources::Load(*m_ResourceManager, rootResourceId, loaded);
    // Must come before the two parses below, because ParseRoot is what loads the metadata document
    // they read from.
    ParseRoot(m_RootEntity);
    m_MetaData->ParsePropertyMetaData(MetaDataMember(PROPERTY));
    m_MetaData->ParsePropertySetMetaData(MetaDataMember(PROPERTY_SET));
    m_Initialized = true;
}

// The argument is not used: members are read from m_RootEntity, and the resource ids are stored in
// the member fields that Uninitialize later unloads.
void ObjectEngineGameBuilder::ParseRoot(VeltaneJsoncppEntity*)
{
    bool loaded = false;
    m_MetaDataEntity =
        DocumentResources::LoadMember(*m_ResourceManager, m_RootEntity, META_DATA, m_MetaDataResourceId, loaded);
    m_GameDocumentEntity = DocumentResources::LoadMember(*m_ResourceManager, m_RootEntity, GAME_OBJECT_DATA,
                                                         m_GameDocumentResourceId, loaded);
}

// The caller owns the returned info and hands it back through DestoryPropertyInfo. Without a
// PROPERTY object in the metadata, the info comes back empty.
ObjectPropertyInfo* ObjectEngineGameBuilder::CreateObjectPropertyInfo()
{
    auto* info = new GameObjectPropertyInfo();
    const Json::Value& properties = MetaDataMember(PROPERTY);
    if (!properties.isObject())
        return info;
    for (const std::string& name : properties.getMemberNames()) {
        const Json::Value& entry = GuardedJson::Find(properties, name);
        unsigned int type = 0;
        unsigned int id = 0;
        // An entry whose type or id cannot be read is skipped.
        if (ObjectJson::Read(GuardedJson::Find(entry, TYPE), type) &&
            ObjectJson::Read(GuardedJson::Find(entry, ID), id))
            FillPropertyInfo(info, type, id, entry);
    }
    return info;
}

void ObjectEngineGameBuilder::FillPropertyInfo(ObjectPropertyInfo* info, unsigned int type, unsigned int propertyId,
                                               const Json::Value& entry)
{
    bool own = false;
    // Only object and object-array types record ownership; such an entry with no readable "own"
    // records nothing.
    if (IsObjectType(type) && ObjectJson::Read(GuardedJson::Find(entry, OWN), own))
        info->InsertOwned(propertyId, own);
}

void ObjectEngineGameBuilder::DestoryPropertyInfo(ObjectPropertyInfo* info)
{
    delete info;
}

void ObjectEngineGameBuilder::BuildWorld()
{
    // Object classes are parsed here rather than in Initialize, when the world is built.
    m_MetaData->ParseObjectMetaData(MetaDataMember(OBJECT_CLASS));
    if (Json::Value* game = GetGameObjectData()) {
        const std::string shownName = DocumentResources::Name(m_GameDocumentResourceId);
        // Records are chosen and ownership taken on the game document before ParseObjectData reads
        // it; Take's result is not checked, its problems going to m_LoadProblems.
        DocumentRecords().Choose(*game, shownName);
        DocumentOwnership().Take(*game, shownName, m_LoadProblems);
    }
    ParseObjectData(GetGameObjectData());
    // The document taken closes no circle of owners, so its records need no walk up the owners.
    const VeltaneObjectRuleController::ProvenOwnership proven(VeltaneObjectEngine::GetSingleton().GetRuleController());
    // The ProvenOwnership guard is alive while FillObject runs and ends with BuildWorld.
    FillObject(GetGameObjectData());
}

void ObjectEngineGameBuilder::ParseObjectData(Json::Value* document)
{
    // Players read a missing setting as 0.
    ObjectMetaData::ParseObjectData(document, 0);
}

void ObjectEngineGameBuilder::FillObject(Json::Value* document)
{
    // No format is passed, so the objects built here are not mirrored into any document.
    ObjectMetaData::FillObject(document, nullptr);
}

void ObjectEngineGameBuilder::Uninitialize()
{
    if (!m_Initialized)
        return;
    // The root is unloaded unconditionally; the other two only when an id was set, each reset to
    // the null id so the next Initialize starts clean.
    m_ResourceManager->UnloadResource(m_RootResourceId);
    for (uint32_t* id : {&m_MetaDataResourceId, &m_GameDocumentResourceId}) {
        if (*id != NULL_OBJECT_ID)
            m_ResourceManager->UnloadResource(*id);
        *id = NULL_OBJECT_ID;
    }
    m_RootEntity = nullptr;
    m_MetaDataEntity = nullptr;
    m_GameDocumentEntity = nullptr;
    // Cleared rather than deleted, so the same ObjectMetaData serves the next Initialize.
    m_MetaData->Clear();
    m_Initialized = false;
}

} // namespace ns_zarn
