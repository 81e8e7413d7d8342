// StringHelper: string helpers over UTF-8 byte strings that do not depend on the locale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// Static helpers over narrow byte strings (UTF-8). Number conversions do not
// depend on the process locale: they always read and write the C form.
class StringHelper {
public:
    static const char INTERGER_VALUE_ARRAY[16];
    static const std::string BLANK;

    static void ToLowerCase(std::string& text);
    static void ToUpperCase(std::string& text);

    // Trimming removes blanks, tabs and carriage returns; never line feeds.
    static void LTrim(std::string& text);
    static void RTrim(std::string& text);
    static void Trim(std::string& text);

    static bool StartWith(const std::string& text, const std::string& prefix, bool caseSensitive = true);
    static bool EndWith(const std::string& text, const std::string& suffix, bool caseSensitive = true);
    static bool Match(const std::string& text, const std::string& part, bool caseSensitive = true);
    static bool Compare(const std::string& a, const std::string& b, bool caseSensitive = true);

    // Splits at any byte of delimiters; empty pieces are never produced.
    static std::vector<std::string> Split(const std::string& text, const std::string& delimiters,
                                          bool keepDelimiters = false);
    static void Split(const std::string& text, const std::string& delimiters, bool keepDelimiters,
                      std::vector<std::string>& pieces);

    static std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);

    static int32_t ConvertToInt32(const std::string& text);
    static int32_t ConvertToInt32(const char* text);
    static int64_t ConvertToInt64(const std::string& text);
    static int64_t ConvertToInt64(const char* text);
    static float ConvertToFloat32(const std::string& text);
    static float ConvertToFloat32(const char* text);
    static double ConvertToFloat64(const std::string& text);
    static double ConvertToFloat64(const char* text);

    // Integer to text in radix 2..16. Signed values are negative-signed only in
    // radix 10; in any other radix their 64-bit pattern is written.
    static std::string ConvertToString(int32_t value, int radix = 10);
    static std::string ConvertToString(uint32_t value, int radix = 10);
    static std::string ConvertToString(int64_t value, int radix = 10);
    static std::string ConvertToString(uint64_t value, int radix = 10);
    static std::string& ConvertToString(int32_t value, std::string& out, int radix = 10);
    static std::string& ConvertToString(uint32_t value, std::string& out, int radix = 10);
    static std::string& ConvertToString(int64_t value, std::string& out, int radix = 10);
    static std::string& ConvertToString(uint64_t value, std::string& out, int radix = 10);
    // The buffer must hold 66 bytes (64 binary digits, a sign and the zero).
    static char* ConvertToString(int32_t value, char* buffer, int radix = 10);
    static char* ConvertToString(uint32_t value, char* buffer, int radix = 10);
    static char* ConvertToString(int64_t value, char* buffer, int radix = 10);
    static char* ConvertToString(uint64_t value, char* buffer, int radix = 10);

    // Float to text with 12 (float) or 21 (double) significant digits; the decimal
    // point is always written. The buffer must hold 32 bytes.
    static std::string ConvertToString(float value);
    static std::string ConvertToString(double value);
    static char* ConvertToString(float value, char* buffer);
    static char* ConvertToString(double value, char* buffer);
};

} // namespace ns_zarn
