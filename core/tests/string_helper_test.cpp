// Tests of the string helpers: trimming, case, splitting, replacing and number text.
#include "StringHelper.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cstdint>
#include <string>
#include <gtest/gtest.h>

using namespace ns_zarn;

TEST(StringHelper, Trimming)
{
    struct Case {
        std::string in, l, r, both;
    };
    // Each case gives the input and the expected results of left, right and two-sided trimming;
    // the "\n x" case shows a leading line feed stops the left trim just as a final one stops the
    // right trim.
    const Case cases[] = {
        {" \tab \r", "ab \r", " \tab", "ab"},
        {"ab \t\r\n", "ab \t\r\n", "ab \t\r\n", "ab \t\r\n"}, // a final line feed stops trimming
        {" \t \t", "", "", ""},
        {"", "", "", ""},
        {"\n x", "\n x", "\n x", "\n x"},
    };
    for (const Case& c : cases) {
        // Each function trims in place, so each gets its own copy of the input.
        std::string l = c.in, r = c.in, both = c.in;
        StringHelper::LTrim(l);
        StringHelper::RTrim(r);
        StringHelper::Trim(both);
        EXPECT_EQ(l, c.l) << c.in;
        EXPECT_EQ(r, c.r) << c.in;
        EXPECT_EQ(both, c.both) << c.in;
    }
}

TEST(StringHelper, CaseAndComparisons)
{
    std::string text = "MiXeD 12";
    StringHelper::ToLowerCase(text);
    EXPECT_EQ(text, "mixed 12");
    StringHelper::ToUpperCase(text);
    EXPECT_EQ(text, "MIXED 12");

    // The third argument true makes the comparison case-sensitive, so "aB" is a prefix of "Abc"
    // only when case is ignored.
    EXPECT_TRUE(StringHelper::StartWith("Abc", "aB", false));
    EXPECT_FALSE(StringHelper::StartWith("Abc", "aB", true));
    // A prefix longer than the text is never a match.
    EXPECT_FALSE(StringHelper::StartWith("Ab", "Abc", false));
    // The empty prefix matches any text.
    EXPECT_TRUE(StringHelper::StartWith("Ab", "", true));
    EXPECT_TRUE(StringHelper::EndWith("file.JSON", ".json", false));
    EXPECT_FALSE(StringHelper::EndWith("file.JSON", ".json", true));
    // A suffix longer than the text fails in both modes.
    EXPECT_FALSE(StringHelper::EndWith("n", "json", false));
    EXPECT_FALSE(StringHelper::EndWith("n", "json", true));
    EXPECT_TRUE(StringHelper::Match("Resource Script", "SCRIPT", false));
    EXPECT_FALSE(StringHelper::Match("Resource Script", "SCRIPT", true));
    // An empty needle is found in any text.
    EXPECT_TRUE(StringHelper::Match("x", "", true));
    EXPECT_TRUE(StringHelper::Compare("Json", "jSON", false));
    EXPECT_FALSE(StringHelper::Compare("Json", "jSON", true));
    EXPECT_FALSE(StringHelper::Compare("Json", "Jso", false));
}

TEST(StringHelper, Split)
{
    using Pieces = std::vector<std::string>;
    // A trailing delimiter yields no empty last piece, and the empty input yields no pieces at
    // all.
    EXPECT_EQ(StringHelper::Split("a;b;", ";"), (Pieces{"a", "b"}));
    EXPECT_EQ(StringHelper::Split("", ";"), Pieces{});
    // Empty pieces between adjacent delimiters are dropped.
    EXPECT_EQ(StringHelper::Split("a,,b", ","), (Pieces{"a", "b"}));
    EXPECT_EQ(StringHelper::Split(",a,", ","), (Pieces{"a"}));
    // With the third argument true, each delimiter found becomes a piece of its own between the
    // text pieces.
    EXPECT_EQ(StringHelper::Split("a,,b", ",", true), (Pieces{"a", ",", ",", "b"}));
    // The delimiter string is a set of characters: here either a space or a semicolon splits.
    EXPECT_EQ(StringHelper::Split("a b;c", " ;"), (Pieces{"a", "b", "c"}));
    // With several delimiters the whole delimiter set is what is kept.
    EXPECT_EQ(StringHelper::Split("a b", " ;", true), (Pieces{"a", " ;", "b"}));

    Pieces appended{"x"};
    // This form appends the pieces to the given vector and keeps what it already held.
    StringHelper::Split("y z", " ", false, appended);
    EXPECT_EQ(appended, (Pieces{"x", "y", "z"}));
}

TEST(StringHelper, ReplaceAll)
{
    EXPECT_EQ(StringHelper::ReplaceAll("C:\\a\\b", "\\", "/"), "C:/a/b");
    // Matches are taken left to right without overlap: the first "aa" becomes "b" and the last "a"
    // is left, giving "ba".
    EXPECT_EQ(StringHelper::ReplaceAll("aaa", "aa", "b"), "ba");
    // An empty pattern leaves the text unchanged.
    EXPECT_EQ(StringHelper::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(StringHelper::ReplaceAll("aXa", "a", "aa"), "aaXaa"); // replaced text is not rescanned
}

TEST(StringHelper, IntegerToText)
{
    EXPECT_EQ(StringHelper::ConvertToString(255, 16), "ff");
    EXPECT_EQ(StringHelper::ConvertToString(-255, 10), "-255");
    // Outside radix 10 a negative value is written as its 64-bit two's complement: -1 becomes 64
    // ones in binary and 16 "f" digits in hexadecimal.
    EXPECT_EQ(StringHelper::ConvertToString(-1, 2), std::string(64, '1'));
    EXPECT_EQ(StringHelper::ConvertToString(-1, 16), std::string(16, 'f'));
    EXPECT_EQ(StringHelper::ConvertToString(0u, 10), "0");
    EXPECT_EQ(StringHelper::ConvertToString(UINT32_MAX, 10), "4294967295");
    EXPECT_EQ(StringHelper::ConvertToString(INT64_MIN, 10), "-9223372036854775808");
    EXPECT_EQ(StringHelper::ConvertToString(UINT64_MAX, 16), "ffffffffffffffff");
    // -42 is written as 2^64 - 42 in octal.
    EXPECT_EQ(StringHelper::ConvertToString(int64_t(-42), 8), "1777777777777777777726");

    std::string out = "old";
    // The string form overwrites the previous content and returns the same string it was given.
    EXPECT_EQ(&StringHelper::ConvertToString(int32_t(12), out, 10), &out);
    EXPECT_EQ(out, "12");
    // 68 bytes hold the 64 binary digits of the largest value plus the terminator.
    char buffer[68];
    EXPECT_STREQ(StringHelper::ConvertToString(uint64_t(10), buffer, 2), "1010");
    EXPECT_EQ(StringHelper::ConvertToString(35, 17), "35"); // outside 2 to 16: radix 10
}

// Around every power of the radix, against the standard library's digits.
TEST(StringHelper, IntegerTextAtEveryLength)
{
    for (int radix : {2, 3, 7, 8, 10, 16}) {
        // The bound keeps power * radix from wrapping past UINT64_MAX; for radix 10 the values
        // checked are 999, 1000, 1001 and 9000 at each length.
        for (uint64_t power = 1; power != 0 && power <= UINT64_MAX / radix; power *= radix) {
            for (uint64_t value : {power - 1, power, power + 1, power * (radix - 1)}) {
                char expected[68];
                *std::to_chars(expected, expected + 67, value, radix).ptr = '\0';
                ASSERT_EQ(StringHelper::ConvertToString(value, radix), expected) << value << " radix " << radix;
                // Only radix 10 is negated, since other radices write negatives as two's
                // complement, and only values that fit int64_t.
                if (value <= INT64_MAX && radix == 10) {
                    ASSERT_EQ(StringHelper::ConvertToString(-static_cast<int64_t>(value), 10),
                              value == 0 ? "0" : std::string("-") + expected);
                }
            }
        }
    }
}

TEST(StringHelper, TextToNumbers)
{
    EXPECT_EQ(StringHelper::ConvertToInt64("-12"), -12);
    EXPECT_EQ(StringHelper::ConvertToInt64(""), 0);
    EXPECT_EQ(StringHelper::ConvertToInt64("12"), 12);
    EXPECT_EQ(StringHelper::ConvertToInt64("1a"), 10 + ('a' - '0')); // no validation, as specified
    EXPECT_EQ(StringHelper::ConvertToInt32("  -7x"), -7);
    EXPECT_EQ(StringHelper::ConvertToInt32("abc"), 0);
    EXPECT_EQ(StringHelper::ConvertToInt32("99999999999"), INT32_MAX);
    EXPECT_FLOAT_EQ(StringHelper::ConvertToFloat32("0.25"), 0.25f);
    EXPECT_DOUBLE_EQ(StringHelper::ConvertToFloat64(" 1e3"), 1000.0);
}

TEST(StringHelper, FloatToText)
{
    EXPECT_EQ(StringHelper::ConvertToString(0.5f), "0.5");
    // A whole number keeps its decimal point but no trailing zero.
    EXPECT_EQ(StringHelper::ConvertToString(3.0f), "3.");
    EXPECT_EQ(StringHelper::ConvertToString(-2.0), "-2.");
    EXPECT_EQ(StringHelper::ConvertToString(0.125), "0.125");
    // The float nearest 1e20 is not exactly 1e20, so its extra digits appear.
    EXPECT_EQ(StringHelper::ConvertToString(1e20f), "1.00000002004e+20");
    EXPECT_EQ(StringHelper::ConvertToString(1e22), "1.e+22"); // the point is written in exponent form too
    char buffer[32];
    EXPECT_STREQ(StringHelper::ConvertToString(1.5, buffer), "1.5");
}

TEST(StringHelper, NumbersIgnoreTheProcessLocale)
{
    // scripts/deps.sh makes this locale; without it the test would check nothing.
    struct RestoreLocale {
        // The name is copied because setlocale's returned text may be overwritten by later calls;
        // the destructor restores it even when an ASSERT returns early.
        std::string name;
        ~RestoreLocale() { std::setlocale(LC_ALL, name.c_str()); }
    } restore{std::setlocale(LC_ALL, nullptr)};
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "no de_DE.UTF-8 locale: run scripts/deps.sh";
    // The comma proves that the locale really changes how numbers are written, so the checks below
    // mean something.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(StringHelper::ConvertToString(0.5f), "0.5");
    EXPECT_EQ(StringHelper::ConvertToString(-2.25), "-2.25");
    EXPECT_DOUBLE_EQ(StringHelper::ConvertToFloat64("2.5"), 2.5);
    EXPECT_FLOAT_EQ(StringHelper::ConvertToFloat32(" 0.75"), 0.75f);
}
