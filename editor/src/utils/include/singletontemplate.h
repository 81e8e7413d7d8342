// The editor's singletons: one instance per class, made on first use and deleted on
// demand.
#pragma once

#include <QLoggingCategory>
#include <QObject>

#include <type_traits>

namespace ns_zarn {

// "lumora.singleton": the lines of the singletons' making and deleting. Defined here,
// as this header is all there is of the template.
inline const QLoggingCategory& lcSingleton()
{
    static const QLoggingCategory category("lumora.singleton");
    return category;
}

// SingletonTemplate<T> makes T with its default constructor; SingletonTemplate<T, A>
// hands one constructor argument of type A on. A class with a private constructor
// befriends its template. Used from the GUI thread only, so no lock is taken.
template <typename T, typename... A>
class SingletonTemplate {
    static_assert(sizeof...(A) <= 1, "a singleton takes at most one constructor argument");

public:
    static T* instance() { return s_Instance; }

    // Makes the instance unless it exists.
    static void initInstance(A... argument)
    {
        if (s_Instance != nullptr)
            return;
        s_Instance = new T(argument...);
        qCDebug(lcSingleton) << "creating~~~~~~" << describe(s_Instance);
    }

    // Deletes the instance; a second call only writes its debug line.
    static void destroyInstance()
    {
        qCDebug(lcSingleton) << "deleting~~~~~~" << describe(s_Instance);
        if (s_Instance == nullptr)
            return;
        delete s_Instance;
        s_Instance = nullptr;
    }

private:
    static auto describe(T* instance)
    {
        if constexpr (std::is_base_of_v<QObject, T>)
            return static_cast<QObject*>(instance);
        else
            return static_cast<const void*>(instance);
    }

    static inline T* s_Instance = nullptr;
};

} // namespace ns_zarn
