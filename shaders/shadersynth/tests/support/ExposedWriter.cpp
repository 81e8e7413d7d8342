// Test helper: language writers with their protected members reachable.
#include "ExposedWriter.h"

namespace ns_zarn::test {

// The search for end starts after begin, so Between("a{b}c", "{", "}") gives "{b}" and an end that
// lies inside begin is never matched.
std::string Between(const std::string& text, const std::string& begin, const std::string& end)
{
    const size_t from = text.find(begin);
    if (from == std::string::npos)
        return std::string();
    const size_t to = text.find(end, from + begin.size());
    if (to == std::string::npos)
        return std::string();
    return text.substr(from, to + end.size() - from);
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Each search resumes past the whole match, so "aaaa" holds "aa" twice, not three times.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace ns_zarn::test
