// Reading the comma-separated list of chosen settings.
#include "SettingList.h"

#include <limits>

namespace ns_zarn {

namespace {

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int32_t ReadLeadingInteger(std::string_view piece)
{
    size_t at = 0;
    while (at < piece.size() && IsCSpace(piece[at]))
        ++at;
    bool negative = false;
    if (at < piece.size() && (piece[at] == '+' || piece[at] == '-')) {
        negative = piece[at] == '-';
        ++at;
    }
    // The magnitude is kept one beyond the largest positive value so that the
    // most negative value is still reachable; anything larger stops growing.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (; at < piece.size() && piece[at] >= '0' && piece[at] <= '9'; ++at) {
        magnitude = magnitude * 10 + (piece[at] - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    if (negative)
        return static_cast<int32_t>(-magnitude);
    return magnitude >= limit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(magnitude);
}

std::vector<int32_t> ParseSettingList(const std::string& argument)
{
    std::vector<int32_t> settings;
    size_t start = 0;
    for (;;) {
        const size_t comma = argument.find(',', start);
        const size_t end = comma == std::string::npos ? argument.size() : comma;
        settings.push_back(ReadLeadingInteger(std::string_view(argument).substr(start, end - start)));
        if (comma == std::string::npos)
            return settings;
        start = comma + 1;
    }
}

} // namespace ns_zarn
