// The process-wide instance of a singleton that must exist whenever it is asked for.
#pragma once

#include "Singleton.h"

#include <memory>
#include <mutex>

namespace ns_zarn {

// The living instance of T, made on first use when none lives. An instance the
// caller made itself takes precedence while it lives; one made here lives until
// the process ends or it is replaced after another instance went away.
template <typename T>
T* LazySingleton()
{
    static std::mutex guard;
    static std::unique_ptr<T> made;
    std::lock_guard<std::mutex> lock(guard);
    if (Singleton<T>::GetSingletonPtr() == nullptr) {
        made.reset(); // first, so that its destructor clears the pointer before the new one sets it
        made.reset(new T());
    }
    return Singleton<T>::GetSingletonPtr();
}

} // namespace ns_zarn
