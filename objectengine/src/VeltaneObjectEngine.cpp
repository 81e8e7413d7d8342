// VeltaneObjectEngine: start-up, shut-down and the facade's operations.
#include "VeltaneObjectEngine.h"

#include "HeapReuse.h"
#include "ObjectEngineGameBuilder.h"
#include "ObjectEngineWorldEditorBuilder.h"
#include "ObjectPropertyCollection.h"
#include "ObjectPropertyInfo.h"
#include "ObjectPropertyCollectionManager.h"
#include "ObjectPropertyFactory.h"
#include "ObjectPropertyHashMap.h"
#include "VeltaneObjectManager.h"
#include "VeltaneObjectRuleController.h"
#include "VeltaneStringHashMap.h"
#ifndef VELTANE_RUNTIME_BUILD
#include "VeltaneDataHistoryRecorder.h"
#endif

namespace ns_zarn {

VeltaneObjectEngine::VeltaneObjectEngine() = default;

VeltaneObjectEngine::~VeltaneObjectEngine()
{
    // An engine still initialised is torn down on destruction; otherwise this does nothing.
    Uninitialize();
}

// Start-up: the engine's parts, then a builder reads the documents (metadata
// first, so that properties and the property info exist before any object is
// filled) and builds the world. Initialize on an initialised engine does nothing.
void VeltaneObjectEngine::Initialize(unsigned int resourceId)
{
    if (m_Initialized)
        return;
    // Only this overload sets the root resource id; the folder overload leaves it as it was.
    m_RootResourceId = resourceId;
    // The parts come before any builder, because the builder fills them.
    BuildParts();
#ifdef VELTANE_RUNTIME_BUILD
    // Players keep the objects only: the documents go as soon as the world stands.
    m_Builder = std::make_unique<ObjectEngineGameBuilder>();
    m_Builder->Initialize(resourceId);
    BuildWorld();
    m_Builder->Uninitialize();
#else
    m_Builder = std::make_unique<ObjectEngineWorldEditorBuilder>();
    m_Builder->Initialize(resourceId);
    BuildWorld();
#endif
}

// Uses the editor builder in either build.
void VeltaneObjectEngine::Initialize(const std::string& projectFolder)
{
    if (m_Initialized)
        return;
    BuildParts();
    m_Builder = std::make_unique<ObjectEngineWorldEditorBuilder>();
    m_Builder->Initialize(projectFolder);
    BuildWorld();
}

void VeltaneObjectEngine::BuildParts()
{
    // Scripts replace whole arrays of objects every frame.
    KeepFreedHeapForReuse();
    // Set before the world is built, so a second Initialize during building returns at once.
    m_Initialized = true;
    m_HashMapFactory = std::make_unique<ObjectPropertyHashMapFactory>();
    m_StringHashMap = std::make_unique<VeltaneStringHashMap>();
    m_CollectionManager = std::make_unique<ObjectPropertyCollectionManager>();
    m_PropertyFactory = std::make_unique<ObjectPropertyFactory>();
    m_ObjectManager = std::make_unique<VeltaneObjectManager>();
    // The object manager gets the collection manager before any object exists.
    m_ObjectManager->Initialize(m_CollectionManager.get());
    // The first engine-wide listener: every object the builder makes lists it.
    m_RuleController = std::make_unique<VeltaneObjectRuleController>();
    m_RuleController->SetCollectionManager(m_CollectionManager.get());
    m_RuleController->SetObjectManager(m_ObjectManager.get());
    // The rule controller is in the engine-wide listeners before any object is built.
    m_ObjectManager->AddAllDataListener(m_RuleController.get());
}

void VeltaneObjectEngine::BuildWorld()
{
    // Until this line IsOwnedProperty reports every property as not owned, so no owning column is
    // made before it.
    m_PropertyInfo = m_Builder->CreateObjectPropertyInfo();
    m_Builder->BuildWorld();
#ifndef VELTANE_RUNTIME_BUILD
    // Recording stays off until the editor enables it.
    m_HistoryRecorder = std::make_unique<VeltaneDataHistoryRecorder>();
#endif
}

bool VeltaneObjectEngine::Save()
{
    // False when the engine is not started or has no builder; otherwise the builder's own result.
    return m_Initialized && m_Builder && m_Builder->Save();
}

std::vector<ObjectDocumentProblem> VeltaneObjectEngine::GetUnloadedDocuments() const
{
    // An empty list when the engine is not started.
    return m_Initialized && m_Builder ? m_Builder->GetLoadProblems() : std::vector<ObjectDocumentProblem>();
}

std::vector<ObjectDocumentProblem> VeltaneObjectEngine::GetUnsavedDocuments() const
{
    return m_Initialized && m_Builder ? m_Builder->GetSaveProblems() : std::vector<ObjectDocumentProblem>();
}

void VeltaneObjectEngine::Uninitialize()
{
    if (!m_Initialized)
        return;
#ifndef VELTANE_RUNTIME_BUILD
    // Recording stops first, which takes the recorder off the object manager's listeners before
    // the recorder goes.
    DisableDataRecording();
    m_HistoryRecorder.reset();
    // Only the editor build uninitialises the builder here; the runtime builder was already
    // uninitialised at the end of Initialize.
    m_Builder->Uninitialize();
#endif
    // The property info goes back to the builder that made it, so this has to come before the
    // builder is reset.
    m_Builder->DestoryPropertyInfo(m_PropertyInfo);
    m_PropertyInfo = nullptr;
    // The rule controller and the builder go before the parts they still reach.
    m_RuleController.reset();
    // The runtime build's builder releases what it still holds as it goes.
    m_Builder.reset();
    TearDownParts();
    m_Initialized = false;
}

void VeltaneObjectEngine::TearDownParts()
{
    // Objects give their values back first; the remaining values and defaults
    // release their strings before the string table goes.
    m_ObjectManager.reset();
    // The factory goes after the objects, whose destructors hand their values back through it.
    m_PropertyFactory.reset();
    m_CollectionManager->Clear();
    m_CollectionManager.reset();
    m_StringHashMap->Clear();
    m_StringHashMap.reset();
    m_HashMapFactory.reset();
}

IObject& VeltaneObjectEngine::GetIObject(unsigned int id)
{
    IObject* object = GetIObjectPtr(id);
    // A missing object gives the shared null object, never a null reference.
    return object ? *object : VeltaneNullObject::Instance();
}

IObject* VeltaneObjectEngine::GetIObjectPtr(unsigned int id)
{
    return m_ObjectManager ? m_ObjectManager->GetIObject(id) : nullptr;
}

bool VeltaneObjectEngine::HaveObject(unsigned int id) const
{
    return m_ObjectManager && m_ObjectManager->IsObjectExisted(id);
}

void VeltaneObjectEngine::GetAllObjects(std::vector<unsigned int>& ids) const
{
    ids.clear();
    if (m_ObjectManager)
        m_ObjectManager->GetAllObjects(ids);
}

void VeltaneObjectEngine::GetAllObjects(ENUM_OBJECT_PARTY party, std::vector<unsigned int>& ids) const
{
    ids.clear();
    if (m_ObjectManager)
        m_ObjectManager->GetAllObjects(party, ids);
}

IObject& VeltaneObjectEngine::CreateIObject(ENUM_OBJECT_CLASS cls, unsigned int id, bool withDefaults)
{
    IObject* object = nullptr;
    if (m_ObjectManager)
        object = withDefaults ? m_ObjectManager->CreateObject(id, cls) : m_ObjectManager->CreateEmptyObject(id, cls);
    return object ? *object : VeltaneNullObject::Instance();
}

IObject& VeltaneObjectEngine::CreateIObject(ENUM_OBJECT_CLASS cls, bool withDefaults, ENUM_OBJECT_PARTY party)
{
    if (!m_ObjectManager)
        return VeltaneNullObject::Instance();
    // The id is the next one the manager hands out for party.
    return CreateIObject(cls, m_ObjectManager->NextObjectId(party), withDefaults);
}

ENUM_OBJECT_PARTY VeltaneObjectEngine::GetObjectParty(unsigned int id) const
{
    // The party is worked out from the id alone, so this works without an object manager and for
    // ids with no object.
    return static_cast<ENUM_OBJECT_PARTY>(VeltaneObjectManager::ObjectIdToParty(id));
}

void VeltaneObjectEngine::DestoryIObject(unsigned int id)
{
    // The null id is ignored.
    if (m_ObjectManager && id != NULL_OBJECT_ID)
        m_ObjectManager->DestoryObject(id);
}

void VeltaneObjectEngine::AddEngineDataListener(EngineDataListener* listener)
{
    // Engine listeners hear of data changes on every object; without an object manager the call
    // does nothing.
    if (m_ObjectManager)
        m_ObjectManager->AddAllDataListener(listener);
}

void VeltaneObjectEngine::RemoveEngineDataListener(EngineDataListener* listener)
{
    if (m_ObjectManager)
        m_ObjectManager->RemoveAllDataListener(listener);
}

void VeltaneObjectEngine::AddObjectListener(unsigned int id, ObjectListener* listener)
{
    // Object listeners attach to one object; an unknown id is ignored.
    if (IObject* object = GetIObjectPtr(id))
        object->AddListener(listener);
}

void VeltaneObjectEngine::RemoveObjectListener(unsigned int id, ObjectListener* listener)
{
    if (IObject* object = GetIObjectPtr(id))
        object->RemoveListener(listener);
}

void VeltaneObjectEngine::SetUndoing()
{
    // The undo and redo flags live in the object manager; without it the setters do nothing and
    // the queries return false.
    if (m_ObjectManager)
        m_ObjectManager->SetUndoing();
}

void VeltaneObjectEngine::UnsetUndoing()
{
    if (m_ObjectManager)
        m_ObjectManager->UnsetUndoing();
}

void VeltaneObjectEngine::SetRedoing()
{
    if (m_ObjectManager)
        m_ObjectManager->SetRedoing();
}

void VeltaneObjectEngine::UnsetRedoing()
{
    if (m_ObjectManager)
        m_ObjectManager->UnsetRedoing();
}

bool VeltaneObjectEngine::IsUndoing() const
{
    return m_ObjectManager && m_ObjectManager->IsUndoing();
}

bool VeltaneObjectEngine::IsRedoing() const
{
    return m_ObjectManager && m_ObjectManager->IsRedoing();
}

bool VeltaneObjectEngine::IsUnodingOrRedoing() const
{
    return m_ObjectManager && m_ObjectManager->IsUnodingOrRedoing();
}

#ifndef VELTANE_RUNTIME_BUILD
void VeltaneObjectEngine::EnableDataRecording()
{
    // Calling it again while recording, or before the world has made a recorder, does nothing.
    if (m_Recording || !m_HistoryRecorder)
        return;
    m_Recording = true;
    m_HistoryRecorder->Initialize();
    m_ObjectManager->AddAllDataListener(m_HistoryRecorder.get());
}

void VeltaneObjectEngine::DisableDataRecording()
{
    // Does nothing unless recording is on.
    if (!m_Recording)
        return;
    m_Recording = false;
    m_ObjectManager->RemoveAllDataListener(m_HistoryRecorder.get());
    m_HistoryRecorder->Uninitialize();
}

void VeltaneObjectEngine::DisalbeHistoryRecordClass(ENUM_OBJECT_CLASS cls)
{
    // Objects of cls are left out of recording until the class is enabled again.
    if (m_HistoryRecorder)
        m_HistoryRecorder->AddUnrecordingObjectClass(cls);
}

void VeltaneObjectEngine::EnableHistoryRecordClass(ENUM_OBJECT_CLASS cls)
{
    if (m_HistoryRecorder)
        m_HistoryRecorder->RemoveUnrecordingObjectClass(cls);
}
#endif

bool VeltaneObjectEngine::HaveProperty(unsigned int id) const
{
    // id here is a property id checked against the factory, not an object id.
    return m_PropertyFactory && m_PropertyFactory->HaveProperty(id);
}

ENUM_VELTANE_OBJECT_PROPERTY_TYPE VeltaneObjectEngine::GetPropertyType(ENUM_OBJECT_PROPERTY prop) const
{
    // Type 0 when the factory is gone.
    return m_PropertyFactory ? m_PropertyFactory->GetPropertyType(prop)
                             : static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(0);
}

void VeltaneObjectEngine::BuildSearchIndex(ENUM_OBJECT_PROPERTY prop)
{
    if (m_ObjectManager)
        m_ObjectManager->BuildSearchIndex(prop);
}

void VeltaneObjectEngine::DismissSearchIndex(ENUM_OBJECT_PROPERTY prop)
{
    if (m_ObjectManager)
        m_ObjectManager->DismissSearchIndex(prop);
}

template <typename VALUE>
void VeltaneObjectEngine::SearchValue(ENUM_OBJECT_PROPERTY prop, const VALUE& value,
                                      std::vector<unsigned int>& ids) const
{
    // Without an object manager ids is left as the caller passed it; unlike GetAllObjects it is
    // not cleared first.
    if (m_ObjectManager)
        m_ObjectManager->Search(prop, value, ids);
}

// The template is defined in this file, so only float, unsigned int, std::string and int searches
// are instantiated here.
template void VeltaneObjectEngine::SearchValue(ENUM_OBJECT_PROPERTY, const float&, std::vector<unsigned int>&) const;
template void VeltaneObjectEngine::SearchValue(ENUM_OBJECT_PROPERTY, const unsigned int&,
                                               std::vector<unsigned int>&) const;
template void VeltaneObjectEngine::SearchValue(ENUM_OBJECT_PROPERTY, const std::string&,
                                               std::vector<unsigned int>&) const;
template void VeltaneObjectEngine::SearchValue(ENUM_OBJECT_PROPERTY, const int&, std::vector<unsigned int>&) const;

} // namespace ns_zarn
