// StringHelper: case, trimming, matching, splitting, replacing and locale-free number conversions.
#include "StringHelper.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace ns_zarn {

const char StringHelper::INTERGER_VALUE_ARRAY[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                     '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
const std::string StringHelper::BLANK;

namespace {

bool IsTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Lowered(std::string text)
{
    StringHelper::ToLowerCase(text);
    return text;
}

// Writes the digits of a 64-bit pattern, with an optional minus sign, and a zero.
char* WriteInteger(uint64_t magnitude, bool negative, char* buffer, int radix)
{
    if (radix < 2 || radix > 16)
        radix = 10;
    char digits[64];
    int count = 0;
    do {
        digits[count++] = StringHelper::INTERGER_VALUE_ARRAY[magnitude % static_cast<uint64_t>(radix)];
        magnitude /= static_cast<uint64_t>(radix);
    } while (magnitude != 0);
    char* out = buffer;
    if (negative)
        *out++ = '-';
    while (count > 0)
        *out++ = digits[--count];
    *out = '\0';
    return buffer;
}

char* WriteSigned(int64_t value, char* buffer, int radix)
{
    if (radix == 10 && value < 0) {
        // Negate in unsigned arithmetic so the most negative value converts too.
        uint64_t magnitude = 0 - static_cast<uint64_t>(value);
        return WriteInteger(magnitude, true, buffer, radix);
    }
    return WriteInteger(static_cast<uint64_t>(value), false, buffer, radix);
}

// Like the C runtime's gcvt: fixed notation while the exponent fits the digits,
// exponential otherwise, trailing zeros dropped and the point always written.
char* WriteFloat(double value, int significantDigits, char* buffer)
{
    char text[64];
    auto result = std::to_chars(text, text + sizeof(text) - 1, value, std::chars_format::general, significantDigits);
    *result.ptr = '\0';
    std::string out(text);
    bool finite = out.find_first_of("0123456789") != std::string::npos && out.find("n") == std::string::npos;
    if (finite && out.find('.') == std::string::npos) {
        size_t exponent = out.find('e');
        out.insert(exponent == std::string::npos ? out.size() : exponent, ".");
    }
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return buffer;
}

locale_t CLocale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

void StringHelper::ToLowerCase(std::string& text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void StringHelper::ToUpperCase(std::string& text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void StringHelper::LTrim(std::string& text)
{
    size_t first = 0;
    while (first < text.size() && IsTrimmed(text[first]))
        ++first;
    text.erase(0, first);
}

void StringHelper::RTrim(std::string& text)
{
    size_t end = text.size();
    while (end > 0 && IsTrimmed(text[end - 1]))
        --end;
    text.erase(end);
}

void StringHelper::Trim(std::string& text)
{
    LTrim(text);
    RTrim(text);
}

bool StringHelper::StartWith(const std::string& text, const std::string& prefix, bool caseSensitive)
{
    if (prefix.size() > text.size())
        return false;
    std::string head = text.substr(0, prefix.size());
    return caseSensitive ? head == prefix : Lowered(head) == Lowered(prefix);
}

bool StringHelper::EndWith(const std::string& text, const std::string& suffix, bool caseSensitive)
{
    if (suffix.size() > text.size())
        return false;
    std::string tail = text.substr(text.size() - suffix.size());
    return caseSensitive ? tail == suffix : Lowered(tail) == Lowered(suffix);
}

bool StringHelper::Match(const std::string& text, const std::string& part, bool caseSensitive)
{
    if (caseSensitive)
        return text.find(part) != std::string::npos;
    return Lowered(text).find(Lowered(part)) != std::string::npos;
}

bool StringHelper::Compare(const std::string& a, const std::string& b, bool caseSensitive)
{
    if (a.size() != b.size())
        return false;
    return caseSensitive ? a == b : Lowered(a) == Lowered(b);
}

std::vector<std::string> StringHelper::Split(const std::string& text, const std::string& delimiters,
                                             bool keepDelimiters)
{
    std::vector<std::string> pieces;
    pieces.reserve(8);
    Split(text, delimiters, keepDelimiters, pieces);
    return pieces;
}

void StringHelper::Split(const std::string& text, const std::string& delimiters, bool keepDelimiters,
                         std::vector<std::string>& pieces)
{
    size_t position = 0;
    while (true) {
        size_t found = text.find_first_of(delimiters, position);
        if (found == std::string::npos) {
            if (position < text.size())
                pieces.push_back(text.substr(position));
            return;
        }
        if (found != position)
            pieces.push_back(text.substr(position, found - position));
        if (keepDelimiters)
            pieces.push_back(delimiters);
        position = found + 1;
    }
}

std::string StringHelper::ReplaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    size_t position = 0;
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, position)) {
        result.append(text, position, found - position);
        result.append(to);
        position = found + from.size();
    }
    result.append(text, position, std::string::npos);
    return result;
}

int32_t StringHelper::ConvertToInt32(const char* text)
{
    // atoi's reading, saturated at the 32-bit range instead of undefined on overflow.
    long long value = strtoll_l(text, nullptr, 10, CLocale());
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t StringHelper::ConvertToInt32(const std::string& text)
{
    return ConvertToInt32(text.c_str());
}

int64_t StringHelper::ConvertToInt64(const char* text)
{
    bool negative = *text == '-';
    if (negative)
        ++text;
    uint64_t value = 0; // wrap-around arithmetic, as the format of the value requires
    for (; *text != '\0'; ++text)
        value = value * 10 + static_cast<uint64_t>(static_cast<int64_t>(*text - '0'));
    return static_cast<int64_t>(negative ? 0 - value : value);
}

int64_t StringHelper::ConvertToInt64(const std::string& text)
{
    return ConvertToInt64(text.c_str());
}

float StringHelper::ConvertToFloat32(const char* text)
{
    return static_cast<float>(ConvertToFloat64(text));
}

float StringHelper::ConvertToFloat32(const std::string& text)
{
    return ConvertToFloat32(text.c_str());
}

double StringHelper::ConvertToFloat64(const char* text)
{
    return strtod_l(text, nullptr, CLocale());
}

double StringHelper::ConvertToFloat64(const std::string& text)
{
    return ConvertToFloat64(text.c_str());
}

char* StringHelper::ConvertToString(int32_t value, char* buffer, int radix)
{
    return WriteSigned(value, buffer, radix);
}

char* StringHelper::ConvertToString(uint32_t value, char* buffer, int radix)
{
    return WriteInteger(value, false, buffer, radix);
}

char* StringHelper::ConvertToString(int64_t value, char* buffer, int radix)
{
    return WriteSigned(value, buffer, radix);
}

char* StringHelper::ConvertToString(uint64_t value, char* buffer, int radix)
{
    return WriteInteger(value, false, buffer, radix);
}

std::string& StringHelper::ConvertToString(int32_t value, std::string& out, int radix)
{
    char buffer[68];
    return out.assign(ConvertToString(value, buffer, radix));
}

std::string& StringHelper::ConvertToString(uint32_t value, std::string& out, int radix)
{
    char buffer[68];
    return out.assign(ConvertToString(value, buffer, radix));
}

std::string& StringHelper::ConvertToString(int64_t value, std::string& out, int radix)
{
    char buffer[68];
    return out.assign(ConvertToString(value, buffer, radix));
}

std::string& StringHelper::ConvertToString(uint64_t value, std::string& out, int radix)
{
    char buffer[68];
    return out.assign(ConvertToString(value, buffer, radix));
}

std::string StringHelper::ConvertToString(int32_t value, int radix)
{
    std::string out;
    return ConvertToString(value, out, radix);
}

std::string StringHelper::ConvertToString(uint32_t value, int radix)
{
    std::string out;
    return ConvertToString(value, out, radix);
}

std::string StringHelper::ConvertToString(int64_t value, int radix)
{
    std::string out;
    return ConvertToString(value, out, radix);
}

std::string StringHelper::ConvertToString(uint64_t value, int radix)
{
    std::string out;
    return ConvertToString(value, out, radix);
}

char* StringHelper::ConvertToString(float value, char* buffer)
{
    return WriteFloat(value, 12, buffer);
}

char* StringHelper::ConvertToString(double value, char* buffer)
{
    return WriteFloat(value, 21, buffer);
}

std::string StringHelper::ConvertToString(float value)
{
    char buffer[64];
    return ConvertToString(value, buffer);
}

std::string StringHelper::ConvertToString(double value)
{
    char buffer[64];
    return ConvertToString(value, buffer);
}

} // namespace ns_zarn
