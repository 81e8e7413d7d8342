// FormerValueForms: the text a document gave real-valued properties before the mirror rewrote them.
#include "FormerValueForms.h"

#include "ObjectEngineTypes.h"

namespace ns_zarn {

namespace {

// Packs the object id into the high 32 bits and the property id into the low 32, so each pair gets
// its own key; for example id 3 and property 7 give 0x0000000300000007.
uint64_t FormerFormKey(unsigned int id, unsigned int prop)
{
    return (static_cast<uint64_t>(id) << 32) | prop;
}

// A property with no value and one holding [] both read as an empty array, so either form can
// stand for the other.
bool IsEmptyArrayForm(const Json::Value& value)
{
    return value.isNull() || (value.isArray() && value.empty());
}

// Whether both read as the same floats: numbers equal as floats, arrays element by
// element; null and [] are both an empty array.
bool ReadAsSameFloats(const Json::Value& a, const Json::Value& b)
{
    if (IsEmptyArrayForm(a) && IsEmptyArrayForm(b))
        return true;
    // Numbers are compared after rounding each to float, so 60 and 60.0 match, and so do two
    // doubles that differ only past float precision.
    if (a.isNumeric() && b.isNumeric())
        return static_cast<float>(a.asDouble()) == static_cast<float>(b.asDouble());
    // Past this point only two arrays of equal length can match; a number never matches an array,
    // and elements are compared one by one, recursing into nested arrays.
    if (!a.isArray() || !b.isArray() || a.size() != b.size())
        return false;
    for (Json::ArrayIndex i = 0; i < a.size(); ++i)
        if (!ReadAsSameFloats(a[i], b[i]))
            return false;
    return true;
}

} // namespace

bool FormerValueForms::Holds(unsigned int type)
{
    // Only the low eight bits of the code choose the case, so any bits above them are ignored.
    switch (type & 0xFF) {
    case PROPERTY_TYPE_REAL:
    case PROPERTY_TYPE_REAL_ARRAY:
    case PROPERTY_TYPE_VECTOR2:
    case PROPERTY_TYPE_VECTOR2_ARRAY:
    case PROPERTY_TYPE_VECTOR3:
    case PROPERTY_TYPE_VECTOR3_ARRAY:
    case PROPERTY_TYPE_VECTOR4:
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        return true;
    default:
        return false;
    }
}

void FormerValueForms::Keep(unsigned int id, unsigned int prop, const Json::Value& value)
{
    // try_emplace leaves an existing entry untouched, so the first form kept for an object and
    // property wins over any later one; a null value is not kept at all.
    if (!value.isNull())
        m_Forms.try_emplace(FormerFormKey(id, prop), value);
}

void FormerValueForms::Keep(unsigned int id, unsigned int prop, Json::Value&& value)
{
    if (!value.isNull())
        m_Forms.try_emplace(FormerFormKey(id, prop), std::move(value));
}

void FormerValueForms::Restore(unsigned int id, unsigned int prop, Json::Value& value) const
{
    // Skips the hashing and lookup when nothing has ever been kept.
    if (m_Forms.empty())
        return;
    const auto kept = m_Forms.find(FormerFormKey(id, prop));
    // The kept form replaces value only when both read as the same floats; a value that really
    // changed keeps its new text.
    if (kept != m_Forms.end() && ReadAsSameFloats(kept->second, value))
        value = kept->second;
}

} // namespace ns_zarn
