// ObjectPropertyFactory: the property metadata, and making, copying and destroying values.
#include "ObjectPropertyFactory.h"

#include "ObjectEngineLog.h"
#include "PropertyClassDispatch.h"
#include "VeltaneLogSystem.h"

#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace ns_zarn {

// Runs the destructor of every value still live in the pool; the pool keeps the memory. Defaults
// and metadata were made with new, so the id sets are walked to delete them.
ObjectPropertyFactory::~ObjectPropertyFactory()
{
    m_LiveProperties.ForEachLive(
        [](void* slot) { static_cast<VeltaneObjectProperty*>(slot)->~VeltaneObjectProperty(); });
    for (unsigned int id : m_IdsWithDefault)
        delete m_Defaults.Get(id);
    m_IdsWithDefault.clear();
    for (unsigned int id : m_IdsWithMetaData)
        delete m_MetaData.Get(id);
    m_IdsWithMetaData.clear();
}

// Ids at or beyond CAPACITY are logged and refused. The first registration of an id wins, and
// later ones are ignored. The metadata is stored as a heap copy, which is freed again if InsertAt
// fails.
void ObjectPropertyFactory::InsertProperyMetaData(unsigned int id, const PROPERTY_META_DATA& meta)
{
    if (id >= CAPACITY) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Property id %u is beyond the property id capacity %u and is refused",
                          id, CAPACITY);
        return;
    }
    if (m_MetaData.Get(id))
        return;
    auto* stored = new PROPERTY_META_DATA(meta);
    if (!m_MetaData.InsertAt(id, stored)) {
        delete stored;
        return;
    }
    m_IdsWithMetaData.insert(id);
}

void ObjectPropertyFactory::RemovePropertyMetaData(unsigned int id)
{
    if (id >= CAPACITY)
        return;
    // Remove returns null for an id that has no metadata, and deleting null does nothing.
    delete m_MetaData.Remove(id);
    m_IdsWithMetaData.erase(id);
}

bool ObjectPropertyFactory::HaveProperty(unsigned int id) const
{
    return id < CAPACITY && m_MetaData.Get(id) != nullptr;
}

ENUM_VELTANE_OBJECT_PROPERTY_TYPE ObjectPropertyFactory::GetPropertyType(unsigned int id) const
{
    const PROPERTY_META_DATA* meta = id < CAPACITY ? m_MetaData.Get(id) : nullptr;
    // An unregistered id reads as type code 0.
    return meta ? meta->type : static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(0);
}

// Each id has at most one default. The default is made with plain new, outside the pool, so it
// must be freed with delete and never with DestoryProperty.
VeltaneObjectProperty* ObjectPropertyFactory::CreateDefaultProperty(unsigned int id,
                                                                    ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    if (id >= CAPACITY || m_Defaults.Get(id))
        return nullptr;
    VeltaneObjectProperty* property = CreateProperty(type);
    if (!property)
        return nullptr;
    if (!m_Defaults.InsertAt(id, property)) {
        delete property;
        return nullptr;
    }
    m_IdsWithDefault.insert(id);
    return property;
}

// The pointer argument is ignored; the default is found and deleted by id alone.
void ObjectPropertyFactory::DestoryDefaultProperty(unsigned int id, VeltaneObjectProperty*)
{
    if (id >= CAPACITY)
        return;
    delete m_Defaults.Remove(id);
    m_IdsWithDefault.erase(id);
}

bool ObjectPropertyFactory::HaveDefaultProperty(unsigned int id) const
{
    return id < CAPACITY && m_Defaults.Get(id) != nullptr;
}

// Defined before the generic lambdas below that call it: clang leaves the
// instances those lambdas ask for undefined when the definition comes after them.
template <typename CLASS, typename... ARGS>
VeltaneObjectProperty* ObjectPropertyFactory::MakeLive(ARGS&&... args)
{
    // A value must fit one pool slot in both size and alignment, or the build fails.
    static_assert(sizeof(CLASS) <= ObjectPropertyPool::SLOT_SIZE && alignof(CLASS) <= ObjectPropertyPool::SLOT_ALIGN,
                  "every value class fits a pool slot");
    // The pool knows a value by its slot address: the value must start there.
    void* slot = m_LiveProperties.Allocate();
    // Builds the value in place in the slot. Returns null when the pool has no slot to give.
    return slot ? static_cast<VeltaneObjectProperty*>(new (slot) CLASS(std::forward<ARGS>(args)...)) : nullptr;
}

// Both paths need registered metadata. fromDefault copies the id's default into the pool and
// returns null when the id has no default; otherwise a fresh pool value of the registered type is
// made.
VeltaneObjectProperty* ObjectPropertyFactory::CreateProperty(unsigned int id, bool fromDefault)
{
    if (!HaveProperty(id))
        return nullptr;
    if (fromDefault) {
        const VeltaneObjectProperty* source = m_Defaults.Get(id);
        return source ? CreateProperty(source) : nullptr;
    }
    return CreateLiveProperty(GetPropertyType(id));
}

// Copies source into a new pool value of the same class, or returns null for a null source, an
// unknown type code, or a source whose dynamic class differs from its type code's class.
VeltaneObjectProperty* ObjectPropertyFactory::CreateProperty(const VeltaneObjectProperty* source)
{
    if (!source)
        return nullptr;
    return VisitPropertyClass(source->GetPropertyType(), [this, source](auto tag) -> VeltaneObjectProperty* {
        using Class = typename decltype(tag)::type;
        if constexpr (std::is_void_v<Class>) {
            return nullptr;
        } else {
            // The placeholder shares the AnyObject code but is no AnyObject value.
            if (typeid(*source) != typeid(Class))
                return nullptr;
            return MakeLive<Class>(static_cast<const Class&>(*source));
        }
    });
}

// Builds a default-constructed value in the pool; null for a type code with no value class.
VeltaneObjectProperty* ObjectPropertyFactory::CreateLiveProperty(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    return VisitPropertyClass(type, [this](auto tag) -> VeltaneObjectProperty* {
        using Class = typename decltype(tag)::type;
        if constexpr (std::is_void_v<Class>)
            return nullptr;
        else
            return MakeLive<Class>();
    });
}

// Unlike CreateLiveProperty, this builds on the heap. CreateDefaultProperty relies on that, since
// it frees with delete.
VeltaneObjectProperty* ObjectPropertyFactory::CreateProperty(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    return VisitPropertyClass(type, [](auto tag) -> VeltaneObjectProperty* {
        using Class = typename decltype(tag)::type;
        if constexpr (std::is_void_v<Class>)
            return nullptr;
        else
            return new Class();
    });
}

// Runs the destructor and returns the slot to the pool; only for values from MakeLive.
void ObjectPropertyFactory::DestoryProperty(VeltaneObjectProperty* property)
{
    m_LiveProperties.Release(property,
                             [](void* slot) { static_cast<VeltaneObjectProperty*>(slot)->~VeltaneObjectProperty(); });
}

bool ObjectPropertyFactory::IsLiveProperty(const VeltaneObjectProperty* property) const
{
    return m_LiveProperties.IsLive(property);
}

} // namespace ns_zarn
