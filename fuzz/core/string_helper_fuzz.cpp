// Arbitrary bytes through the string helper's parsing and splitting: no crash, and
// the invariants the callers rely on hold.
#include "StringHelper.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using ns_zarn::StringHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string delimiters = text.substr(0, size % 4);

    for (const std::string& piece : StringHelper::Split(text, delimiters.empty() ? ";" : delimiters))
        if (piece.empty())
            std::abort(); // empty pieces are never produced

    std::string trimmed = text;
    StringHelper::Trim(trimmed);
    if (trimmed.size() > text.size())
        std::abort();

    std::string zeroFree = text.substr(0, text.find('\0'));
    StringHelper::ConvertToInt32(zeroFree);
    StringHelper::ConvertToInt64(zeroFree);
    StringHelper::ConvertToFloat64(zeroFree);

    int64_t value = StringHelper::ConvertToInt64(zeroFree);
    if (StringHelper::ConvertToInt64(StringHelper::ConvertToString(value, 10)) != value)
        std::abort(); // decimal text round-trips
    StringHelper::ReplaceAll(text, delimiters, "xy");
    return 0;
}
