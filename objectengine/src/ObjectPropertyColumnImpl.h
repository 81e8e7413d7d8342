// The templates the property columns share for their typed operations.
#pragma once

#include "ObjectPropertyCollection.h"
#include "ObjectPropertyHashMap.h"
#include "PropertyValueAccess.h"

namespace ns_zarn {

// Applies to scalars only; an array or a missing value is left untouched. The old key must be
// removed before SetProperty, because afterwards only the new value can be read.
template <typename T>
void ObjectPropertyColumn::SetValue(unsigned int objectId, const T& value)
{
    VeltaneObjectProperty* held = GetProperty(objectId);
    if (!held || held->IsArray())
        return;
    IndexValue(objectId, *held, false);
    held->SetProperty(value);
    IndexValue(objectId, *held, true);
}

// Compares the ids as uint32 and skips SetValue when they are equal, which avoids removing and
// re-adding the same key.
template <typename T>
void ObjectPropertyColumn::SetId(unsigned int objectId, T id)
{
    const VeltaneObjectProperty* held = GetProperty(objectId);
    if (held && held->AsUint32() != static_cast<unsigned int>(id))
        SetValue(objectId, id);
}

template <typename T>
void ObjectPropertyColumn::SetElement(unsigned int objectId, unsigned int index, const T& value)
{
    VeltaneObjectProperty* array = FindArray(objectId);
    if (!array || index >= array->Size())
        return;
    // element refers into the array, so the second IndexElement reads the value just written, not
    // the old one.
    const VeltaneObjectProperty& element = (*array)[index];
    IndexElement(objectId, element, false);
    array->SetArrayProperty(index, value);
    IndexElement(objectId, element, true);
}

// Writes the element only if it is in range and differs as uint32, the same check SetId makes for
// scalars.
template <typename T>
void ObjectPropertyColumn::SetElementId(unsigned int objectId, unsigned int index, T id)
{
    const VeltaneObjectProperty* array = FindArray(objectId);
    if (array && index < array->Size() && (*array)[index].AsUint32() != static_cast<unsigned int>(id))
        SetElement(objectId, index, id);
}

// A null values pointer, a count of 0, or an index past Size does nothing. As in Insert, the
// number of elements indexed is the growth in size.
template <typename T>
void ObjectPropertyColumn::InsertValues(unsigned int objectId, unsigned int index, const T* values, unsigned int count)
{
    VeltaneObjectProperty* array = FindArray(objectId);
    if (!array || index > array->Size() || !values || count == 0)
        return;
    const unsigned int before = array->Size();
    array->Insert(array->IndexToIterator(index), values, count);
    IndexElements(objectId, *array, index, array->Size() - before);
}

// Appends matches to ids and never clears it. With an index, the result is whatever the index
// returns. Without one, every object is scanned, elements of another type are skipped, and the
// break adds each object at most once, even when several of its elements match.
template <typename T>
void ObjectPropertyColumn::SearchValues(const T& value, std::vector<unsigned int>& ids) const
{
    if (m_Index) {
        m_Index->SearchProperty(value, ids);
        return;
    }
    for (unsigned int objectId : m_ObjectIds) {
        const VeltaneObjectProperty* held = m_Values.Get(objectId);
        if (!held)
            continue;
        const unsigned int count = held->IsArray() ? held->Size() : 1;
        for (unsigned int i = 0; i < count; ++i) {
            const VeltaneObjectProperty& element = held->IsArray() ? (*held)[i] : *held;
            if (HoldsValueOfType<T>(element) && ReadPropertyValue<T>(element) == value) {
                ids.push_back(objectId);
                break;
            }
        }
    }
}

} // namespace ns_zarn
