#include "ObjectEngineGameBuilder.h"

#include "DocumentValueTypes.h"
#include "IObject.h"
#include "ObjectJsonValue.h"
#include "ObjectMetaData.h"
#include "ObjectPropertyInfo.h"
#include "ResourceManager.h"
#include "VeltaneJsoncppEntity.h"
#include "VeltaneLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"

namespace ns_zarn {

namespace {

using ObjectJson::LOGGER;

constexpr uint8_t SYNCHRONOUS_PRIORITY = 1;

const Json::Value& DocumentOf(VeltaneJsoncppEntity* entity)
{
    return entity ? *entity->GetEntityPtr() : Json::Value::nullSingleton();
}

} // namespace

ObjectEngineGameBuilder::ObjectEngineGameBuilder() : m_MetaData(std::make_unique<ObjectMetaData>())
{
}

// The facade has always called Uninitialize before; resources are not touched here.
ObjectEngineGameBuilder::~ObjectEngineGameBuilder() = default;

const Json::Value& ObjectEngineGameBuilder::MetaDataMember(const std::string& key) const
{
    return ObjectJson::Member(DocumentOf(m_MetaDataEntity), key);
}

Json::Value* ObjectEngineGameBuilder::GetGameObjectData() const
{
    return m_GameDocumentEntity ? m_GameDocumentEntity->GetEntityPtr() : nullptr;
}

Json::Value* ObjectEngineGameBuilder::GetPropertyMetaData() const
{
    return const_cast<Json::Value*>(&MetaDataMember(PROPERTY));
}

Json::Value* ObjectEngineGameBuilder::GetObjectMetaData() const
{
    return const_cast<Json::Value*>(&MetaDataMember(OBJECT_CLASS));
}

Json::Value* ObjectEngineGameBuilder::GetPropertySetMetaData() const
{
    return const_cast<Json::Value*>(&MetaDataMember(PROPERTY_SET));
}

void ObjectEngineGameBuilder::Initialize(unsigned int rootResourceId)
{
    if (m_Initialized)
        return;
    m_ResourceManager = ResourceManager::GetSingletonPtr();
    if (!m_ResourceManager) {
        VELTANE_LOG_ERROR(LOGGER, "No resource manager to load root resource %u from", rootResourceId);
        return;
    }
    m_RootResourceId = rootResourceId;
    if (!m_ResourceManager->LoadResource(rootResourceId, false, SYNCHRONOUS_PRIORITY))
        VELTANE_LOG_ERROR(LOGGER, "Root resource %u could not be loaded", rootResourceId);
    m_RootEntity = dynamic_cast<VeltaneJsoncppEntity*>(m_ResourceManager->GetResourceEntity(rootResourceId));
    ParseRoot(m_RootEntity);
    m_MetaData->ParsePropertyMetaData(MetaDataMember(PROPERTY));
    m_MetaData->ParsePropertySetMetaData(MetaDataMember(PROPERTY_SET));
    m_Initialized = true;
}

VeltaneJsoncppEntity* ObjectEngineGameBuilder::LoadDocument(const std::string& member, uint32_t& resourceId)
{
    const Json::Value& value = ObjectJson::Member(ObjectJson::Member(DocumentOf(m_RootEntity), ROOT), member);
    if (value.isNull())
        return nullptr;
    if (!ObjectJson::Read(value, resourceId)) {
        VELTANE_LOG_ERROR(LOGGER, "Root member [%s] is not a resource id; it is ignored", member.c_str());
        return nullptr;
    }
    if (!m_ResourceManager->LoadResource(resourceId, false, SYNCHRONOUS_PRIORITY))
        VELTANE_LOG_ERROR(LOGGER, "Resource %u could not be loaded", resourceId);
    return dynamic_cast<VeltaneJsoncppEntity*>(m_ResourceManager->GetResourceEntity(resourceId));
}

void ObjectEngineGameBuilder::ParseRoot(VeltaneJsoncppEntity*)
{
    m_MetaDataEntity = LoadDocument(META_DATA, m_MetaDataResourceId);
    m_GameDocumentEntity = LoadDocument(GAME_OBJECT_DATA, m_GameDocumentResourceId);
}

ObjectPropertyInfo* ObjectEngineGameBuilder::CreateObjectPropertyInfo()
{
    auto* info = new GameObjectPropertyInfo();
    const Json::Value& properties = MetaDataMember(PROPERTY);
    if (!properties.isObject())
        return info;
    for (const std::string& name : properties.getMemberNames()) {
        const Json::Value& entry = ObjectJson::Member(properties, name);
        unsigned int type = 0;
        unsigned int id = 0;
        if (ObjectJson::Read(ObjectJson::Member(entry, TYPE), type) && ObjectJson::Read(ObjectJson::Member(entry, ID), id))
            FillPropertyInfo(info, type, id, entry);
    }
    return info;
}

void ObjectEngineGameBuilder::FillPropertyInfo(ObjectPropertyInfo* info, unsigned int type, unsigned int propertyId,
                                               const Json::Value& entry)
{
    bool own = false;
    if (IsObjectType(type) && ObjectJson::Read(ObjectJson::Member(entry, OWN), own))
        info->InsertOwned(propertyId, own);
}

void ObjectEngineGameBuilder::DestoryPropertyInfo(ObjectPropertyInfo* info)
{
    delete info;
}

void ObjectEngineGameBuilder::BuildWorld()
{
    m_MetaData->ParseObjectMetaData(MetaDataMember(OBJECT_CLASS));
    ParseObjectData(GetGameObjectData());
    FillObject(GetGameObjectData());
}

void ObjectEngineGameBuilder::ParseObjectData(Json::Value* document)
{
    if (!document || !document->isObject())
        return;
    VeltaneObjectManager& manager = *VeltaneObjectEngine::GetSingleton().GetObjectManager();
    for (const std::string& name : document->getMemberNames()) {
        const Json::Value& record = ObjectJson::Member(*document, name);
        unsigned int classId = 0;
        unsigned int id = 0;
        // Players read a missing setting as 0.
        unsigned int setting = 0;
        if (!ObjectJson::Read(ObjectJson::Member(record, CLASS), classId) || !ObjectJson::Read(ObjectJson::Member(record, ID), id)
            || !ObjectJson::Read(ObjectJson::Member(record, SETTING), setting)) {
            VELTANE_LOG_WARNING(LOGGER, "Object record [%s] has an invalid id, class or setting and is skipped",
                                name.c_str());
            continue;
        }
        if (IObject* object = manager.CreateEmptyObject(id, classId))
            object->SetSetting(setting);
    }
}

void ObjectEngineGameBuilder::FillObject(Json::Value* document)
{
    if (!document || !document->isObject())
        return;
    VeltaneObjectManager& manager = *VeltaneObjectEngine::GetSingleton().GetObjectManager();
    for (const std::string& name : document->getMemberNames()) {
        const Json::Value& record = ObjectJson::Member(*document, name);
        unsigned int id = NULL_OBJECT_ID;
        IObject* object = ObjectJson::Read(ObjectJson::Member(record, ID), id) ? manager.GetIObject(id) : nullptr;
        const Json::Value& data = ObjectJson::Member(record, PROPERTY_DATA);
        if (!object || !data.isObject())
            continue;
        for (const std::string& propertyName : data.getMemberNames()) {
            unsigned int propertyId = 0;
            if (ObjectJson::ParseIdName(propertyName, propertyId))
                ObjectMetaData::ParseSingleProperty(object, propertyId, ObjectJson::Member(data, propertyName));
        }
    }
}

void ObjectEngineGameBuilder::Uninitialize()
{
    if (!m_Initialized)
        return;
    m_ResourceManager->UnloadResource(m_RootResourceId);
    for (uint32_t* id : {&m_MetaDataResourceId, &m_GameDocumentResourceId}) {
        if (*id != NULL_OBJECT_ID)
            m_ResourceManager->UnloadResource(*id);
        *id = NULL_OBJECT_ID;
    }
    m_RootEntity = nullptr;
    m_MetaDataEntity = nullptr;
    m_GameDocumentEntity = nullptr;
    m_MetaData->Clear();
    m_Initialized = false;
}

} // namespace ns_zarn
