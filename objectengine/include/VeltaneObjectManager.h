// VeltaneObjectManager: every object of the engine, by id and party.
#pragma once

#include "DirectIdTable.h"
#include "HandleTable.h"
#include "IObject.h"

#include "ObjectIdBitSet.h"

#include <set>
#include <unordered_set>
#include <vector>

namespace ns_zarn {

class ObjectPropertyCollectionManager;

// Owns every object of the engine: game objects (party 1, odd blocks of 100000
// ids) and world-editor objects (party 2, even blocks from block 2 on) in one
// table each, and one default object per class (block 0: the class id). Hands
// out ids, makes and destroys objects and tells the engine-wide listeners.
class VeltaneObjectManager {
public:
    static constexpr unsigned int OBJECT_PARTY_ID_GAP = 100000;
    static constexpr unsigned int PARTY_TABLE_CAPACITY = 256u * 256u * 256u;

    VeltaneObjectManager() = default;
    ~VeltaneObjectManager();
    VeltaneObjectManager(const VeltaneObjectManager&) = delete;
    VeltaneObjectManager& operator=(const VeltaneObjectManager&) = delete;

    void Initialize(ObjectPropertyCollectionManager* collections) { m_Collections = collections; }
    void Uninitialize() {}

    static unsigned char ObjectIdToParty(unsigned int id);
    // The index of an id in its party's table (ids of block 0 land far beyond
    // every table) and back.
    static unsigned int ObjectIdToIndex(unsigned int id);
    static unsigned int IndexToObjectId(unsigned int index, ENUM_OBJECT_PARTY party);

    bool IsObjectExisted(unsigned int id) const;
    IObject* GetIObject(unsigned int id) const
    {
        // Ids of block 0 are class ids: their default objects are no party's objects.
        return id >= OBJECT_PARTY_ID_GAP ? m_ObjectsById.Get(id) : nullptr;
    }
    bool IsDefaultObject(unsigned int id) const;
    IObject* CreateDefaultObject(unsigned int classId);
    void DestoryDefaultObject(unsigned int classId);

    // Null when the class has no default object, the id is in use or at or above
    // OBJECT_ID_CAPACITY (logged).
    IObject* CreateObject(unsigned int id, unsigned int classId);
    IObject* CreateObject(unsigned int classId, ENUM_OBJECT_PARTY party);
    // Null when the id is in use or at or above OBJECT_ID_CAPACITY (logged).
    IObject* CreateEmptyObject(unsigned int id, unsigned int classId);
    IObject* CreateEmptyObject(unsigned int classId, ENUM_OBJECT_PARTY party);
    // The id the next party-based creation takes; the null id when there is none.
    unsigned int NextObjectId(ENUM_OBJECT_PARTY party);
    void DestoryObject(unsigned int id);
    void DestoryObject(IObject* object);

    // Party by party, ascending within each party.
    void GetAllObjects(std::vector<unsigned int>& ids) const;
    void GetAllObjects(ENUM_OBJECT_PARTY party, std::vector<unsigned int>& ids) const;

    void AddListener(EngineDataListener* listener) { m_Listeners.insert(listener); }
    void RemoveListener(EngineDataListener* listener) { m_Listeners.erase(listener); }
    void AddAllDataListener(EngineDataListener* listener);
    void RemoveAllDataListener(EngineDataListener* listener);

    void CreateObjectComplete(IObject* object, ENUM_OBJECT_PARTY party);
    void PreDestoryObject(IObject* object, ENUM_OBJECT_PARTY party);
    void DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY party);

    void SetUndoing();
    void UnsetUndoing();
    void SetRedoing();
    void UnsetRedoing();
    bool IsUndoing() const { return m_UndoingCount != 0; }
    bool IsRedoing() const { return m_RedoingCount != 0; }
    bool IsUnodingOrRedoing() const { return IsUndoing() || IsRedoing(); }

    void BuildSearchIndex(ENUM_OBJECT_PROPERTY prop);
    void DismissSearchIndex(ENUM_OBJECT_PROPERTY prop);
    void Search(ENUM_OBJECT_PROPERTY prop, const Vector4& value, std::vector<unsigned int>& ids) const;
    void Search(ENUM_OBJECT_PROPERTY prop, const Vector3& value, std::vector<unsigned int>& ids) const;
    void Search(ENUM_OBJECT_PROPERTY prop, const Vector2& value, std::vector<unsigned int>& ids) const;
    void Search(ENUM_OBJECT_PROPERTY prop, bool value, std::vector<unsigned int>& ids) const;
    void Search(ENUM_OBJECT_PROPERTY prop, const std::string& value, std::vector<unsigned int>& ids) const;
    void Search(ENUM_OBJECT_PROPERTY prop, unsigned int value, std::vector<unsigned int>& ids) const;
    void Search(ENUM_OBJECT_PROPERTY prop, int value, std::vector<unsigned int>& ids) const;
    void Search(ENUM_OBJECT_PROPERTY prop, float value, std::vector<unsigned int>& ids) const;

    unsigned int GetLastObjectId(ENUM_OBJECT_PARTY party) const { return m_LastIds[party % 3]; }

private:
    template <typename MAKE>
    IObject* StoreNewObject(unsigned int id, MAKE&& make);
    template <typename T>
    void SearchValue(ENUM_OBJECT_PROPERTY prop, const T& value, std::vector<unsigned int>& ids) const;
    void Clear();

    LinkedHandleTable<IObject> m_DefaultObjects{128, 3};
    std::unordered_set<unsigned int> m_DefaultClasses;
    LinkedHandleTable<IObject> m_PartyTables[3] = {{256, 3}, {256, 3}, {256, 3}};
    // The objects of the party tables again, by id: every object look-up takes
    // two loads here instead of the index arithmetic and three page steps.
    DirectIdTable<IObject, OBJECT_ID_CAPACITY> m_ObjectsById;
    ObjectIdBitSet m_PartyIds[3]; // the ids of each party's objects, ascending
    ObjectPropertyCollectionManager* m_Collections = nullptr;
    std::set<EngineDataListener*> m_Listeners;
    std::set<EngineDataListener*> m_AllDataListeners;
    int32_t m_UndoingCount = 0;
    int32_t m_RedoingCount = 0;
    unsigned int m_LastIds[3] = {0, OBJECT_PARTY_ID_GAP, 2 * OBJECT_PARTY_ID_GAP};
};

} // namespace ns_zarn
