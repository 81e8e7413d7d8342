// How often a text holds a part: a line a log or a program's output must say once.
#pragma once

#include <cstddef>
#include <string>

namespace ns_zarn::test {

// The occurrences of part in text that do not overlap; none of an empty part.
inline size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    if (part.empty())
        return count;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace ns_zarn::test
