// Conversions between script values and engine values, called directly.
#include "BindingFixture.h"
#include "VeltaneJSDataAdapter.h"

#include <cmath>
#include <functional>
#include <sstream>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using Adapter = VeltaneJSDataAdapter;
using Value = Adapter::Value;

// Writes NaN as "NaN" because the stream's own text for NaN varies by library. Other values use
// the stream's default six significant digits, so 0.5 gives "0.5" and 2.5 gives "2.5".
std::string Text(float value)
{
    if (std::isnan(value))
        return "NaN";
    std::ostringstream text;
    text << value;
    return text.str();
}

// Joins the components with commas inside parentheses, so {1, 2, NaN} gives "(1,2,NaN)". A
// vector<float> result takes this overload rather than the template below, because a non-template
// overload is preferred on an exact match.
std::string Text(const std::vector<float>& components)
{
    std::string text = "(";
    for (size_t i = 0; i < components.size(); ++i)
        text += (i ? "," : "") + Text(components[i]);
    return text + ")";
}

std::string Text(const Vector2& v)
{
    return Text(std::vector<float>{v.x, v.y});
}
std::string Text(const Vector3& v)
{
    return Text(std::vector<float>{v.x, v.y, v.z});
}
std::string Text(const Vector4& v)
{
    return Text(std::vector<float>{v.x, v.y, v.z, v.w});
}

// Separates the values with spaces. Strings are quoted, so an empty or truncated string still
// shows, and a bool prints as 0 or 1.
template <typename T>
std::string Text(const std::vector<T>& values)
{
    std::string text;
    for (const T& value : values) {
        std::ostringstream one;
        if constexpr (std::is_same_v<T, std::string>)
            one << '"' << value << '"';
        else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>)
            one << Text(value);
        else
            one << value;
        // Every formatted item is non-empty, so only the first item has no space before it.
        text += (text.empty() ? "" : " ") + one.str();
    }
    return text;
}

// A script expression, and the text its converted value must give.
struct Conversion {
    std::string expression;
    std::string converted;
};

// The conversions run inside the host's context, as they do inside a script call.
class ConversionTest : public BindingFixture {
protected:
    // Evaluates each expression, converts the resulting value and compares the text. EXPECT_EQ
    // lets the remaining cases run after a failure, and the expression is streamed into the
    // message to name the failing case.
    void ExpectConverted(const std::function<std::string(Value)>& convert, const std::vector<Conversion>& cases)
    {
        for (const Conversion& c : cases)
            EXPECT_EQ(convert(m_Script.Evaluate(c.expression)), c.converted) << c.expression;
    }

    // Declared before m_Inside, so the handle scope opens first and closes last. The values that
    // Evaluate returns stay alive for the whole test.
    v8::HandleScope m_Handles{m_Script.Isolate()};
    v8::Context::Scope m_Inside{m_Script.Host().GetContext()};
};

} // namespace

TEST_F(ConversionTest, NumbersIdsAndBooleans)
{
    // These cases follow ToInt32: 4294967295 wraps modulo 2^32 to -1, 2.9 truncates to 2,
    // undefined and NaN give 0, and valueOf is called. A Symbol, whose numeric conversion throws,
    // reads as 0.
    ExpectConverted([](Value v) { return std::to_string(Adapter::ConvertToInt32(v)); },
                    {{"-1", "-1"},
                     {"4294967295", "-1"},
                     {"'12'", "12"},
                     {"2.9", "2"},
                     {"undefined", "0"},
                     {"NaN", "0"},
                     {"({valueOf: function () { return 7; }})", "7"},
                     {"Symbol()", "0"}});
    // -1 wraps modulo 2^32 to 4294967295, and 1.5 truncates to 1.
    ExpectConverted([](Value v) { return std::to_string(Adapter::ConvertToUint32(v)); },
                    {{"-1", "4294967295"}, {"null", "0"}, {"undefined", "0"}, {"1.5", "1"}, {"'abc'", "0"}});
    // null and -1 both become 4294967295, while undefined becomes 0.
    ExpectConverted([](Value v) { return std::to_string(Adapter::ConvertToObjectId(v)); },
                    {{"null", "4294967295"}, {"undefined", "0"}, {"-1", "4294967295"}, {"5", "5"}});
    // Follows script truthiness, so the string '0' and an empty array are true.
    ExpectConverted(
        [](Value v) { return std::string(Adapter::ConvertToBoolean(v) ? "true" : "false"); },
        {{"''", "false"}, {"'0'", "true"}, {"[]", "true"}, {"0", "false"}, {"NaN", "false"}, {"null", "false"}});
    // undefined gives NaN but null gives 0, as with the script's own number conversion.
    ExpectConverted([](Value v) { return Text(Adapter::ConvertToReal(v)); },
                    {{"'2.5'", "2.5"}, {"'x'", "NaN"}, {"true", "1"}, {"undefined", "NaN"}, {"null", "0"}});
}

TEST_F(ConversionTest, TextsEndAtTheirFirstNul)
{
    ExpectConverted(
        [](Value v) {
            // The buffer is pre-filled, so any leftover earlier text would show in the result.
            std::string out = "old text";
            // The cases show a NUL ending the text, é coming out as its two UTF-8 bytes, and a
            // lone surrogate becoming the three bytes of the replacement character.
            return Adapter::ConvertToString(v, out);
        },
        {{"12", "12"},
         {R"('ab\0cd')", "ab"},
         {"null", "null"},
         {"[1, 2]", "1,2"},
         {"'h\\u00e9llo'", "h\xc3\xa9llo"},
         {"'\\ud800'", "\xef\xbf\xbd"},
         {"Symbol()", ""}});
}

TEST_F(ConversionTest, VectorsReadElementsOfAnyObject)
{
    ExpectConverted(
        [](Value v) {
            Vector3 out;
            // Missing components read as NaN and extra elements are ignored. Any object with index
            // keys is read, but a primitive, even the string '123', gives all NaN.
            return Text(Adapter::ConvertToVector3(v, out));
        },
        {{"[1, 2, 3]", "(1,2,3)"},
         {"[1, 2]", "(1,2,NaN)"},
         {"[1, 2, 3, 4]", "(1,2,3)"},
         {"({0: 4, 1: '5', 2: 6})", "(4,5,6)"},
         {"['a', null, true]", "(NaN,0,1)"},
         {"5", "(NaN,NaN,NaN)"},
         {"'123'", "(NaN,NaN,NaN)"},
         {"undefined", "(NaN,NaN,NaN)"}});
    ExpectConverted(
        [](Value v) {
            Vector2 out;
            return Text(Adapter::ConvertToVector2(v, out));
        },
        {{"[0.5, -2]", "(0.5,-2)"}, {"[]", "(NaN,NaN)"}});
    ExpectConverted(
        [](Value v) {
            Vector4 out;
            return Text(Adapter::ConvertToVector4(v, out));
        },
        {{"[1, 2, 3, 4]", "(1,2,3,4)"}, {"[1]", "(1,NaN,NaN,NaN)"}});
}

TEST_F(ConversionTest, ArraysAppendOneValuePerElement)
{
    ExpectConverted(
        [](Value v) {
            // Starts with 9, so each case shows that the conversion appends after the existing
            // contents. -3.5 truncates to -3, and a hole reads as 0. A plain object with a length
            // reads as nothing.
            std::vector<int> out{9};
            return Text(Adapter::ConvertToInt32Array(v, out));
        },
        {{"[1, '2', -3.5]", "9 1 2 -3"},
         {"[]", "9"},
         {"5", "9"},
         {"({length: 2, 0: 1, 1: 2})", "9"},
         {"[, 4]", "9 0 4"}});
    ExpectConverted(
        [](Value v) {
            std::vector<unsigned int> out;
            // With true, null becomes 4294967295; with false (below), it becomes 0. -1 wraps
            // either way.
            return Text(Adapter::ConvertToUint32Array(v, out, true));
        },
        {{"[5, null]", "5 4294967295"}, {"[-1, undefined]", "4294967295 0"}});
    ExpectConverted(
        [](Value v) {
            std::vector<unsigned int> out;
            return Text(Adapter::ConvertToUint32Array(v, out, false));
        },
        {{"[5, null]", "5 0"}});
    ExpectConverted(
        [](Value v) {
            std::vector<bool> out;
            return Text(Adapter::ConvertToBoolArray(v, out));
        },
        {{"[0, 'x', null]", "0 1 0"}});
    ExpectConverted(
        [](Value v) {
            std::vector<float> out;
            return Text(Adapter::ConvertToRealArray(v, out));
        },
        {{"[0.5, 'x']", "(0.5,NaN)"}});
    ExpectConverted(
        [](Value v) {
            std::vector<std::string> out;
            // Each element is converted as a single string would be, so 'b\0c' stops at its NUL.
            return Text(Adapter::ConvertToStringArray(v, out));
        },
        {{R"(['a', 1, 'b\0c'])", "\"a\" \"1\" \"b\""}});
    ExpectConverted(
        [](Value v) {
            std::vector<Vector2> out;
            // A short element is padded with NaN, and a non-array element gives all NaN.
            return Text(Adapter::ConvertToVector2Array(v, out));
        },
        {{"[[1, 2], [3], 7]", "(1,2) (3,NaN) (NaN,NaN)"}});
    ExpectConverted(
        [](Value v) {
            std::vector<Vector3> out;
            return Text(Adapter::ConvertToVector3Array(v, out));
        },
        {{"[[1, 2, 3]]", "(1,2,3)"}});
}

// An element whose conversion throws ends the reading; the elements from it on read
// as zero, and nothing fails.
TEST_F(ConversionTest, AnElementThatThrowsEndsTheReading)
{
    // Stops the thrown exceptions from propagating and lets the end of the test confirm that one
    // was raised.
    v8::TryCatch caught(m_Script.Isolate());
    std::vector<int> numbers;
    Adapter::ConvertToInt32Array(m_Script.Evaluate("[1, Symbol(), 3]"), numbers);
    // The full length is kept, but the Symbol ends the reading, so even the convertible 3 reads as
    // 0.
    EXPECT_EQ(numbers, (std::vector<int>{1, 0, 0}));
    std::vector<Vector2> vectors;
    Adapter::ConvertToVector2Array(m_Script.Evaluate("[[1, 2], {get 0() { throw 1; }}, [5, 6]]"), vectors);
    // Elements from the throwing getter on read as zero, not as the NaN of a missing component.
    EXPECT_EQ(vectors, (std::vector<Vector2>{Vector2(1, 2), Vector2(0, 0), Vector2(0, 0)}));
    EXPECT_TRUE(caught.HasCaught());
}

// A sparse array can claim billions of elements at no cost to the script; reading
// one stops at a fixed length.
TEST_F(ConversionTest, HugeArraysAreReadUpToTheLimit)
{
    std::vector<int> out;
    // 4294967295 is the largest length an array may have. Only index 0 holds a value.
    Adapter::ConvertToInt32Array(m_Script.Evaluate("(function () { var a = [1]; a.length = 4294967295; return a; })()"),
                                 out);
    // The logged line below shows the limit is 1048576.
    ASSERT_EQ(out.size(), Adapter::MAX_SCRIPT_ARRAY_LENGTH);
    EXPECT_EQ(out.front(), 1);
    // The last element read is a hole, so it is 0.
    EXPECT_EQ(out.back(), 0);
    EXPECT_EQ(NewMessages(),
              std::vector<std::string>{"A script array of 4294967295 elements is read as its first 1048576"});
}

TEST_F(ConversionTest, KindsOfValues)
{
    // An array-like object with a length still gives 0.
    ExpectConverted([](Value v) { return std::to_string(Adapter::GetArraySize(v)); },
                    {{"[1, 2, 3]", "3"}, {"[]", "0"}, {"5", "0"}, {"({length: 3})", "0"}});
    const auto yesNo = [](bool b) { return std::string(b ? "yes" : "no"); };
    ExpectConverted([&](Value v) { return yesNo(Adapter::IsArrayArray(v)); },
                    {{"[]", "no"}, {"[[1]]", "yes"}, {"[1, [2]]", "no"}, {"'[[1]]'", "no"}});
    // ['a', 1] passes, so only the first element decides the result here. An empty array gives no.
    ExpectConverted([&](Value v) { return yesNo(Adapter::IsArrayString(v)); },
                    {{"[]", "no"}, {"['a', 1]", "yes"}, {"[1, 'a']", "no"}});
    ExpectConverted([&](Value v) { return yesNo(Adapter::IsNull(v)); }, {{"null", "yes"}, {"undefined", "no"}});
    // A String wrapper object is not a string.
    ExpectConverted([&](Value v) { return yesNo(Adapter::IsString(v)); },
                    {{"'a'", "yes"}, {"new String('a')", "no"}, {"1", "no"}});
    ExpectConverted([&](Value v) { return yesNo(Adapter::IsArray(v)); }, {{"[]", "yes"}, {"({0: 1})", "no"}});
}

TEST_F(ConversionTest, EngineValuesMadeIntoScriptValues)
{
    // A uint reaches the script as the signed number of its 32 bits.
    EXPECT_EQ(m_Script.Show(Adapter::ConvertUint32(4294967295u)), "-1");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertUint32(7)), "7");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertInt32(-7)), "-7");
    // The float is widened, so the script sees its binary value rather than 0.1.
    EXPECT_EQ(m_Script.Show(Adapter::ConvertReal(0.1f)), "0.10000000149011612");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertBoolean(true)), "true");
    // The string is five bytes long, but the script gets only the part before the NUL.
    EXPECT_EQ(m_Script.Show(Adapter::ConvertString(std::string("ab\0cd", 5))), "\"ab\"");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertVector2(Vector2(1, 2))), "[1,2]");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertVector3(Vector3(1, 2, 3))), "[1,2,3]");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertVector4(Vector4(1, 2, 3, 4))), "[1,2,3,4]");

    const IObject& hero = Object(HERO);
    // The hero's property 8 holds 100005, while the same property on SWORD converts to null.
    EXPECT_EQ(m_Script.Show(Adapter::ConvertObjectId(hero[Prop(8)])), "100005");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertObjectId(Object(SWORD)[Prop(8)])), "null");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertInt32Array(hero[Prop(14)])), "[-1,0,3]");
    // With true, the element 4294967295 becomes null; with false, it shows as -1.
    EXPECT_EQ(m_Script.Show(Adapter::ConvertUint32Array(Object(POTION)[Prop(11)], true)), "[3,null]");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertUint32Array(Object(POTION)[Prop(11)], false)), "[3,-1]");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertBoolArray(hero[Prop(16)])), "[true,false]");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertRealArray(hero[Prop(15)])), "[0.5,2]");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertStringArray(hero[Prop(6)])), "[\"brave\",\"swift\"]");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertVector2Array(Object(SPAWN)[Prop(10)])), "[[0,0],[1,2.5]]");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertVector3Array(Object(SPAWN)[Prop(17)])), "[[0,0,0],[1,1,1]]");
    EXPECT_EQ(m_Script.Show(Adapter::ConvertVector4Array(hero[Prop(18)])), "[[1,0,0,1]]");
}
