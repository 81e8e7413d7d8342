// StringHelper: case, trimming, matching, splitting, replacing and locale-free number conversions.
#include "StringHelper.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <type_traits>

namespace ns_zarn {

// Digit characters indexed by digit value, enough for any radix up to 16; single digits and every
// non-decimal radix take their characters from here.
const char StringHelper::INTERGER_VALUE_ARRAY[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                     '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
const std::string StringHelper::BLANK;

namespace {

// Only space, tab and carriage return are trimmed; a newline or any other whitespace byte stays in
// the text.
bool IsTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Takes its argument by value, so the caller's string is left as it was and only the copy is
// lowered.
std::string Lowered(std::string text)
{
    StringHelper::ToLowerCase(text);
    return text;
}

// Room for the longest integer text: 64 binary digits and a sign.
constexpr size_t INTEGER_TEXT_ROOM = 65;

// "00" to "99": radix 10 takes two digits per division.
constexpr char DECIMAL_PAIRS[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                 "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                 "8081828384858687888990919293949596979899";

// Writes the digits of value in the radix backwards, ending right before end, least
// significant first (digits from INTERGER_VALUE_ARRAY); returns where they begin.
char* WriteDigitsBackwards(uint64_t value, unsigned radix, char* end)
{
    // Decimal writes two digits per division through DECIMAL_PAIRS, e.g. 12345: the loop writes
    // "45", then "23", and the remaining 1 is written alone, giving "12345".
    if (radix == 10) {
        for (; value >= 100; value /= 100) {
            end -= 2;
            std::memcpy(end, DECIMAL_PAIRS + 2 * (value % 100), 2);
        }
        // After the loop the value is below 100; a single digit is written alone so that 7 comes
        // out as "7", not "07".
        if (value < 10) {
            *--end = StringHelper::INTERGER_VALUE_ARRAY[value];
        } else {
            end -= 2;
            std::memcpy(end, DECIMAL_PAIRS + 2 * value, 2);
        }
        return end;
    }
    // A do-while, so that zero still writes one "0".
    do {
        *--end = StringHelper::INTERGER_VALUE_ARRAY[value % radix];
        value /= radix;
    } while (value != 0);
    return end;
}

// The text of an integer, written backwards to end; returns where it begins. The
// value is taken as its 64-bit pattern (a signed one sign-extended); only a negative
// signed value in radix 10 gets a minus sign and its magnitude, every other is the
// unsigned pattern's digits.
template <typename Integer>
char* WriteIntegerBackwards(Integer value, int radix, char* end)
{
    // Any radix outside 2..16 quietly becomes decimal, e.g. radix 1 or 36 gives the decimal text.
    if (radix < 2 || radix > 16)
        radix = 10;
    using Wide = std::conditional_t<std::is_signed_v<Integer>, int64_t, uint64_t>;
    // Sign extension makes a negative 32-bit value 64 bits wide, so ConvertToString(int32_t(-1),
    // 16) gives sixteen 'f's, not eight.
    const uint64_t pattern = static_cast<uint64_t>(static_cast<Wide>(value));
    if (std::is_signed_v<Integer> && radix == 10 && value < 0) {
        // Negated in unsigned arithmetic, so the most negative value converts too.
        char* begin = WriteDigitsBackwards(0 - pattern, 10, end);
        *--begin = '-';
        return begin;
    }
    return WriteDigitsBackwards(pattern, static_cast<unsigned>(radix), end);
}

template <typename Integer>
char* WriteTerminated(Integer value, char* buffer, int radix)
{
    // The caller's buffer needs the text's length plus one; the longest text is 64 binary digits,
    // so 66 bytes hold any of them.
    char text[INTEGER_TEXT_ROOM];
    char* const end = text + sizeof(text);
    const char* begin = WriteIntegerBackwards(value, radix, end);
    const size_t length = static_cast<size_t>(end - begin);
    std::memcpy(buffer, begin, length);
    buffer[length] = '\0';
    return buffer;
}

template <typename Integer>
std::string IntegerText(Integer value, int radix)
{
    char text[INTEGER_TEXT_ROOM];
    char* const end = text + sizeof(text);
    return std::string(WriteIntegerBackwards(value, radix, end), end);
}

template <typename Integer>
std::string& AssignIntegerText(Integer value, std::string& out, int radix)
{
    char text[INTEGER_TEXT_ROOM];
    char* const end = text + sizeof(text);
    // Assigns into the caller's string and returns it, so its existing capacity is reused.
    return out.assign(WriteIntegerBackwards(value, radix, end), end);
}

// Like the C runtime's gcvt: fixed notation while the exponent fits the digits,
// exponential otherwise, trailing zeros dropped and the point always written.
char* WriteFloat(double value, int significantDigits, char* buffer)
{
    char text[64];
    // One byte is held back so that the terminator can always be written at result.ptr.
    auto result = std::to_chars(text, text + sizeof(text) - 1, value, std::chars_format::general, significantDigits);
    *result.ptr = '\0';
    std::string out(text);
    // Infinities and NaN are written by to_chars without digits and with an 'n' ("inf", "nan"), so
    // they get no point.
    bool finite = out.find_first_of("0123456789") != std::string::npos && out.find("n") == std::string::npos;
    // Shortest general form has no point for whole numbers, so one is added before the exponent or
    // at the end: 100 becomes "100.", 1e+20 becomes "1.e+20".
    if (finite && out.find('.') == std::string::npos) {
        size_t exponent = out.find('e');
        out.insert(exponent == std::string::npos ? out.size() : exponent, ".");
    }
    // Copies the terminator too; the caller's buffer must hold the text and its terminator.
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return buffer;
}

// The bytes a text is split at: one byte is found with memchr, several through a
// table with one entry per byte value.
class DelimiterSet {
public:
    // An empty delimiter string marks nothing in the table, so Split then gives the whole
    // non-empty text as one piece.
    explicit DelimiterSet(const std::string& delimiters)
        : m_Single(delimiters.size() == 1 ? delimiters[0] : '\0'), m_IsSingle(delimiters.size() == 1)
    {
        for (unsigned char c : delimiters)
            m_Table[c] = true;
    }

    // The first delimiter in [from, end), or end.
    const char* Find(const char* from, const char* end) const
    {
        if (m_IsSingle) {
            const void* found = std::memchr(from, m_Single, static_cast<size_t>(end - from));
            return found ? static_cast<const char*>(found) : end;
        }
        // Indexed through unsigned char, so bytes above 127 reach entries 128 to 255 rather than a
        // negative index.
        while (from != end && !m_Table[static_cast<unsigned char>(*from)])
            ++from;
        return from;
    }

private:
    bool m_Table[256] = {};
    char m_Single;
    bool m_IsSingle;
};

// Made once, on the first call, and never freed; parsing with it reads '.' as the decimal point
// whatever locale the process has set.
locale_t CLocale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

// Bytes go through unsigned char because <cctype> functions take only values an unsigned char can
// hold, or EOF; the mapping follows the current C locale.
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

// Counts the leading blanks first and erases them in one call, so the text is shifted once.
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

// An empty prefix always matches; a case-insensitive match compares lowered copies of both
// strings.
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

// A substring search, so an empty part is found in any text, even an empty one.
bool StringHelper::Match(const std::string& text, const std::string& part, bool caseSensitive)
{
    if (caseSensitive)
        return text.find(part) != std::string::npos;
    return Lowered(text).find(Lowered(part)) != std::string::npos;
}

// Lowering keeps the length, so the size test is valid for both modes and ends most mismatches
// before any copy is made.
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

// Pieces are appended to what the vector already holds. Empty pieces between adjacent delimiters
// are dropped, and keepDelimiters adds the whole delimiter string, not the byte found. E.g. "a,,b"
// at "," gives a,b, or with keepDelimiters a , , b.
void StringHelper::Split(const std::string& text, const std::string& delimiters, bool keepDelimiters,
                         std::vector<std::string>& pieces)
{
    const DelimiterSet delimiterSet(delimiters);
    const char* const end = text.data() + text.size();
    const char* piece = text.data();
    for (const char* found = delimiterSet.Find(piece, end); found != end; found = delimiterSet.Find(piece, end)) {
        if (found != piece)
            pieces.emplace_back(piece, found);
        if (keepDelimiters)
            pieces.push_back(delimiters);
        piece = found + 1;
    }
    if (piece != end)
        pieces.emplace_back(piece, end);
}

// Replaces non-overlapping occurrences from left to right: "aaa" with "aa" replaced by "b" gives
// "ba". An empty from returns a copy, since find would match it at every position without
// advancing.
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

// Reads with the C locale and ignores anything after the digits; text with no number gives 0, and
// "3000000000" gives INT32_MAX.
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

// Takes an optional leading '-' and then uses every following byte as a decimal digit, with no
// whitespace, '+' or validity handling. Arithmetic wraps modulo 2^64, so "-9223372036854775808"
// gives INT64_MIN; an empty text gives 0.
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

// Parsed as a double, then narrowed to float.
float StringHelper::ConvertToFloat32(const char* text)
{
    return static_cast<float>(ConvertToFloat64(text));
}

float StringHelper::ConvertToFloat32(const std::string& text)
{
    return ConvertToFloat32(text.c_str());
}

// Uses the C locale, so "1.5" reads the same under any process locale; trailing text is ignored.
double StringHelper::ConvertToFloat64(const char* text)
{
    return strtod_l(text, nullptr, CLocale());
}

double StringHelper::ConvertToFloat64(const std::string& text)
{
    return ConvertToFloat64(text.c_str());
}

// Each buffer overload writes terminated text into the caller's buffer and returns that buffer.
char* StringHelper::ConvertToString(int32_t value, char* buffer, int radix)
{
    return WriteTerminated(value, buffer, radix);
}

char* StringHelper::ConvertToString(uint32_t value, char* buffer, int radix)
{
    return WriteTerminated(value, buffer, radix);
}

char* StringHelper::ConvertToString(int64_t value, char* buffer, int radix)
{
    return WriteTerminated(value, buffer, radix);
}

char* StringHelper::ConvertToString(uint64_t value, char* buffer, int radix)
{
    return WriteTerminated(value, buffer, radix);
}

std::string& StringHelper::ConvertToString(int32_t value, std::string& out, int radix)
{
    return AssignIntegerText(value, out, radix);
}

std::string& StringHelper::ConvertToString(uint32_t value, std::string& out, int radix)
{
    return AssignIntegerText(value, out, radix);
}

std::string& StringHelper::ConvertToString(int64_t value, std::string& out, int radix)
{
    return AssignIntegerText(value, out, radix);
}

std::string& StringHelper::ConvertToString(uint64_t value, std::string& out, int radix)
{
    return AssignIntegerText(value, out, radix);
}

// Each of these overloads returns a new string built straight from the stack text, with no
// terminator step.
std::string StringHelper::ConvertToString(int32_t value, int radix)
{
    return IntegerText(value, radix);
}

std::string StringHelper::ConvertToString(uint32_t value, int radix)
{
    return IntegerText(value, radix);
}

std::string StringHelper::ConvertToString(int64_t value, int radix)
{
    return IntegerText(value, radix);
}

std::string StringHelper::ConvertToString(uint64_t value, int radix)
{
    return IntegerText(value, radix);
}

// A float is widened to double and written with 12 significant digits, so 0.1f comes out as
// "0.10000000149"; a double gets 21.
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
    // The string is built from the pointer the buffer overload returns, which is this local
    // buffer.
    char buffer[64];
    return ConvertToString(value, buffer);
}

std::string StringHelper::ConvertToString(double value)
{
    char buffer[64];
    return ConvertToString(value, buffer);
}

} // namespace ns_zarn
