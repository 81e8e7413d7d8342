// Any: the type-erased value that work-queue requests and responses carry.
#pragma once

#include <type_traits>
#include <utility>

namespace ns_zarn {

// A type-erased, owning value box that travels with work-queue requests and
// responses. Copies clone the held value. It keeps no type information a reader
// could query: the reader knows the payload type and reads it with Get<T>().
class Any {
public:
    class placeholder {
    public:
        virtual ~placeholder() = default;
        virtual placeholder* clone() const = 0;
    };

    template <typename T>
    class holder : public placeholder {
    public:
        explicit holder(const T& value) : held(value) {}
        placeholder* clone() const override { return new holder(held); }

        T held;
    };

    Any() = default;

    template <typename T, typename = std::enable_if_t<!std::is_same<std::decay_t<T>, Any>::value>>
    Any(const T& value) : m_Content(new holder<T>(value))
    {
    }

    Any(const Any& other) : m_Content(other.m_Content ? other.m_Content->clone() : nullptr) {}

    Any(Any&& other) noexcept : m_Content(other.m_Content) { other.m_Content = nullptr; }

    // Clones first, so assigning a value to itself keeps it.
    Any& operator=(const Any& other)
    {
        placeholder* copy = other.m_Content ? other.m_Content->clone() : nullptr;
        delete m_Content;
        m_Content = copy;
        return *this;
    }

    virtual ~Any()
    {
        delete m_Content;
        m_Content = nullptr;
    }

    bool IsEmpty() const { return m_Content == nullptr; }

    // Reads the value as the type it was built with. Reading an empty Any or
    // reading it as another type is the caller's error.
    template <typename T>
    T& Get()
    {
        return static_cast<holder<T>*>(m_Content)->held;
    }

    template <typename T>
    const T& Get() const
    {
        return static_cast<const holder<T>*>(m_Content)->held;
    }

private:
    placeholder* m_Content = nullptr;
};

} // namespace ns_zarn
