// Resource: its listeners and the notifications it sends them.
#include "Resource.h"

namespace ns_zarn {

// Empties the listener list so no listener is still registered once the resource is gone.
Resource::~Resource()
{
    ClearListeners();
}

void Resource::ClearListeners()
{
    m_Listeners.Clear();
}

void Resource::AddListener(Listener* listener)
{
    m_Listeners.Add(listener);
}

void Resource::RemoveListener(Listener* listener)
{
    m_Listeners.Remove(listener);
}

void Resource::AddEntityComplete()
{
    // Each ...Complete method gives m_Listeners.Notify a callable that calls the listener's method
    // of the same name with this resource.
    m_Listeners.Notify([this](Listener* listener) { listener->AddEntityComplete(this); });
}

void Resource::RemoveEntityComplete()
{
    m_Listeners.Notify([this](Listener* listener) { listener->RemoveEntityComplete(this); });
}

void Resource::AddGroupComplete(uint32_t groupId)
{
    // The group, name and type variants capture by reference, so the callable reads the argument
    // when Notify invokes it.
    m_Listeners.Notify([&](Listener* listener) { listener->AddGroupComplete(this, groupId); });
}

void Resource::RemoveGroupComplete(uint32_t groupId)
{
    m_Listeners.Notify([&](Listener* listener) { listener->RemoveGroupComplete(this, groupId); });
}

void Resource::ChangeNameComplete(const std::string& name)
{
    m_Listeners.Notify([&](Listener* listener) { listener->ChangeNameComplete(this, name); });
}

void Resource::ChangeTypeComplete(uint32_t typeId)
{
    m_Listeners.Notify([&](Listener* listener) { listener->ChangeTypeComplete(this, typeId); });
}

void Resource::AddNameComplete(const std::string& name)
{
    m_Listeners.Notify([&](Listener* listener) { listener->AddNameComplete(this, name); });
}

void Resource::AddTypeComplete(uint32_t typeId)
{
    m_Listeners.Notify([&](Listener* listener) { listener->AddTypeComplete(this, typeId); });
}

} // namespace ns_zarn
