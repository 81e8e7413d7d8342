// The property values every class shares, the text and object-reference values, and the empty value.
#include "ArrayObjectProperties.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"
#include "VeltaneStringHashMap.h"

namespace ns_zarn {

namespace {

// The value of no type, for element and property reads that find nothing.
class VeltaneEmptyProperty : public VeltaneObjectProperty {
public:
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType() const override
    {
        // The empty value reports type code 0 as its type.
        return static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(0);
    }
};

VeltaneStringHashMap* EngineStringTable()
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    // Without an engine there is no table, and string properties built then hold no table, so
    // their reference calls do nothing.
    return engine ? engine->GetStringHashMap() : nullptr;
}

} // namespace

const VeltaneObjectProperty& VeltaneObjectProperty::EmptyValue()
{
    // One shared empty value is built on the first call and returned by every empty read.
    static const VeltaneEmptyProperty empty;
    return empty;
}

const VeltaneObjectProperty& VeltaneObjectProperty::operator[](unsigned int) const
{
    // Indexing a value that is not an array yields the empty value instead of failing.
    return EmptyValue();
}

IObject& VeltaneObjectProperty::AsObject() const
{
    IObject* object = AsObjectPtr();
    // A reference that resolves to nothing returns the null-object instance, so callers always get
    // an object to use.
    return object ? *object : VeltaneNullObject::Instance();
}

const VeltaneObjectProperty& ObjectArrayPropertyConstIterator::operator*() const
{
    // An iterator with no property yields the empty value.
    return m_Property ? (*m_Property)[m_Index] : VeltaneObjectProperty::EmptyValue();
}

template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
IObject* VeltaneObjectReferenceProperty<CODE>::AsObjectPtr() const
{
    // The object is looked up by its stored id at each call, so a destroyed object gives nullptr
    // instead of a dangling pointer.
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    VeltaneObjectManager* manager = engine ? engine->GetObjectManager() : nullptr;
    return manager ? manager->GetIObject(this->m_Value) : nullptr;
}

// These explicit instantiations compile AsObjectPtr for both reference types in this file.
template class VeltaneObjectReferenceProperty<PROPERTY_TYPE_OBJECT>;
template class VeltaneObjectReferenceProperty<PROPERTY_TYPE_ANY_OBJECT>;

StringObjectProperty::StringObjectProperty() : StringObjectProperty(0u) {}

StringObjectProperty::StringObjectProperty(unsigned int id) : m_Id(id), m_Table(EngineStringTable())
{
    if (m_Table)
        m_Table->AddReference(m_Id);
}

// A text that is already interned returns its existing id with one more reference.
StringObjectProperty::StringObjectProperty(const std::string& text) : m_Table(EngineStringTable())
{
    if (m_Table)
        m_Id = m_Table->AddString(text);
}

// A copy takes its own reference on the same string id.
StringObjectProperty::StringObjectProperty(const StringObjectProperty& other)
    : VeltaneObjectProperty(other), m_Id(other.m_Id), m_Table(other.m_Table)
{
    if (m_Table)
        m_Table->AddReference(m_Id);
}

StringObjectProperty::StringObjectProperty(StringObjectProperty&& other) noexcept
    : VeltaneObjectProperty(other), m_Id(other.m_Id), m_Table(other.m_Table)
{
    // The moved-from property loses its table, so its destructor releases nothing and the
    // reference passes to this object.
    other.m_Table = nullptr;
}

StringObjectProperty& StringObjectProperty::operator=(const StringObjectProperty& other)
{
    if (this != &other) {
        // The other's reference is added before this one is released, so that when both hold the
        // same id its count cannot reach zero and the entry is not removed in between.
        if (other.m_Table)
            other.m_Table->AddReference(other.m_Id);
        Release();
        m_Id = other.m_Id;
        m_Table = other.m_Table;
    }
    return *this;
}

StringObjectProperty& StringObjectProperty::operator=(StringObjectProperty&& other) noexcept
{
    if (this != &other) {
        Release();
        m_Id = other.m_Id;
        m_Table = other.m_Table;
        other.m_Table = nullptr;
    }
    return *this;
}

StringObjectProperty::~StringObjectProperty()
{
    Release();
}

void StringObjectProperty::Release()
{
    // Each property holds one reference; releasing the last one removes the text from the table.
    if (m_Table)
        m_Table->ReleaseReference(m_Id);
}

std::string& StringObjectProperty::AsString(std::string& out) const
{
    // Without a table the output string is left unchanged.
    if (m_Table)
        out = m_Table->GetString(m_Id).text;
    return out;
}

std::string StringObjectProperty::AsString() const
{
    std::string text;
    return AsString(text);
}

void StringObjectProperty::SetProperty(const std::string& text)
{
    // ReplaceString drops this property's reference on the old text and returns an id that holds a
    // reference to the new text.
    if (m_Table)
        m_Id = m_Table->ReplaceString(m_Id, text);
}

void StringObjectProperty::SetProperty(unsigned int id)
{
    // Returning on the same id avoids releasing the only reference, which would remove the entry
    // before it could be added back.
    if (id == m_Id || !m_Table)
        return;
    m_Table->ReleaseReference(m_Id);
    m_Id = id;
    m_Table->AddReference(m_Id);
}

std::ostream& operator<<(std::ostream& stream, const VeltaneObjectProperty& property)
{
    // The type checks run in this order and only the first match is printed.
    if (property.IsBool()) {
        stream << property.AsBool();
    } else if (property.IsInt32()) {
        stream << property.AsInt32();
    } else if (property.IsReal()) {
        stream << property.AsReal();
    } else if (property.IsString()) {
        stream << property.AsString();
    } else if (property.IsUint32()) {
        stream << property.AsUint32();
    } else if (property.IsVector2()) {
        const Vector2 v = property.AsVector2();
        stream << "Vector2(" << v.x << ", " << v.y << ")";
    } else if (property.IsVector3()) {
        const Vector3 v = property.AsVector3();
        stream << "Vector3(" << v.x << ", " << v.y << ", " << v.z << ")";
    } else if (property.IsVector4()) {
        const Vector4 v = property.AsVector4();
        stream << "Vector4(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
    } else if (property.IsObject()) {
        // An object reference is printed as its id.
        stream << property.AsUint32();
    } else if (property.IsArray()) {
        // Every element of an array is followed by a comma, including the last one.
        for (auto it = property.Begin(); it != property.End(); ++it)
            stream << *it << ",";
    }
    return stream;
}

} // namespace ns_zarn
