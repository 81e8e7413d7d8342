#include "Resource.h"

namespace ns_zarn {

Resource::~Resource()
{
    ClearListeners();
}

void Resource::ClearListeners()
{
    VeltaneWriteGuard guard(m_ListenerLock);
    m_Listeners.clear();
}

void Resource::AddListener(Listener* listener)
{
    VeltaneWriteGuard guard(m_ListenerLock);
    m_Listeners.insert(listener);
}

void Resource::RemoveListener(Listener* listener)
{
    VeltaneWriteGuard guard(m_ListenerLock);
    m_Listeners.erase(listener);
}

template <typename Call>
void Resource::Notify(Call call)
{
    VeltaneReadGuard guard(m_ListenerLock);
    for (Listener* listener : m_Listeners)
        call(listener);
}

void Resource::AddEntityComplete()
{
    Notify([this](Listener* listener) { listener->AddEntityComplete(this); });
}

void Resource::RemoveEntityComplete()
{
    Notify([this](Listener* listener) { listener->RemoveEntityComplete(this); });
}

void Resource::AddGroupComplete(uint32_t groupId)
{
    Notify([&](Listener* listener) { listener->AddGroupComplete(this, groupId); });
}

void Resource::RemoveGroupComplete(uint32_t groupId)
{
    Notify([&](Listener* listener) { listener->RemoveGroupComplete(this, groupId); });
}

void Resource::ChangeNameComplete(const std::string& name)
{
    Notify([&](Listener* listener) { listener->ChangeNameComplete(this, name); });
}

void Resource::ChangeTypeComplete(uint32_t typeId)
{
    Notify([&](Listener* listener) { listener->ChangeTypeComplete(this, typeId); });
}

void Resource::AddNameComplete(const std::string& name)
{
    Notify([&](Listener* listener) { listener->AddNameComplete(this, name); });
}

void Resource::AddTypeComplete(uint32_t typeId)
{
    Notify([&](Listener* listener) { listener->AddTypeComplete(this, typeId); });
}

} // namespace ns_zarn
