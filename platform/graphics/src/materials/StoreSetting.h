// StoreSetting: stores material settings and tells whether they changed.
#pragma once

#include <utility>

namespace ns_zarn {

// Stores the value; true when it differs from the one held. An editor's save sets
// every setting, most of them to what they were: only real changes mark the
// material's resource for writing.
template <typename T>
bool StoreSetting(T& setting, const T& value)
{
    if (setting == value)
        return false;
    setting = value;
    return true;
}

// Several settings and values in turn, each stored; true when any of them changed.
template <typename T, typename... Rest>
bool StoreSetting(T& setting, const T& value, Rest&&... rest)
{
    const bool changed = StoreSetting(setting, value);
    return StoreSetting(std::forward<Rest>(rest)...) || changed;
}

} // namespace ns_zarn
