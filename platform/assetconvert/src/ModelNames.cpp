// Names from model files: cleaned of what a file may smuggle in, and made unique.
#include "ModelNames.h"

#include <cstdint>

namespace ns_zarn {

namespace {
// The length of the well-formed UTF-8 character at the start of the text (0 when
// it is not one, or is a control character).
size_t CharacterLength(const std::string& text, size_t at)
{
    const auto lead = static_cast<uint8_t>(text[at]);
    if (lead < 0x20 || lead == 0x7F)
        return 0;
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    uint32_t code = 0;
    uint32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C1 control characters are dropped like the others.
    const bool control = code >= 0x80 && code < 0xA0;
    return code < lowest || code > 0x10FFFF || surrogate || control ? 0 : length;
}
} // namespace

std::string CleanName(const std::string& text)
{
    std::string name;
    for (size_t at = 0; at < text.size();) {
        const size_t length = CharacterLength(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        if (name.size() + length > MODEL_NAME_LIMIT)
            break;
        name.append(text, at, length);
        at += length;
    }
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string UniqueName(const std::string& name, std::set<std::string>& taken)
{
    std::string unique = name;
    for (unsigned number = 2; !taken.insert(unique).second; ++number)
        unique = name + " " + std::to_string(number);
    return unique;
}

} // namespace ns_zarn
