// How often a text holds a part: a line a log must say once.
#pragma once

#include <cstddef>
#include <string>

namespace ns_zarn::test {

inline size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace ns_zarn::test
