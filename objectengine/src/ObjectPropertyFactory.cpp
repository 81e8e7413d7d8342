#include "ObjectPropertyFactory.h"

#include "PropertyClassDispatch.h"

#include <type_traits>

namespace ns_zarn {

ObjectPropertyFactory::~ObjectPropertyFactory()
{
    for (VeltaneObjectProperty* property : m_LiveProperties)
        delete property;
    m_LiveProperties.clear();
    for (unsigned int id : m_IdsWithDefault)
        delete m_Defaults.Get(id);
    m_IdsWithDefault.clear();
    for (unsigned int id : m_IdsWithMetaData)
        delete m_MetaData.Get(id);
    m_IdsWithMetaData.clear();
}

void ObjectPropertyFactory::InsertProperyMetaData(unsigned int id, const PROPERTY_META_DATA& meta)
{
    if (id >= CAPACITY || m_MetaData.Get(id))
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
    return meta ? meta->type : static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(0);
}

VeltaneObjectProperty* ObjectPropertyFactory::CreateDefaultProperty(unsigned int id, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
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

VeltaneObjectProperty* ObjectPropertyFactory::CreateProperty(unsigned int id, bool fromDefault)
{
    if (!HaveProperty(id))
        return nullptr;
    if (fromDefault) {
        const VeltaneObjectProperty* source = m_Defaults.Get(id);
        return source ? CreateProperty(source) : nullptr;
    }
    return EnterLive(CreateProperty(GetPropertyType(id)));
}

VeltaneObjectProperty* ObjectPropertyFactory::CreateProperty(const VeltaneObjectProperty* source)
{
    if (!source)
        return nullptr;
    VeltaneObjectProperty* copy = VisitPropertyClass(source->GetPropertyType(), [source](auto tag) -> VeltaneObjectProperty* {
        using Class = typename decltype(tag)::type;
        if constexpr (std::is_void_v<Class>) {
            return nullptr;
        } else {
            // The placeholder shares the AnyObject code but is no AnyObject value.
            const auto* typed = dynamic_cast<const Class*>(source);
            return typed ? new Class(*typed) : nullptr;
        }
    });
    return EnterLive(copy);
}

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

void ObjectPropertyFactory::DestoryProperty(VeltaneObjectProperty* property)
{
    if (LeaveLive(property))
        delete property;
}

bool ObjectPropertyFactory::IsLiveProperty(const VeltaneObjectProperty* property) const
{
    return m_LiveProperties.count(const_cast<VeltaneObjectProperty*>(property)) != 0;
}

VeltaneObjectProperty* ObjectPropertyFactory::EnterLive(VeltaneObjectProperty* property)
{
    if (property)
        m_LiveProperties.insert(property);
    return property;
}

bool ObjectPropertyFactory::LeaveLive(VeltaneObjectProperty* property)
{
    return property && m_LiveProperties.erase(property) != 0;
}

} // namespace ns_zarn
