// GuardedListenerSet: the listeners of one object, told of its changes from any thread.
#pragma once

#include "VeltaneLock.h"

#include <set>

namespace ns_zarn {

// Listeners of one object, told of its changes from any thread. Listeners are not
// owned: whoever adds one removes it before deleting it.
template <typename Listener>
class GuardedListenerSet {
public:
    void Add(Listener* listener)
    {
        VeltaneWriteGuard guard(m_Lock);
        m_Listeners.insert(listener);
    }

    void Remove(Listener* listener)
    {
        VeltaneWriteGuard guard(m_Lock);
        m_Listeners.erase(listener);
    }

    void Clear()
    {
        VeltaneWriteGuard guard(m_Lock);
        m_Listeners.clear();
    }

    // Calls call(listener) for each listener, in pointer order.
    template <typename Call>
    void Notify(Call call)
    {
        VeltaneReadGuard guard(m_Lock);
        for (Listener* listener : m_Listeners)
            call(listener);
    }

private:
    std::set<Listener*> m_Listeners;
    VeltaneRWLock m_Lock;
};

} // namespace ns_zarn
