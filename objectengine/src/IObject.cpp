// IObject: whole-object reads, listeners, undo and redo marks, the party of an object, and the null object.
#include "IObject.h"

#include "PropertyValueAccess.h"
#include "VisitPropertyType.h"

#include <algorithm>

namespace ns_zarn {

// The party is read from the id alone, from which block of one hundred thousand ids it falls in:
// an odd block means the game, an even one the world editor. For example, id 123456 gives 123456 /
// 100000 = 1, which is odd, so the game. Id 234567 gives 2 and id 99999 gives 0, so both are the
// world editor.
ENUM_OBJECT_PARTY IObject::GetParty() const
{
    return (GetId() / 100000u) % 2 == 1 ? OBJECT_PARTY_GAME : OBJECT_PARTY_WORLD_EDITOR;
}

// values is emptied first. It then gets one entry per property in the order GetAllProperties gives
// them, and each entry pairs the property with the address of what operator[] yields for it on
// this object.
void IObject::GetAllPropertyValues(std::vector<ObjectPropertyValue>& values) const
{
    std::vector<ENUM_OBJECT_PROPERTY> properties;
    GetAllProperties(properties);
    values.clear();
    values.reserve(properties.size());
    for (ENUM_OBJECT_PROPERTY property : properties)
        values.push_back({property, &(*this)[property]});
}

// Only the first match is taken out. A listener that is not registered leaves the list as it is.
void IObject::RemoveListener(ObjectListener* listener)
{
    auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end())
        m_Listeners.erase(found);
}

// Each listener's undoing count goes up by one and UnsetUndoing lowers it again, so nested marks
// stack. The rule controller stands still while any of its undo, redo or suppression counts is
// above zero.
void IObject::SetUndoing()
{
    NotifyListeners([](ObjectListener* listener) { listener->RaiseUndoingCount(); });
}

void IObject::SetRedoing()
{
    NotifyListeners([](ObjectListener* listener) { listener->RaiseRedoingCount(); });
}

void IObject::UnsetUndoing()
{
    NotifyListeners([](ObjectListener* listener) { listener->LowerUndoingCount(); });
}

void IObject::UnsetRedoing()
{
    NotifyListeners([](ObjectListener* listener) { listener->LowerRedoingCount(); });
}

// Only a single-typed erased value is announced. An erased value whose type is an array type, or
// whose code names no type, reaches no listener. The value is read as the engine type of its code
// (unsigned int for ids), which picks the listener overload.
void IObject::EraseComplete(ENUM_OBJECT_PROPERTY prop, unsigned int index, const VeltaneObjectProperty& erased)
{
    VisitPropertyType(erased.GetPropertyType(), [&](auto tag) {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>) {
            if constexpr (!Type::IS_ARRAY) {
                const auto value = ReadPropertyValue<typename Type::ValueType>(erased);
                NotifyListeners([&](ObjectListener* listener) { listener->EraseComplete(this, prop, index, value); });
            }
        }
    });
}

// Made on the first call and shared by every later caller.
VeltaneNullObject& VeltaneNullObject::Instance()
{
    static VeltaneNullObject nullObject;
    return nullObject;
}

} // namespace ns_zarn
