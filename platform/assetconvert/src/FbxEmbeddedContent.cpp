// Base64 strings of a text FBX file's embedded contents, checked before assimp decodes them.
#include "FbxEmbeddedContent.h"

#include "FbxFormat.h"

#include <string_view>

namespace ns_zarn {

namespace {
const std::string_view CONTENT_KEY = "Content:";

bool IsBase64Letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// A length that is a multiple of four, at most two trailing "=" and alphabet letters before them:
// "AAA=" passes, "AA=A" fails at its third letter, and "AAAA====" stops counting at three "=" and
// fails.
bool IsWellFormedBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return false;
    size_t padding = 0;
    while (padding < text.size() && padding < 3 && text[text.size() - 1 - padding] == '=')
        ++padding;
    if (padding > 2)
        return false;
    for (size_t i = 0; i + padding < text.size(); ++i)
        if (!IsBase64Letter(text[i]))
            return false;
    return true;
}

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}
} // namespace

bool CheckFbxEmbeddedContent(const uint8_t* data, size_t size, std::string& error)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    if (IsBinaryFbx(data, size))
        return true;
    // The search is plain text, so each occurrence of the key counts wherever it stands; the next
    // one is sought one character past this one.
    for (size_t key = file.find(CONTENT_KEY); key != std::string_view::npos; key = file.find(CONTENT_KEY, key + 1)) {
        // The content is one or more quoted strings, separated by commas.
        size_t at = key + CONTENT_KEY.size();
        for (;;) {
            while (at < file.size() && IsSeparator(file[at]))
                ++at;
            // Anything but a quote ends this key's strings, such as a closing brace.
            if (at >= file.size() || file[at] != '"')
                break;
            // The next quote closes the string; no escape is stepped over.
            const size_t end = file.find('"', at + 1);
            if (end == std::string_view::npos)
                break; // an open string: assimp's tokenizer refuses it
            // For "QUJD" opening at 10, end is 15 and the four letters from 11 are checked.
            if (!IsWellFormedBase64(file.substr(at + 1, end - at - 1))) {
                error = "an embedded file is no well-formed base64 text";
                return false;
            }
            at = end + 1;
        }
    }
    return true;
}

} // namespace ns_zarn
