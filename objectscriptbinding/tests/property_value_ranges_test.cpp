// The numbers a property value may hold, by the property's type, through every
// script function that writes values: a number outside the type's range or not
// finite is refused and logged; whole numbers in range, numeric strings, booleans
// and null convert as before.
#include "BindingFixture.h"

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// A value given and what a script reads back once it is written, or nullptr when
// it is refused.
struct ValueCase {
    const char* given;
    const char* stored;
};

// The properties of the hero of one type: a single value, an array, the type of
// the single value (for its null value), a value written before each case and what
// is read of it, and the words of the line that refuses a value.
struct TypeTable {
    unsigned int single;
    unsigned int array;
    unsigned int type;
    const char* known;
    const char* knownShown;
    const char* refusal;
    std::vector<ValueCase> cases;
};

// Each way a script writes one value, with $S, $A, $T, $K and $V standing for the
// single and array property, the type, the known value and the value given. Each reads
// back one value: what was written, or the known value when the write is refused.
const char* const WRITES[] = {
    "(__setProperty(100001, $S, $K), __setProperty(100001, $S, $V), __getProperty(100001, $S))",
    "(__setProperty(100001, $A, [$K]), __setProperty(100001, $A, [$V]), __getArrayProperty(100001, $A, 0))",
    "(__setProperty(100001, $A, [$K]), __setArrayProperty(100001, $A, 0, $V), __getArrayProperty(100001, $A, 0))",
    "(__setProperty(100001, $A, [$K]), __insert(100001, $A, 0, $V), __getArrayProperty(100001, $A, 0))",
    "(__setProperty(100001, $A, [$K]), __pushback(100001, $A, $V), __getArrayProperty(100001, $A, __getSize(100001, "
    "$A) - "
    "1))",
    "(function () { var id = __createObject({2: 10001, 3: {$S: $V}}); return id === undefined ? $K : __getProperty(id, "
    "$S); })()",
    // The null value pads the array up to the element written.
    "(__setAtomicTypeNull($T, $K), __setAtomicTypeNull($T, $V), __setProperty(100001, $A, null), "
    "__setArrayProperty(100001, $A, 1, $K), __getArrayProperty(100001, $A, 0))",
};

std::string Replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& replacements)
{
    for (const auto& [mark, by] : replacements)
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
            text.replace(at, mark.size(), by);
    return text;
}

class PropertyValueRangesTest : public BindingFixture {
protected:
    void ExpectTable(const TypeTable& table)
    {
        NewMessages();
        for (const ValueCase& c : table.cases) {
            for (const char* write : WRITES) {
                const std::string script = Replaced(write, {{"$S", std::to_string(table.single)},
                                                            {"$A", std::to_string(table.array)},
                                                            {"$T", std::to_string(table.type)},
                                                            {"$K", table.known},
                                                            {"$V", c.given}});
                EXPECT_EQ(Show(script), c.stored ? c.stored : table.knownShown) << script;
                const std::vector<std::string> messages = NewMessages();
                if (c.stored) {
                    EXPECT_EQ(messages, std::vector<std::string>{}) << script;
                } else {
                    ASSERT_EQ(messages.size(), 1u) << script;
                    EXPECT_NE(messages[0].find(table.refusal), std::string::npos) << script << "\n" << messages[0];
                }
            }
        }
    }
};

} // namespace

TEST_F(PropertyValueRangesTest, IntValues)
{
    ExpectTable({2,
                 14,
                 13,
                 "7",
                 "7",
                 "not a number from -2147483648 to 2147483647",
                 {
                     {"2147483647", "2147483647"},
                     {"-2147483648", "-2147483648"},
                     {"-1.9", "-1"},
                     {"-0", "0"},
                     {"'77'", "77"},
                     {"' 12 '", "12"},
                     {"true", "1"},
                     {"false", "0"},
                     {"null", "0"},
                     {"2 ** 31", nullptr},
                     {"-(2 ** 31) - 1", nullptr},
                     {"2 ** 32 - 1", nullptr},
                     {"2 ** 40", nullptr},
                     {"1e40", nullptr},
                     {"NaN", nullptr},
                     {"Infinity", nullptr},
                     {"-Infinity", nullptr},
                     {"'fast'", nullptr},
                 }});
}

// Uint values come back to scripts as the signed numbers of their 32 bits, and are
// taken in that form too.
TEST_F(PropertyValueRangesTest, UintValues)
{
    ExpectTable({13,
                 11,
                 15,
                 "7",
                 "7",
                 "not a number from -2147483648 to 4294967295",
                 {
                     {"2 ** 32 - 1", "-1"},
                     {"2 ** 31", "-2147483648"},
                     {"-1", "-1"},
                     {"-(2 ** 31)", "-2147483648"},
                     {"-0", "0"},
                     {"2.5", "2"},
                     {"'7'", "7"},
                     {"true", "1"},
                     {"2 ** 32", nullptr},
                     {"-(2 ** 31) - 1", nullptr},
                     {"2 ** 40", nullptr},
                     {"1e40", nullptr},
                     {"NaN", nullptr},
                     {"Infinity", nullptr},
                     {"'fast'", nullptr},
                 }});
}

// A Real value is a float: a number past the largest float would be stored as an
// infinity.
TEST_F(PropertyValueRangesTest, RealValues)
{
    ExpectTable({3,
                 15,
                 17,
                 "7",
                 "7",
                 "not a number from -3.4e38 to 3.4e38",
                 {
                     {"0.5", "0.5"},
                     {"-0", "0"},
                     {"'0.25'", "0.25"},
                     {"true", "1"},
                     {"null", "0"},
                     {"2 ** 40", "1099511627776"},
                     {"-(2 ** 31)", "-2147483648"},
                     {"3.4028234663852886e38", "3.4028234663852886e+38"},
                     {"-3.4028234663852886e38", "-3.4028234663852886e+38"},
                     {"3.4028236e38", nullptr},
                     {"1e40", nullptr},
                     {"-1e40", nullptr},
                     {"NaN", nullptr},
                     {"Infinity", nullptr},
                     {"-Infinity", nullptr},
                     {"'fast'", nullptr},
                 }});
}

// Each component of a vector is a Real value; a missing one is no number.
TEST_F(PropertyValueRangesTest, VectorComponents)
{
    ExpectTable({5,
                 17,
                 27,
                 "[7, 7, 7]",
                 "[7,7,7]",
                 "not an array of 3 numbers from -3.4e38 to 3.4e38",
                 {
                     {"[0.5, -0, '0.25']", "[0.5,0,0.25]"},
                     {"[true, null, 3.4028234663852886e38]", "[1,0,3.4028234663852886e+38]"},
                     {"{0: 1, 1: 2, 2: 3}", "[1,2,3]"},
                     {"[1, 2, 3, 4]", "[1,2,3]"},
                     {"[1e40, 0, 0]", nullptr},
                     {"[0, -1e40, 0]", nullptr},
                     {"[0, 0, NaN]", nullptr},
                     {"[Infinity, 0, 0]", nullptr},
                     {"[0, 'fast', 0]", nullptr},
                     {"[1, 2]", nullptr},
                     {"[1, undefined, 3]", nullptr},
                 }});
}
