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
    if (onlyNull || m_UndoingCount != 0 || m_RedoingCount != 0 || m_ProvenDepth != 0 || !IsOwning(prop))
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

std::vector<VeltaneObjectRuleController::Reference> VeltaneObjectRuleController::FindReferencesTo(unsigned int id) const
{
    std::vector<Reference> references;
    if (!m_Collections || !m_Objects || !m_Objects->IsObjectExisted(id))
        return references;
    // What goes with the object, walked down a list however deep ownership goes.
    std::vector<unsigned int> going{id};
    std::unordered_set<unsigned int> goes{id};
    std::vector<ENUM_OBJECT_PROPERTY> properties;
    for (size_t i = 0; i < going.size(); ++i) {
        IObject* object = m_Objects->GetIObject(going[i]);
        object->GetAllProperties(properties);
        for (ENUM_OBJECT_PROPERTY prop : properties) {
            if (!IsOwning(prop))
                continue;
            const VeltaneObjectProperty& value = (*object)[prop];
            const unsigned int count = value.IsArray() ? value.Size() : 1;
            for (unsigned int at = 0; at < count; ++at) {
                const unsigned int owned = (value.IsArray() ? value[at] : value).AsUint32();
                if (m_Objects->IsObjectExisted(owned) && goes.insert(owned).second)
                    going.push_back(owned);
            }
        }
    }
    std::vector<unsigned int> holders;
    for (unsigned int propertyId : m_Collections->GetObjectPropertyCollectionIds()) {
        const ObjectPropertyCollection* collection = m_Collections->GetPropertyCollection(propertyId);
        if (!collection)
            continue;
        holders.clear();
        for (unsigned int gone : going)
            collection->Search(gone, holders);
        for (unsigned int holder : holders)
            if (goes.count(holder) == 0)
                references.push_back({holder, static_cast<ENUM_OBJECT_PROPERTY>(propertyId)});
    }
    std::sort(references.begin(), references.end(), [](const Reference& a, const Reference& b) {
        return a.holder != b.holder ? a.holder < b.holder : a.prop < b.prop;
    });
    references.erase(std::unique(references.begin(), references.end()), references.end());
    return references;
}

void VeltaneObjectRuleController::Destroy(unsigned int id)
{
    if (id != NULL_OBJECT_ID && m_Objects && m_Objects->IsObjectExisted(id))
        m_Objects->DestoryObject(id);
}

void VeltaneObjectRuleController::Release(IObject* owner, ENUM_OBJECT_PROPERTY prop, unsigned int id)
{
    // The null id names no object; looking for its holders would visit every null
    // reference of the property.
    if (id == NULL_OBJECT_ID)
        return;
    const Released released{owner->GetId(), prop, id};
    if (m_HoldDepth > 0)
        m_Released.push_back(released);
    else
        DestroyUnlessHeld(released);
}

void VeltaneObjectRuleController::DestroyUnlessHeld(const Released& released)
{
    // A write that gives the property back what it held (a list written back with
    // one more, an element or a reference written with its own id) releases it
    // and holds it again: it stays owned.
    const ObjectPropertyCollection* collection =
        m_Collections ? m_Collections->GetPropertyCollection(released.prop) : nullptr;
    if (collection && m_Objects && m_Objects->IsObjectExisted(released.owner)) {
        m_Holders.clear();
        collection->Search(released.id, m_Holders);
        if (std::find(m_Holders.begin(), m_Holders.end(), released.owner) != m_Holders.end())
            return;
    }
    Destroy(released.id);
}

void VeltaneObjectRuleController::DestroyReleased()
{
    // A destruction may write and release again: those come in the next round.
    while (!m_Released.empty()) {
        std::vector<Released> released;
        released.swap(m_Released);
        for (const Released& one : released)
            DestroyUnlessHeld(one);
    }
}

void VeltaneObjectRuleController::ReleaseOldValue(IObject* owner, ENUM_OBJECT_PROPERTY prop,
                                                  const VeltaneObjectProperty* value)
{
    if (!owner || !value || !IsActive() || !IsOwning(prop))
        return;
    if (!value->IsArray()) {
        Release(owner, prop, value->AsUint32());
        return;
    }
    // The value is the property as it was; keep the ids before destroying, as
    // each destruction may change other values.
    std::vector<unsigned int> ids;
    for (unsigned int i = 0; i < value->Size(); ++i)
        ids.push_back((*value)[i].AsUint32());
    for (unsigned int id : ids)
        Release(owner, prop, id);
}

void VeltaneObjectRuleController::DeletePropertyComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                                         const VeltaneObjectProperty* property)
{
    ReleaseOldValue(object, prop, property);
}

void VeltaneObjectRuleController::ClearArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                                     const VeltaneObjectProperty* before)
{
    ReleaseOldValue(object, prop, before);
}

void VeltaneObjectRuleController::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int,
                                                unsigned int erased)
{
    if (object && IsActive() && IsOwning(prop))
        Release(object, prop, erased);
}

void VeltaneObjectRuleController::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                int erased)
{
    EraseComplete(object, prop, index, static_cast<unsigned int>(erased));
}

void VeltaneObjectRuleController::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                                       unsigned int oldValue, unsigned int)
{
    if (object && IsActive() && IsOwning(prop))
        Release(object, prop, oldValue);
}

void VeltaneObjectRuleController::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, int oldValue,
                                                       int newValue)
{
    ValueChangedComplete(object, prop, static_cast<unsigned int>(oldValue), static_cast<unsigned int>(newValue));
}

void VeltaneObjectRuleController::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int,
                                                            unsigned int oldValue, unsigned int)
{
    if (object && IsActive() && IsOwning(prop))
        Release(object, prop, oldValue);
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
    // Last to first onto the list, so that they go first to last, each with what it
    // owns before the next: the order nested calls would give.
    m_Doomed.insert(m_Doomed.end(), m_PendingIds.rbegin(), m_PendingIds.rend());
    m_PendingIds.clear();
    // The destructions below come back here: the outermost call runs them all.
    if (m_Cascading)
        return;
    m_Cascading = true;
    while (!m_Doomed.empty()) {
        const unsigned int id = m_Doomed.back();
        m_Doomed.pop_back();
        Destroy(id);
    }
    m_Cascading = false;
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
