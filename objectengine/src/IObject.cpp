// IObject: listener registration, undo and redo marks, the party of an object, and the null object.
#include "IObject.h"

#include <algorithm>

namespace ns_zarn {

ENUM_OBJECT_PARTY IObject::GetParty() const
{
    return (GetId() / 100000u) % 2 == 1 ? OBJECT_PARTY_GAME : OBJECT_PARTY_WORLD_EDITOR;
}

void IObject::RemoveListener(ObjectListener* listener)
{
    auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end())
        m_Listeners.erase(found);
}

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

void IObject::EraseComplete(ENUM_OBJECT_PROPERTY prop, unsigned int index, const VeltaneObjectProperty& erased)
{
    auto report = [&](const auto& value) {
        NotifyListeners([&](ObjectListener* listener) { listener->EraseComplete(this, prop, index, value); });
    };
    switch (erased.GetPropertyType()) {
    case PROPERTY_TYPE_UINT:
    case PROPERTY_TYPE_OBJECT:
    case PROPERTY_TYPE_ANY_OBJECT:
        report(erased.AsUint32());
        break;
    case PROPERTY_TYPE_INT:
        report(erased.AsInt32());
        break;
    case PROPERTY_TYPE_REAL:
        report(erased.AsReal());
        break;
    case PROPERTY_TYPE_STRING:
        report(erased.AsString());
        break;
    case PROPERTY_TYPE_BOOL:
        report(erased.AsBool());
        break;
    case PROPERTY_TYPE_VECTOR2:
        report(erased.AsVector2());
        break;
    case PROPERTY_TYPE_VECTOR3:
        report(erased.AsVector3());
        break;
    case PROPERTY_TYPE_VECTOR4:
        report(erased.AsVector4());
        break;
    default:
        break;
    }
}

VeltaneNullObject& VeltaneNullObject::Instance()
{
    static VeltaneNullObject nullObject;
    return nullObject;
}

} // namespace ns_zarn
