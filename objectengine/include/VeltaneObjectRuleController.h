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
// (property deleted or cleared, element erased, value replaced) unless the write
// leaves them in the property (a list written back, an element or a reference
// written with its own id), and with the owner itself, to any depth, however
// deep ownership goes; no object owns itself or one of its owners. No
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

    // Spares the walk up the owners while a builder fills objects from documents
    // whose owning references it has proved free of circles as a whole
    // (DocumentOwnership): walked record by record, a chain of records would be
    // walked again for each of its links.
    class ProvenOwnership {
    public:
        explicit ProvenOwnership(VeltaneObjectRuleController* controller) : m_Controller(controller)
        {
            if (m_Controller)
                ++m_Controller->m_ProvenDepth;
        }
        ~ProvenOwnership()
        {
            if (m_Controller)
                --m_Controller->m_ProvenDepth;
        }
        ProvenOwnership(const ProvenOwnership&) = delete;
        ProvenOwnership& operator=(const ProvenOwnership&) = delete;

    private:
        VeltaneObjectRuleController* m_Controller;
    };

    // A reference one object holds through one of its properties.
    struct Reference {
        unsigned int holder;
        ENUM_OBJECT_PROPERTY prop;
        bool operator==(const Reference& other) const { return holder == other.holder && prop == other.prop; }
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
    // it refers to, every id may be held, the engine undoes or redoes, or a builder
    // fills proven documents.
    unsigned int FindOwnerAmong(unsigned int ownerId, ENUM_OBJECT_PROPERTY prop, const unsigned int* ids,
                                unsigned int count) const;

    // The references that destroying the object would clear: those that objects
    // outside it and what it owns (at any depth) hold to it or to one it owns, through
    // any Object or AnyObject property. One per holder and property, ordered by holder
    // and then property; none for an id that names no object.
    std::vector<Reference> FindReferencesTo(unsigned int id) const;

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
    // An owning reference a write took away: the object that held it, through
    // which property, and the id it held.
    struct Released {
        unsigned int owner;
        ENUM_OBJECT_PROPERTY prop;
        unsigned int id;
    };

    // Destroys an object by id; nothing for the null id or an id without object.
    void Destroy(unsigned int id);
    // Destroys an object whose owning reference went away, once no write holds
    // releases back and unless the property holds it again.
    void Release(IObject* owner, ENUM_OBJECT_PROPERTY prop, unsigned int id);
    void DestroyUnlessHeld(const Released& released);
    void DestroyReleased();
    void ReleaseOldValue(IObject* owner, ENUM_OBJECT_PROPERTY prop, const VeltaneObjectProperty* value);
    void CollectOwnedIds(IObject* object);
    void ClearReferences(unsigned int id);

    ObjectPropertyCollectionManager* m_Collections = nullptr;
    VeltaneObjectManager* m_Objects = nullptr;
    int32_t m_SuppressionCount = 0;
    int32_t m_HoldDepth = 0;
    int32_t m_ProvenDepth = 0;
    std::vector<Released> m_Released; // held back, in the order released
    // The holders of a released id, kept between releases to spare allocations; only
    // read before the destruction a release may start.
    std::vector<unsigned int> m_Holders;
    std::vector<unsigned int> m_PendingIds;
    // The owned objects still to destroy in the running cascade, the next one last:
    // a cascade runs down a list, not down the stack, however deep ownership goes.
    std::vector<unsigned int> m_Doomed;
    bool m_Cascading = false;
    std::vector<ENUM_OBJECT_PROPERTY> m_Properties; // the dying object's, reused to spare allocations
    // A holder list's storage kept between destructions; a nested destruction
    // finds it taken and makes its own.
    std::vector<unsigned int> m_SpareHolders;
};

} // namespace ns_zarn
