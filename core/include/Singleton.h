// Singleton: the one process-wide instance of a class, reached through a static pointer.
#pragma once

namespace ns_zarn {

// One process-wide instance of T, reachable through a static pointer. The owner
// creates the instance with new and deletes it; the pointer only mirrors that life.
// SINGLETON is an inline variable, so every shared library sees the same pointer.
template <typename T>
class Singleton {
public:
    // The derived object is still under construction here; the cast only adjusts the
    // address, so the sanitizer's dynamic-type check does not apply to it.
    __attribute__((no_sanitize("vptr"))) Singleton() { SINGLETON = static_cast<T*>(this); }
    ~Singleton() { SINGLETON = nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* GetSingletonPtr() { return SINGLETON; }
    // The caller guarantees that the instance exists.
    static T& GetSingleton() { return *SINGLETON; }

protected:
    static inline T* SINGLETON = nullptr;
};

} // namespace ns_zarn
