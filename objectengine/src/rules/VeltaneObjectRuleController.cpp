// VeltaneObjectRuleController: destroying owned objects and clearing references to destroyed ones.
#include "VeltaneObjectRuleController.h"

#include "ObjectPropertyCollection.h"
#include "ObjectPropertyCollectionManager.h"
#include "VeltaneObjectManager.h"

#include <algorithm>
#include <unordered_set>

namespace ns_zarn {

bool VeltaneObjectRuleController::IsOwning(ENUM_OBJECT_PROPERTY prop) const
{
    if (!m_Collections || !m_Collections->HasOwningCollections())
        return false;
    const ObjectPropertyCollection* collection = m_Collections->GetPropertyCollection(prop);
    return collection && collection->IsOwnObject();
}

unsigned int VeltaneObjectRuleController::FindOwnerAmong(unsigned int ownerId, ENUM_OBJECT_PROPERTY prop,
                                                         const unsigned int* ids, unsigned int count) const
{
    // A replay only brings back what was, and is never refused. The null id names
    // no object: clearing a reference (as every destruction does to its holders)
    // needs no walk.
    const bool onlyNull = std::all_of(ids, ids + count, [](unsigned int id) { return id == NULL_OBJECT_ID; });
    if (onlyNull || m_UndoingCount != 0 || m_RedoingCount != 0 || !IsOwning(prop))
        return NULL_OBJECT_ID;
    // The object and its owners at every depth, found upwards through the search
    // indexes of the owning collections.
    std::vector<unsigned int> owners{ownerId};
    std::unordered_set<unsigned int> found{ownerId};
    std::vector<unsigned int> holders;
    for (size_t i = 0; i < owners.size(); ++i) {
        for (unsigned int propertyId : m_Collections->GetObjectPropertyCollectionIds()) {
            const ObjectPropertyCollection* collection = m_Collections->GetPropertyCollection(propertyId);
            if (!collection || !collection->IsOwnObject())
                continue;
            holders.clear();
            collection->Search(owners[i], holders);
            for (unsigned int holder : holders)
                if (found.insert(holder).second)
                    owners.push_back(holder);
        }
    }
    for (unsigned int i = 0; i < count; ++i)
        if (found.count(ids[i]) != 0)
            return ids[i];
    return NULL_OBJECT_ID;
}

void VeltaneObjectRuleController::Destroy(unsigned int id)
{
    if (id != NULL_OBJECT_ID && m_Objects && m_Objects->IsObjectExisted(id))
        m_Objects->DestoryObject(id);
}

void VeltaneObjectRuleController::Release(unsigned int id)
{
    if (m_HoldDepth > 0)
        m_ReleasedIds.push_back(id);
    else
        Destroy(id);
}

void VeltaneObjectRuleController::DestroyReleased()
{
    // A destruction may write and release again: those come in the next round.
    while (!m_ReleasedIds.empty()) {
        std::vector<unsigned int> released;
        released.swap(m_ReleasedIds);
        for (unsigned int id : released)
            Destroy(id);
    }
}

void VeltaneObjectRuleController::ReleaseOldValue(ENUM_OBJECT_PROPERTY prop, const VeltaneObjectProperty* value)
{
    if (!value || !IsActive() || !IsOwning(prop))
        return;
    if (!value->IsArray()) {
        Release(value->AsUint32());
        return;
    }
    // The value is the property as it was; keep the ids before destroying, as
    // each destruction may change other values.
    std::vector<unsigned int> ids;
    for (unsigned int i = 0; i < value->Size(); ++i)
        ids.push_back((*value)[i].AsUint32());
    for (unsigned int id : ids)
        Release(id);
}

void VeltaneObjectRuleController::DeletePropertyComplete(IObject*, ENUM_OBJECT_PROPERTY prop,
                                                         const VeltaneObjectProperty* property)
{
    ReleaseOldValue(prop, property);
}

void VeltaneObjectRuleController::ClearArrayComplete(IObject*, ENUM_OBJECT_PROPERTY prop,
                                                     const VeltaneObjectProperty* before)
{
    ReleaseOldValue(prop, before);
}

void VeltaneObjectRuleController::EraseComplete(IObject*, ENUM_OBJECT_PROPERTY prop, unsigned int, unsigned int erased)
{
    if (IsActive() && IsOwning(prop))
        Release(erased);
}

void VeltaneObjectRuleController::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                int erased)
{
    EraseComplete(object, prop, index, static_cast<unsigned int>(erased));
}

void VeltaneObjectRuleController::ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY prop, unsigned int oldValue,
                                                       unsigned int)
{
    if (IsActive() && IsOwning(prop))
        Release(oldValue);
}

void VeltaneObjectRuleController::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, int oldValue,
                                                       int newValue)
{
    ValueChangedComplete(object, prop, static_cast<unsigned int>(oldValue), static_cast<unsigned int>(newValue));
}

void VeltaneObjectRuleController::ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY prop, unsigned int,
                                                            unsigned int oldValue, unsigned int)
{
    if (IsActive() && IsOwning(prop))
        Release(oldValue);
}

void VeltaneObjectRuleController::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                                            unsigned int index, int oldValue, int newValue)
{
    ArrayValueChangedComplete(object, prop, index, static_cast<unsigned int>(oldValue),
                              static_cast<unsigned int>(newValue));
}

void VeltaneObjectRuleController::PreDestoryObject(IObject* object, ENUM_OBJECT_PARTY)
{
    if (m_UndoingCount != 0 || m_RedoingCount != 0 || !object)
        return;
    CollectOwnedIds(object);
    ClearReferences(object->GetId());
}

void VeltaneObjectRuleController::DestoryObjectComplete(unsigned int, ENUM_OBJECT_PARTY)
{
    if (m_UndoingCount != 0 || m_RedoingCount != 0)
        return;
    // Nested destructions reuse the pending list.
    const std::vector<unsigned int> owned = m_PendingIds;
    m_PendingIds.clear();
    for (unsigned int id : owned)
        Destroy(id);
}

void VeltaneObjectRuleController::CollectOwnedIds(IObject* object)
{
    m_PendingIds.clear();
    if (!m_Collections || !m_Collections->HasOwningCollections())
        return;
    object->GetAllProperties(m_Properties);
    for (ENUM_OBJECT_PROPERTY prop : m_Properties) {
        if (!IsOwning(prop))
            continue;
        const VeltaneObjectProperty& value = (*object)[prop];
        if (!value.IsArray()) {
            if (!value.IsNull())
                m_PendingIds.push_back(value.AsUint32());
            continue;
        }
        for (unsigned int i = 0; i < value.Size(); ++i)
            if (!value[i].IsNull())
                m_PendingIds.push_back(value[i].AsUint32());
    }
}

void VeltaneObjectRuleController::ClearReferences(unsigned int id)
{
    if (!m_Collections || !m_Objects)
        return;
    // Only object collections hold references. By index: the changes below may
    // make new collections, which are then searched as well.
    const std::vector<unsigned int>& propertyIds = m_Collections->GetObjectPropertyCollectionIds();
    std::vector<unsigned int> holders;
    holders.swap(m_SpareHolders);
    for (size_t i = 0; i < propertyIds.size(); ++i) {
        const unsigned int propertyId = propertyIds[i];
        const ObjectPropertyCollection* collection = m_Collections->GetPropertyCollection(propertyId);
        if (!collection)
            continue;
        holders.clear();
        collection->Search(id, holders);
        if (holders.empty())
            continue;
        const bool owning = collection->IsOwnObject();
        if (owning)
            ++m_SuppressionCount;
        const auto prop = static_cast<ENUM_OBJECT_PROPERTY>(propertyId);
        for (unsigned int holderId : holders) {
            IObject* holder = m_Objects->GetIObject(holderId);
            if (!holder)
                continue;
            if (!(*holder)[prop].IsArray()) {
                holder->SetProperty(prop, NULL_OBJECT_ID);
                continue;
            }
            for (IObject::iterator it = (*holder)[prop].Begin(); it != (*holder)[prop].End();) {
                if (it->AsUint32() == id)
                    it = holder->Erase(prop, it);
                else
                    ++it;
            }
        }
        if (owning)
            --m_SuppressionCount;
    }
    holders.clear();
    m_SpareHolders.swap(holders);
}

} // namespace ns_zarn
