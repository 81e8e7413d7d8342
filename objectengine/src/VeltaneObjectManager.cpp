// VeltaneObjectManager: creating, copying, finding and destroying objects.
#include "VeltaneObjectManager.h"

#include "ObjectEngineLog.h"
#include "ObjectPropertyCollection.h"
#include "ObjectPropertyCollectionManager.h"
#include "VeltaneLogSystem.h"
#include "VeltaneObject.h"

namespace ns_zarn {

// Clear runs first so every party object is deleted before the default objects, which are then
// deleted one by one through the class ids recorded in m_DefaultClasses rather than by scanning
// the whole default table.
VeltaneObjectManager::~VeltaneObjectManager()
{
    Clear();
    for (unsigned int classId : m_DefaultClasses)
        delete m_DefaultObjects.Get(classId);
    m_DefaultClasses.clear();
    m_DefaultObjects.Clear();
}

// Ids are laid out in blocks of OBJECT_PARTY_ID_GAP: an id in an odd block belongs to the game
// party and an id in an even block to the world editor party, so with a gap of 1000, ids 1000 to
// 1999 are game ids and ids 0 to 999 and 2000 to 2999 are world editor ids.
unsigned char VeltaneObjectManager::ObjectIdToParty(unsigned int id)
{
    return (id / OBJECT_PARTY_ID_GAP) % 2 == 1 ? OBJECT_PARTY_GAME : OBJECT_PARTY_WORLD_EDITOR;
}

// Maps an id to its slot in its party's table: the offset inside the block plus one gap for each
// earlier block of the same party. The party's enum value is subtracted from the block number, so
// the result only lines up when that value equals the block's parity.
unsigned int VeltaneObjectManager::ObjectIdToIndex(unsigned int id)
{
    const unsigned int block = id / OBJECT_PARTY_ID_GAP;
    const unsigned int party = ObjectIdToParty(id);
    return id % OBJECT_PARTY_ID_GAP + ((block - party) * OBJECT_PARTY_ID_GAP) / 2;
}

unsigned int VeltaneObjectManager::IndexToObjectId(unsigned int index, ENUM_OBJECT_PARTY party)
{
    // Inverse of ObjectIdToIndex: with a gap of 1000 and a party value p, index 1005 gives (1 + p)
    // * 1000 + 1005, which is offset 5 in block 2 + p, the second block of that party.
    return (index / OBJECT_PARTY_ID_GAP + party) * OBJECT_PARTY_ID_GAP + index;
}

bool VeltaneObjectManager::IsObjectExisted(unsigned int id) const
{
    return GetIObject(id) != nullptr;
}

bool VeltaneObjectManager::IsDefaultObject(unsigned int id) const
{
    // The capacity check keeps Get from being asked for a slot beyond the default table.
    return m_DefaultObjects.GetCapacity() > id && m_DefaultObjects.Get(id) != nullptr;
}

IObject* VeltaneObjectManager::CreateDefaultObject(unsigned int classId)
{
    // The class id is used directly as the slot and as the default object's own id, so it must fit
    // the object id capacity.
    if (classId >= OBJECT_ID_CAPACITY) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Class id %u is beyond the object id capacity %u: no default object",
                          classId, OBJECT_ID_CAPACITY);
        return nullptr;
    }
    // A class that already has a default object keeps it, and the call returns nullptr instead of
    // replacing it.
    if (m_DefaultObjects.Get(classId))
        return nullptr;
    auto* object = new VeltaneObject(classId, static_cast<ENUM_OBJECT_CLASS>(classId), NULL_OBJECT_ID);
    m_DefaultObjects.InsertAt(classId, object);
    m_DefaultClasses.insert(classId);
    return object;
}

void VeltaneObjectManager::DestoryDefaultObject(unsigned int classId)
{
    if (!IsDefaultObject(classId))
        return;
    // Remove hands back the stored pointer, which is deleted only after both the table and the
    // class set no longer name it.
    IObject* object = m_DefaultObjects.Remove(classId);
    m_DefaultClasses.erase(classId);
    delete object;
}

template <typename MAKE>
IObject* VeltaneObjectManager::StoreNewObject(unsigned int id, MAKE&& make)
{
    // The null id and any id that is already stored are refused before anything is built.
    if (id == NULL_OBJECT_ID || IsObjectExisted(id))
        return nullptr;
    // An object whose values no column could hold would silently lose them all.
    if (id >= OBJECT_ID_CAPACITY) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Object id %u is beyond the object id capacity %u: not created", id,
                          OBJECT_ID_CAPACITY);
        return nullptr;
    }
    // The id is inside the capacity but can still map past the end of its party's table.
    const unsigned int index = ObjectIdToIndex(id);
    if (index >= PARTY_TABLE_CAPACITY)
        return nullptr;
    const auto party = static_cast<ENUM_OBJECT_PARTY>(ObjectIdToParty(id));
    // The object is built only after every check has passed, so a refusal before this point has
    // nothing to clean up.
    IObject* object = make();
    // If the party table refuses the slot, the new object is deleted here because no store owns it
    // yet.
    if (!m_PartyTables[party].InsertAt(index, object)) {
        delete object;
        return nullptr;
    }
    // The party table, the id map and the party's id set must always name the same objects;
    // DestoryObject and Clear remove from all three.
    m_ObjectsById.Insert(id, object);
    m_PartyIds[party].insert(id);
    // Only an id that was accepted and stored moves the party's next id on.
    if (id > m_LastIds[party])
        m_LastIds[party] = id;
    // Listeners are told only after the object is stored, so they can already look it up by its
    // id.
    CreateObjectComplete(object, party);
    return object;
}

IObject* VeltaneObjectManager::CreateObject(unsigned int id, unsigned int classId)
{
    // The new object is copied from the class's default object, so a class with no default object
    // gets no object here.
    const auto* defaults = static_cast<const VeltaneObject*>(
        classId < m_DefaultObjects.GetCapacity() ? m_DefaultObjects.Get(classId) : nullptr);
    if (!defaults)
        return nullptr;
    return StoreNewObject(id, [&] { return new VeltaneObject(id, *defaults); });
}

IObject* VeltaneObjectManager::CreateEmptyObject(unsigned int id, unsigned int classId)
{
    // No default object is needed here, and the class id is not checked against the defaults.
    return StoreNewObject(
        id, [&] { return new VeltaneObject(id, static_cast<ENUM_OBJECT_CLASS>(classId), NULL_OBJECT_ID); });
}

IObject* VeltaneObjectManager::CreateObject(unsigned int classId, ENUM_OBJECT_PARTY party)
{
    // NextObjectId may return NULL_OBJECT_ID, which StoreNewObject then refuses.
    return CreateObject(NextObjectId(party), classId);
}

IObject* VeltaneObjectManager::CreateEmptyObject(unsigned int classId, ENUM_OBJECT_PARTY party)
{
    return CreateEmptyObject(NextObjectId(party), classId);
}

unsigned int VeltaneObjectManager::NextObjectId(ENUM_OBJECT_PARTY party)
{
    // Only these two parties have id blocks. Any other value gets the null id.
    if (party != OBJECT_PARTY_GAME && party != OBJECT_PARTY_WORLD_EDITOR)
        return NULL_OBJECT_ID;
#ifdef VELTANE_RUNTIME_BUILD
    // The runtime build reuses ids: the party table's next free slot.
    LinkedHandleTable<IObject>& table = m_PartyTables[party];
    // The slot is allocated only to learn which slot is free and is released again at once. It is
    // not reserved, so two calls made before any object is created return the same id.
    const unsigned int index = table.Alloc(nullptr);
    if (index == LinkedHandleTable<IObject>::INVALID_ID)
        return NULL_OBJECT_ID;
    table.Remove(index);
    return IndexToObjectId(index, party);
#else
    // Ids are never reused here: the next id follows the largest id stored so far. With a gap of
    // 1000, after id 999 the next id 1000 lies in the other party's block, so 2000 is returned
    // instead.
    const unsigned int next = m_LastIds[party] + 1;
    return ObjectIdToParty(next) == party ? next : next + OBJECT_PARTY_ID_GAP;
#endif
}

void VeltaneObjectManager::DestoryObject(unsigned int id)
{
    if (id != NULL_OBJECT_ID)
        DestoryObject(GetIObject(id));
}

void VeltaneObjectManager::DestoryObject(IObject* object)
{
    // Only the pointer that is stored under its own id is destroyed; any other pointer is ignored.
    if (!object || GetIObject(object->GetId()) != object)
        return;
    const unsigned int id = object->GetId();
    const auto party = static_cast<ENUM_OBJECT_PARTY>(ObjectIdToParty(id));
    // Listeners see the object while it is still fully stored.
    PreDestoryObject(object, party);
    // A listener may have destroyed the object already.
    if (GetIObject(id) != object)
        return;
    // The object leaves all three stores before it is deleted, and the completion event carries
    // only its id because the object no longer exists.
    m_PartyTables[party].Remove(ObjectIdToIndex(id));
    m_ObjectsById.Remove(id);
    m_PartyIds[party].erase(id);
    delete object;
    DestoryObjectComplete(id, party);
}

void VeltaneObjectManager::GetAllObjects(std::vector<unsigned int>& ids) const
{
    // Each party's ids are appended in the order of its id set, one party after another.
    ids.clear();
    for (const auto& partyIds : m_PartyIds)
        ids.insert(ids.end(), partyIds.begin(), partyIds.end());
}

void VeltaneObjectManager::GetAllObjects(ENUM_OBJECT_PARTY party, std::vector<unsigned int>& ids) const
{
    ids.clear();
    // A party beyond OBJECT_PARTY_WORLD_EDITOR gives an empty list.
    if (party <= OBJECT_PARTY_WORLD_EDITOR)
        ids.assign(m_PartyIds[party].begin(), m_PartyIds[party].end());
}

void VeltaneObjectManager::AddAllDataListener(EngineDataListener* listener)
{
    // An all-data listener receives both the manager's events and every object's own events.
    // Objects that already exist are attached now, and new ones are attached in
    // CreateObjectComplete.
    m_Listeners.insert(listener);
    m_AllDataListeners.insert(listener);
    for (const auto& partyIds : m_PartyIds)
        for (unsigned int id : partyIds)
            GetIObject(id)->AddListener(listener);
}

void VeltaneObjectManager::RemoveAllDataListener(EngineDataListener* listener)
{
    m_Listeners.erase(listener);
    m_AllDataListeners.erase(listener);
    for (const auto& partyIds : m_PartyIds)
        for (unsigned int id : partyIds)
            GetIObject(id)->RemoveListener(listener);
}

void VeltaneObjectManager::CreateObjectComplete(IObject* object, ENUM_OBJECT_PARTY party)
{
    // The creation event goes out before the all-data listeners are attached to the new object.
    for (EngineDataListener* listener : m_Listeners)
        listener->CreateObjectComplete(object, party);
    for (EngineDataListener* listener : m_AllDataListeners)
        object->AddListener(listener);
}

void VeltaneObjectManager::PreDestoryObject(IObject* object, ENUM_OBJECT_PARTY party)
{
    for (EngineDataListener* listener : m_Listeners)
        listener->PreDestoryObject(object, party);
}

void VeltaneObjectManager::DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY party)
{
    for (EngineDataListener* listener : m_Listeners)
        listener->DestoryObjectComplete(id, party);
}

void VeltaneObjectManager::SetUndoing()
{
    // Each SetUndoing must be matched by one UnsetUndoing, and every listener gets the matching
    // raise and lower calls; redoing follows the same pairing.
    ++m_UndoingCount;
    for (EngineDataListener* listener : m_Listeners)
        listener->RaiseUndoingCount();
}

void VeltaneObjectManager::UnsetUndoing()
{
    --m_UndoingCount;
    for (EngineDataListener* listener : m_Listeners)
        listener->LowerUndoingCount();
}

void VeltaneObjectManager::SetRedoing()
{
    ++m_RedoingCount;
    for (EngineDataListener* listener : m_Listeners)
        listener->RaiseRedoingCount();
}

void VeltaneObjectManager::UnsetRedoing()
{
    --m_RedoingCount;
    for (EngineDataListener* listener : m_Listeners)
        listener->LowerRedoingCount();
}

void VeltaneObjectManager::BuildSearchIndex(ENUM_OBJECT_PROPERTY prop)
{
    // Nothing happens when there are no collections or the property has no collection.
    if (ObjectPropertyCollection* collection = m_Collections ? m_Collections->GetPropertyCollection(prop) : nullptr)
        collection->CreateIndexForSearch();
}

void VeltaneObjectManager::DismissSearchIndex(ENUM_OBJECT_PROPERTY prop)
{
    if (ObjectPropertyCollection* collection = m_Collections ? m_Collections->GetPropertyCollection(prop) : nullptr)
        collection->DismissIndexForSearch();
}

template <typename T>
void VeltaneObjectManager::SearchValue(ENUM_OBJECT_PROPERTY prop, const T& value, std::vector<unsigned int>& ids) const
{
    // With no collection for the property, the ids vector is left exactly as it was passed in.
    if (const ObjectPropertyCollection* collection =
            m_Collections ? m_Collections->GetPropertyCollection(prop) : nullptr)
        collection->Search(value, ids);
}

// Each overload forwards to SearchValue, so the value's type chooses which Search overload of the
// collection runs.
void VeltaneObjectManager::Search(ENUM_OBJECT_PROPERTY prop, const Vector4& value, std::vector<unsigned int>& ids) const
{
    SearchValue(prop, value, ids);
}

void VeltaneObjectManager::Search(ENUM_OBJECT_PROPERTY prop, const Vector3& value, std::vector<unsigned int>& ids) const
{
    SearchValue(prop, value, ids);
}

void VeltaneObjectManager::Search(ENUM_OBJECT_PROPERTY prop, const Vector2& value, std::vector<unsigned int>& ids) const
{
    SearchValue(prop, value, ids);
}

void VeltaneObjectManager::Search(ENUM_OBJECT_PROPERTY prop, bool value, std::vector<unsigned int>& ids) const
{
    SearchValue(prop, value, ids);
}

void VeltaneObjectManager::Search(ENUM_OBJECT_PROPERTY prop, const std::string& value,
                                  std::vector<unsigned int>& ids) const
{
    SearchValue(prop, value, ids);
}

void VeltaneObjectManager::Search(ENUM_OBJECT_PROPERTY prop, unsigned int value, std::vector<unsigned int>& ids) const
{
    SearchValue(prop, value, ids);
}

void VeltaneObjectManager::Search(ENUM_OBJECT_PROPERTY prop, int value, std::vector<unsigned int>& ids) const
{
    SearchValue(prop, value, ids);
}

void VeltaneObjectManager::Search(ENUM_OBJECT_PROPERTY prop, float value, std::vector<unsigned int>& ids) const
{
    SearchValue(prop, value, ids);
}

void VeltaneObjectManager::Clear()
{
    // Each party's objects are deleted through their stored ids, and then its id set and its table
    // are emptied.
    for (int party = 0; party < 3; ++party) {
        for (unsigned int id : m_PartyIds[party])
            delete m_PartyTables[party].Remove(ObjectIdToIndex(id));
        m_PartyIds[party].clear();
        m_PartyTables[party].Clear();
    }
    // The id map holds the same pointers that were just deleted, so it is only emptied and deletes
    // nothing. Default objects survive Clear.
    m_ObjectsById.Clear();
}

} // namespace ns_zarn
