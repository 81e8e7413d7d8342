// StoreSetting: stores a material setting and tells whether it changed.
#pragma once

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

} // namespace ns_zarn
