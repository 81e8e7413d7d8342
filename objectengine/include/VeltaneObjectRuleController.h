// VeltaneObjectRuleController: keeps the ownership and reference rules of the object database.
#pragma once

#include "IObject.h"

#include <cstdint>
#include <vector>

namespace ns_zarn {

class ObjectPropertyCollectionManager;
class VeltaneObjectManager;

// Keeps the two referential rules of the object database. Ownership: the
// objects an owning object property refers to are destroyed with the reference
// (property deleted or cleared, element erased, value replaced) and with the
// owner itself, to any depth; no object owns itself or one of its owners. No
// dangling references: when an object is destroyed, every Object or AnyObject
// property referring to it is cleared. It stands still while the engine undoes or
// redoes: the history replays the recorded cascade itself.
class VeltaneObjectRuleController : public EngineDataListener {
public:
    // Holds back the destructions that released references ask for while a write
    // on an owning property runs: they come once the outermost such write has told
    // every listener, so that no object is freed while one of its own writes runs.
    class ReleaseHold {
    public:
        explicit ReleaseHold(VeltaneObjectRuleController* controller) : m_Controller(controller)
        {
            if (m_Controller)
                ++m_Controller->m_HoldDepth;
        }
        ~ReleaseHold()
        {
            if (m_Controller && --m_Controller->m_HoldDepth == 0)
                m_Controller->DestroyReleased();
        }
        ReleaseHold(const ReleaseHold&) = delete;
        ReleaseHold& operator=(const ReleaseHold&) = delete;

    private:
        VeltaneObjectRuleController* m_Controller;
    };

    VeltaneObjectRuleController() = default;
    VeltaneObjectRuleController(const VeltaneObjectRuleController&) = delete;
    VeltaneObjectRuleController& operator=(const VeltaneObjectRuleController&) = delete;
    virtual ~VeltaneObjectRuleController() = default;

    void SetCollectionManager(ObjectPropertyCollectionManager* collections) { m_Collections = collections; }
    void SetObjectManager(VeltaneObjectManager* objects) { m_Objects = objects; }

    // Whether prop owns the objects its values refer to.
    bool IsOwning(ENUM_OBJECT_PROPERTY prop) const;
    // The first of ids that prop of the object ownerId may not hold: ownerId itself
    // or one of its owners, at any depth. The null id when prop does not own what
    // it refers to, every id may be held, or the engine undoes or redoes.
    unsigned int FindOwnerAmong(unsigned int ownerId, ENUM_OBJECT_PROPERTY prop, const unsigned int* ids,
                                unsigned int count) const;

    void DeletePropertyComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                const VeltaneObjectProperty* property) override;
    void ClearArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const VeltaneObjectProperty* before) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, unsigned int erased) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, int erased) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int oldValue,
                              unsigned int newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, int oldValue, int newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                   unsigned int oldValue, unsigned int newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, int oldValue,
                                   int newValue) override;
    void PreDestoryObject(IObject* object, ENUM_OBJECT_PARTY party) override;
    void DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY party) override;

    using ObjectListener::ArrayValueChangedComplete;
    using ObjectListener::EraseComplete;
    using ObjectListener::ValueChangedComplete;

private:
    bool IsActive() const { return m_UndoingCount == 0 && m_RedoingCount == 0 && m_SuppressionCount == 0; }
    // Destroys an object by id; nothing for the null id or an id without object.
    void Destroy(unsigned int id);
    // Destroys an object whose owning reference went away, once no write holds
    // releases back.
    void Release(unsigned int id);
    void DestroyReleased();
    void ReleaseOldValue(ENUM_OBJECT_PROPERTY prop, const VeltaneObjectProperty* value);
    void CollectOwnedIds(IObject* object);
    void ClearReferences(unsigned int id);

    ObjectPropertyCollectionManager* m_Collections = nullptr;
    VeltaneObjectManager* m_Objects = nullptr;
    int32_t m_SuppressionCount = 0;
    int32_t m_HoldDepth = 0;
    std::vector<unsigned int> m_ReleasedIds; // held back, in the order released
    std::vector<unsigned int> m_PendingIds;
    std::vector<ENUM_OBJECT_PROPERTY> m_Properties; // the dying object's, reused to spare allocations
    // A holder list's storage kept between destructions; a nested destruction
    // finds it taken and makes its own.
    std::vector<unsigned int> m_SpareHolders;
};

} // namespace ns_zarn
