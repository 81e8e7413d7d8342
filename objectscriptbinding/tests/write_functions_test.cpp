// The script functions that change objects, against the sample project.
#include "BindingFixture.h"
#include "ObjectScriptBindingLog.h"

#include <algorithm>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using WriteFunctionsTest = BindingFixture;

// -1 read as an index: no longer the 4294967295 of its 32 bits.
const char* const MINUS_ONE_REFUSED =
    "__setArrayProperty: argument 3 (index) is -1, not an integer from 0 to 4294967295; the call changes nothing";

} // namespace

// Each case writes through the script function and reads back in the same comma expression, so the
// shown value is what the engine stored after converting to the property's type. For example, '77'
// becomes 77 and -1.9 becomes -1. As a boolean, 0 gives false and 'no' gives true. A string with
// an embedded NUL is cut there, leaving "ab". A refused conversion keeps the old value: 0.5 stays
// after 'fast', and one message names the accepted range.
TEST_F(WriteFunctionsTest, SetPropertyConvertsByTheEnginesType)
{
    // The cases share one fixture and run in order, so later cases see earlier writes. The last
    // three read back undefined and each log one message: a property this object lacks, a property
    // id the engine does not know, and an object that does not exist.
    ExpectCases({
        {"(__setProperty(100001, 2, '77'), __getProperty(100001, 2))", "77", {}},
        {"(__setProperty(100001, 2, -1.9), __getProperty(100001, 2))", "-1", {}},
        {"(__setProperty(100001, 13, -1), __getProperty(100001, 13))", "-1", {}},
        {"(__setProperty(100001, 3, '0.5'), __getProperty(100001, 3))", "0.5", {}},
        {"(__setProperty(100001, 3, 'fast'), __getProperty(100001, 3))",
         "0.5",
         {"__setProperty: the value for property 3 is \"fast\", not a number from -3.4e38 to 3.4e38; the call changes "
          "nothing"}},
        {"(__setProperty(100001, 4, 0), __getProperty(100001, 4))", "false", {}},
        {"(__setProperty(100001, 4, 'no'), __getProperty(100001, 4))", "true", {}},
        {"(__setProperty(100002, 1, 'elixir'), __getPropertyString(100002, 1))", "\"elixir\"", {}},
        {R"((__setProperty(100002, 1, 'ab\0cd'), __getPropertyString(100002, 1)))", "\"ab\"", {}},
        {"(__setProperty(100002, 1, __getProperty(100001, 1)), __getPropertyString(100002, 1))", "\"Aria\"", {}},
        {"(__setProperty(100001, 5, [4, 5, 6]), __getProperty(100001, 5))", "[4,5,6]", {}},
        {"(__setProperty(100001, 5, {0: 7, 1: 8, 2: 9}), __getProperty(100001, 5))", "[7,8,9]", {}},
        {"(__setProperty(100001, 8, null), __getProperty(100001, 8))", "null", {}},
        {"(__setProperty(100001, 8, 100003), __getProperty(100001, 8))", "100003", {}},
        {"(__setProperty(200002, 20, -1), __getProperty(200002, 20))", "null", {}},
        {"(__setProperty(100002, 2, 5), __getProperty(100002, 2))",
         "undefined",
         {"Property [2] of Object [id:100002] is not existed"}},
        {"__setProperty(100001, 999, 1)",
         "undefined",
         {"Property [999] of Object [id:100001] is not existed in engine system"}},
        {"__setProperty(424242, 2, 1)", "undefined", {O_424242}},
    });
}

// The whole array is replaced and each element is converted to the array's element type. For
// example, 9.5 becomes 9, '8' becomes 8, 'x' becomes true and 7 becomes "7". Writing null empties
// the array. A null element reads back as null in property 21 of the scene but as 0 in property 11
// of the potion.
TEST_F(WriteFunctionsTest, SetPropertyReplacesWholeArrays)
{
    // ExpectCases first drains what was logged before, so each case is compared only with the
    // messages it produced itself.
    ExpectCases({
        {"(__setProperty(100001, 14, [7, '8', 9.5]), __getProperty(100001, 14))", "[7,8,9]", {}},
        {"(__setProperty(100001, 14, null), __getProperty(100001, 14))", "[]", {}},
        {"(__setProperty(100001, 16, [0, 'x']), __getProperty(100001, 16))", "[false,true]", {}},
        {"(__setProperty(100001, 6, ['x', 7]), __getPropertyString(100001, 6))", "[\"x\",\"7\"]", {}},
        {"(__setProperty(100002, 6, [__getProperty(100001, 1)]), __getPropertyString(100002, 6))", "[\"Aria\"]", {}},
        {"(__setProperty(200001, 21, [100002, null]), __getProperty(200001, 21))", "[100002,null]", {}},
        {"(__setProperty(100002, 11, [5, null, -1]), __getProperty(100002, 11))", "[5,0,-1]", {}},
        {"(__setProperty(200002, 10, [[1, 2], [3, 4]]), __getProperty(200002, 10))", "[[1,2],[3,4]]", {}},
    });
}

// Elements past the end are made with the null value of the array's type; the
// padding has a fixed bound.
TEST_F(WriteFunctionsTest, SetArrayPropertyPadsWithTheNullValues)
{
    // The potion's property 14 starts empty: index 3 pads elements 0 to 2 with the int null value
    // 0, then stores 9. After the null value is set to 7, index 5 pads index 4 with 7. Type 269
    // then sets it to 6. Index 8 pads index 7 with 6, not the 5 given under type 14, so type 14
    // did not change this padding. Index -1 is refused and the array stays [-1,0,3]. Index 1048576
    // is refused and the property stays absent.
    ExpectCases({
        {"(__setArrayProperty(100002, 14, 3, 9), __getProperty(100002, 14))", "[0,0,0,9]", {}},
        {"(__setArrayProperty(100002, 14, 1, '4'), __getProperty(100002, 14))", "[0,4,0,9]", {}},
        {"(__setAtomicTypeNull(13, 7), __setArrayProperty(100002, 14, 5, 1), __getProperty(100002, 14))",
         "[0,4,0,9,7,1]",
         {}},
        {"(__setAtomicTypeNull(269, 6), __setArrayProperty(100002, 14, 6, 2), __getProperty(100002, 14))",
         "[0,4,0,9,7,1,2]",
         {}},
        {"(__setAtomicTypeNull(14, 5), __setArrayProperty(100002, 14, 8, 3), __getProperty(100002, 14))",
         "[0,4,0,9,7,1,2,6,3]",
         {}},
        {"(__setAtomicTypeNull(27, [1, 2, 3]), __setArrayProperty(100002, 17, 1, [9, 9, 9]), "
         "__getProperty(100002, 17))",
         "[[1,2,3],[9,9,9]]",
         {}},
        {"(__setAtomicTypeNull(19, 'none'), __setArrayProperty(100002, 6, 1, 'b'), __getPropertyString(100002, 6))",
         "[\"none\",\"b\"]",
         {}},
        {"(__setAtomicTypeNull(21, 1), __setArrayProperty(100002, 16, 1, false), __getProperty(100002, 16))",
         "[true,false]",
         {}},
        {"(__setArrayProperty(200001, 21, 3, null), __getProperty(200001, 21))", "[200002,100001,null,null]", {}},
        {"(__setArrayProperty(100002, 11, 2, 8), __getProperty(100002, 11))", "[3,-1,8]", {}},
        {"(__setArrayProperty(100001, 18, 0, [0, 1, 2, 3]), __getProperty(100001, 18))", "[[0,1,2,3]]", {}},
        // A single-value property cannot be made an array: nothing is added.
        {"(__setArrayProperty(100002, 2, 0, 5), __getProperty(100002, 2))",
         "undefined",
         {"Property [2] of Object [id:100002] is not existed"}},
        {"(__setArrayProperty(100001, 14, -1, 5), __getProperty(100001, 14))", "[-1,0,3]", {MINUS_ONE_REFUSED}},
        {"(__setArrayProperty(100002, 15, 1048576, 5), __getProperty(100002, 15))",
         "undefined",
         {"index [1048576] is out of the range of array [15]", "Property [15] of Object [id:100002] is not existed"}},
        {"__setArrayProperty(100001, 999, 0, 5)", "undefined", {"Property[id:999] is not existed in engine system"}},
        {"__setArrayProperty(424242, 14, 0, 5)", "undefined", {O_424242}},
    });
    // Index 1048575 is accepted where 1048576 just above was refused. The absent property is made
    // and padded to 1,048,576 elements.
    EXPECT_EQ(Show("(__setArrayProperty(100002, 15, 1048575, 5), __getSize(100002, 15))"), "1048576");
}

// A refused call a script repeats in a loop is logged up to the bound, and then once
// that later ones are not: 2,000 calls write the bound's lines and one more, whatever
// refuses them. The count starts anew when the binding is registered again.
TEST_F(WriteFunctionsTest, RefusalsRepeatedInALoopAreLoggedUpToTheBound)
{
    // The notice logged once after the bound is passed. MAX_LOGGED_BINDING_LINES comes from
    // ObjectScriptBindingLog.h.
    const std::string later = "The scripts' calls of the object engine's functions were refused more than " +
                              std::to_string(MAX_LOGGED_BINDING_LINES) +
                              " times: later ones are refused without a word";
    // A global array whose element 0 is a getter that tries to destroy the hero, then yields 5.
    // Reading it inside __setProperty makes that destroy a refused re-entrant call, while the
    // write itself goes through with 5.
    m_Script.Run("var reentering = [1];\n"
                 "Object.defineProperty(reentering, 0, {get: function () { __destroyObject(100001); return 5; }});");
    // Four loops, each a call repeated 2,000 times with the one message its refusal logs. The
    // causes differ: re-entry, a negative index, a missing object and an integer beyond the int
    // range (2 ** 40).
    const struct {
        std::string call;
        std::string refusal;
    } loops[] = {
        {"__setProperty(100001, 14, reentering)",
         "An object engine function was called while another one read its arguments; call ignored"},
        {"__setArrayProperty(100001, 14, -1, i)", MINUS_ONE_REFUSED},
        {"__getProperty(424242, 2)", O_424242},
        {"__setProperty(100001, 2, 2 ** 40)",
         "__setProperty: the value for property 2 is 1099511627776, not a number from -2147483648 to 2147483647; the "
         "call changes nothing"},
    };
    // Registering the binding again restarts its count of logged refusals, so every loop starts
    // with the full bound.
    for (const auto& loop : loops) {
        ObjectEngineV8Interface(&m_Script.Host()).RegisterObjectEngineInterface();
        // Drops the lines logged before the loop, so the count covers the loop only.
        NewMessages();
        m_Script.Run("for (var i = 0; i < 2000; ++i) " + loop.call + ";");
        const std::vector<std::string> messages = NewMessages();
        // ASSERT stops the test on a wrong count. The bound's refusals plus the single notice make
        // exactly MAX_LOGGED_BINDING_LINES + 1 lines.
        ASSERT_EQ(messages.size(), MAX_LOGGED_BINDING_LINES + 1u) << loop.call;
        // All lines but the last must be this loop's own refusal, logged once per call until the
        // bound.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), loop.refusal), MAX_LOGGED_BINDING_LINES) << loop.call;
        EXPECT_EQ(messages.back(), later) << loop.call;
    }
    // After all loops the hero still exists. Property 14 is [5] from the re-entrant write, and
    // property 2 is still 120, so none of the refused calls changed anything.
    EXPECT_EQ(Show("[__getProperty(100001, 14), __getProperty(100001, 2), __haveObject(100001)]"), "[[5],120,true]");
}

// __insert puts a value before the index. The index may equal the size: 3 on three elements
// appends, while 5 is refused. An array argument inserts each of its elements in order, so [1, 2,
// 3] at 0 adds three. For vector arrays, [[1, 2], [3, 4]] inserts two vectors and [5, 6] one.
// Inserting into the potion's absent property 15 at index 0 of property 14 works, but index 1 of
// 15 is refused with two messages.
TEST_F(WriteFunctionsTest, InsertAndPushBackByTheArraysType)
{
    // Cases run in order on one fixture, so each expected array is the previous one with the new
    // insert applied.
    ExpectCases({
        {"(__insert(100001, 14, 3, 8), __getProperty(100001, 14))", "[-1,0,3,8]", {}},
        {"(__insert(100001, 14, 5, 8), __getProperty(100001, 14))",
         "[-1,0,3,8]",
         {"index [5] is out of the range of array [14]"}},
        {"(__insert(100001, 14, 0, [1, 2, 3]), __getProperty(100001, 14))", "[1,2,3,-1,0,3,8]", {}},
        {"(__insert(100001, 14, 1, -5), __getProperty(100001, 14))", "[1,-5,2,3,-1,0,3,8]", {}},
        {"(__insert(200002, 10, 0, [[1, 2], [3, 4]]), __getProperty(200002, 10))", "[[1,2],[3,4],[0,0],[1,2.5]]", {}},
        {"(__insert(200002, 10, 4, [5, 6]), __getProperty(200002, 10))", "[[1,2],[3,4],[0,0],[1,2.5],[5,6]]", {}},
        {"(__insert(200001, 21, 0, null), __getProperty(200001, 21))", "[null,200002,100001]", {}},
        {"(__insert(100002, 11, 0, null), __getProperty(100002, 11))", "[-1,3,-1]", {}},
        {"(__insert(100001, 6, 1, 'bold'), __getPropertyString(100001, 6))", "[\"brave\",\"bold\",\"swift\"]", {}},
        {"(__insert(100001, 6, 0, ['p', 'q']), __getPropertyString(100001, 6))",
         "[\"p\",\"q\",\"brave\",\"bold\",\"swift\"]",
         {}},
        {"(__insert(100001, 15, 0, '1.5'), __getProperty(100001, 15))", "[1.5,0.5,2]", {}},
        {"(__insert(100001, 16, 2, [1, 0]), __getProperty(100001, 16))", "[true,false,true,false]", {}},
        {"(__insert(100002, 14, 0, 5), __getProperty(100002, 14))", "[5]", {}},
        {"(__insert(100002, 15, 1, 5), __getProperty(100002, 15))",
         "undefined",
         {"index [1] is out of the range of array [15]", "Property [15] of Object [id:100002] is not existed"}},
        {"(__insert(100002, 2, 0, 5), __getProperty(100002, 2))",
         "undefined",
         {"Property [2] of Object [id:100002] is not existed"}},
        {"__insert(100001, 999, 0, 1)", "undefined", {"Property[id:999] is not existed in engine system"}},
        {"__insert(424242, 14, 0, 1)", "undefined", {O_424242}},
        {"(__pushback(100001, 15, 0.25), __getProperty(100001, 15))", "[1.5,0.5,2,0.25]", {}},
        {"(__pushback(100001, 18, [[0, 0, 0, 0], [1, 1, 1, 1]]), __getProperty(100001, 18))",
         "[[1,0,0,1],[0,0,0,0],[1,1,1,1]]",
         {}},
        {"(__pushback(100003, 6, 'first'), __getPropertyString(100003, 6))", "[\"first\"]", {}},
        {"__pushback(100001, 999, 1)", "undefined", {"Property[id:999] is not existed in engine system"}},
        {"__pushback(424242, 14, 1)", "undefined", {O_424242}},
    });
}

// A write that would make an object own itself or one of its owners is refused with
// the object, the property and the id named, and changes nothing: the scripts below
// each crashed every program once. The writes beside them that own nothing of the
// kind go through.
TEST_F(WriteFunctionsTest, AnObjectNeverComesToOwnItselfOrAnOwner)
{
    // Builds the exact refusal text from the writing object, the object it would own and the
    // property.
    const auto refused = [](unsigned int object, unsigned int owned, unsigned int property) {
        return "Object [id:" + std::to_string(object) + "] cannot own Object [id:" + std::to_string(owned) +
               "] through property [" + std::to_string(property) + "]: it is the object itself or one of its owners";
    };
    // The loops below repeat one refused write ten times, and all ten lines are expected.
    const auto tenTimes = [](const std::string& message) { return std::vector<std::string>(10, message); };
    // Writing 100001 as a number into list property 7 fails as "not an array" before any ownership
    // check, and the objects the list owns stay. Setting property 9 from the sword to the potion
    // destroys the sword it held, so __haveObject(100004) turns false. Property 8 accepts the
    // hero's own id.
    ExpectCases({
        // The hero owns the sword: the sword may not own the hero.
        {"(function () { for (var i = 0; i < 10; ++i) __setProperty(100004, 7, [null, 100001, 200002]); })()",
         "undefined", tenTimes(refused(SWORD, HERO, 7))},
        {"__setArrayProperty(100004, 7, 0, 100001)", "undefined", {refused(SWORD, HERO, 7)}},
        {"__pushback(100004, 7, 100001)", "undefined", {refused(SWORD, HERO, 7)}},
        {"__getProperty(100004, 7)", "undefined", {"Property [7] of Object [id:100004] is not existed"}},
        // Nor the hero itself.
        {"(function () { for (var i = 0; i < 10; ++i) __setArrayProperty(100001, 7, 100001, 100001); })()", "undefined",
         tenTimes(refused(HERO, HERO, 7))},
        {"__insert(100001, 7, 0, [200002, 100001])", "undefined", {refused(HERO, HERO, 7)}},
        {"__setProperty(100001, 7, [null, 100001, 200002])", "undefined", {refused(HERO, HERO, 7)}},
        {"[__getProperty(100001, 7), __haveObject(100002), __haveObject(200002)]", "[[100002,100003],true,true]", {}},
        // A number is no list: the list, and what it owns, stay.
        {"(__setProperty(100001, 7, 100001), [__getProperty(100001, 7), __haveObject(100002), __haveObject(100003)])",
         "[[100002,100003],true,true]",
         {"__setProperty: the value for property 7 is 100001, not an array; the call changes nothing"}},
        {"__setProperty(100001, 9, 100001)", "undefined", {refused(HERO, HERO, 9)}},
        {"[__getProperty(100001, 9), __haveObject(100004)]", "[100004,true]", {}},
        {"(__setProperty(100001, 9, 100002), [__getProperty(100001, 9), __haveObject(100004)])", "[100002,false]", {}},
        // Brutus comes to own the hero, who may then not own Brutus.
        {"(__pushback(100005, 7, 100001), __getProperty(100005, 7))", "[100001]", {}},
        {"__setProperty(100001, 9, 100005)", "undefined", {refused(HERO, BRUTUS, 9)}},
        {"(__setProperty(100001, 8, 100001), __getProperty(100001, 8))", "100001", {}},
    });
}

// What a script writes back into an owning property (the list it read with one
// more, the list as it was, an element or a reference with its own id) stays owned;
// only what the write leaves out is destroyed.
TEST_F(WriteFunctionsTest, WritingBackWhatAnOwningPropertyHoldsKeepsIt)
{
    // Creates an item with no owner, whose id is read back as text to build the expected outputs.
    m_Script.Run("var extra = __createObject({2: 10002});");
    const std::string extra = Show("extra");
    // Whether the potion, the map, the sword and the new item still exist, as four booleans.
    const std::string alive = "[100002, 100003, 100004, extra].map(function (id) { return __haveObject(id); })";
    const std::string owned = "[__getProperty(100001, 7), __getProperty(100001, 9), " + alive + "]";
    // Writing back the read list with extra added, the same list again, an element with its
    // current id, and property 9 with the id it holds each keep every object. Only the last write,
    // which leaves 100002 out, destroys it: the first flag turns false, while extra keeps existing
    // at its new index.
    ExpectCases({
        {"(function () { var inv = __getProperty(100001, 7); inv.push(extra); __setProperty(100001, 7, inv); })(), " +
             owned,
         "[[100002,100003," + extra + "],100004,[true,true,true,true]]",
         {}},
        {"(__setProperty(100001, 7, __getProperty(100001, 7)), " + owned + ")",
         "[[100002,100003," + extra + "],100004,[true,true,true,true]]",
         {}},
        {"(__setArrayProperty(100001, 7, 0, 100002), " + owned + ")",
         "[[100002,100003," + extra + "],100004,[true,true,true,true]]",
         {}},
        {"(__setProperty(100001, 9, 100004), " + owned + ")",
         "[[100002,100003," + extra + "],100004,[true,true,true,true]]",
         {}},
        {"(__setProperty(100001, 7, [extra, 100003]), " + owned + ")",
         "[[" + extra + ",100003],100004,[false,true,true,true]]",
         {}},
    });
}

// __erase accepts only indexes below the size, so 2 on [0,3] is refused. After one pop, [0] is
// left. In the fourth case, two pops on [0] leave [], and the second pop on the empty array logs
// nothing.
TEST_F(WriteFunctionsTest, EraseAndPopBack)
{
    ExpectCases({
        {"(__erase(100001, 14, 0), __getProperty(100001, 14))", "[0,3]", {}},
        {"(__erase(100001, 14, 2), __getProperty(100001, 14))",
         "[0,3]",
         {"index [2] is out of the range of array [14]"}},
        {"(__popback(100001, 14), __getProperty(100001, 14))", "[0]", {}},
        {"(__popback(100001, 14), __popback(100001, 14), __getProperty(100001, 14))", "[]", {}},
        {"__erase(100002, 14, 0)", "undefined", {"Property [14] of Object [id:100002] is not existed"}},
        {"__popback(100002, 14)", "undefined", {"Property [14] of Object [id:100002] is not existed"}},
        {"__popback(424242, 14)", "undefined", {O_424242}},
    });
}

// __addDefaultProperty gives true only when it adds. The potion gains property 2 with the default
// 100. A second call gives false, and so does property 14, with no message. An unknown property id
// and a missing object give undefined with a message. Deleting a property, and then deleting it
// again, both log that it is missing.
TEST_F(WriteFunctionsTest, PropertiesAddedAndDeleted)
{
    ExpectCases({
        {"__addDefaultProperty(100002, 2)", "true", {}},
        {"__getProperty(100002, 2)", "100", {}},
        {"__addDefaultProperty(100002, 2)", "false", {}},
        {"__addDefaultProperty(100002, 14)", "false", {}},
        {"__addDefaultProperty(100002, 999)", "undefined", {"Property [id:999] is not existed in engine system"}},
        {"__addDefaultProperty(424242, 2)", "undefined", {O_424242}},
        {"(__deleteProperty(100001, 2), __getProperty(100001, 2))",
         "undefined",
         {"Property [2] of Object [id:100001] is not existed"}},
        {"__deleteProperty(100001, 2)", "undefined", {"Property [2] of Object [id:100001] is not existed"}},
    });
}

TEST_F(WriteFunctionsTest, SettingsAndDestruction)
{
    // The setting keeps a negative -1 as written. Destroying an object already destroyed logs that
    // it does not exist.
    ExpectCases({
        {"(__setSetting(100001, 5), __getSetting(100001))", "5", {}},
        {"(__setSetting(100001, -1), __getSetting(100001))", "-1", {}},
        {"__setSetting(424242, 1)", "undefined", {O_424242}},
        {"(__destroyObject(100005), __haveObject(100005))", "false", {}},
        {"__destroyObject(100005)", "undefined", {"Object [id:100005] is not existed"}},
    });
}

TEST_F(WriteFunctionsTest, CreatedObjectsWithAndWithoutTheirClassDefaults)
{
    // __createDefaultObject yields the new id, which is shown as text and parsed to check the
    // object from C++.
    const std::string bare = Show("__createDefaultObject(10002)");
    const unsigned int bareId = static_cast<unsigned int>(std::stoul(bare));
    ASSERT_TRUE(m_Engine.HaveObject(bareId)) << bare;
    EXPECT_EQ(Object(bareId).GetClass(), CLASS_ITEM);
    // Key 3 of what __getObject returns has no keys, so the object was made without the class's
    // default properties.
    EXPECT_EQ(Show("Object.keys(__getObject(" + bare + ")[3]).join()"), "\"\"");

    // Key 1 gives the setting, key 2 the class and key 3 a map from property id to value. The
    // unknown 999 is logged and skipped. Property 11, not given, takes the class default [5,0].
    const std::string full = Show("__createObject({1: 1, 2: 10002, 3: {3: 9.5, 999: 1, 2: 42}})");
    const unsigned int fullId = static_cast<unsigned int>(std::stoul(full));
    ASSERT_TRUE(m_Engine.HaveObject(fullId)) << full;
    EXPECT_EQ(NewMessages(), std::vector<std::string>{"Property [id:999] is not existed in engine system"});
    EXPECT_EQ(Show("__getSetting(" + full + ")"), "1");
    EXPECT_EQ(Show("__getProperty(" + full + ", 3)"), "9.5");
    EXPECT_EQ(Show("__getProperty(" + full + ", 11)"), "[5,0]");
    // An item has no health by default, and setting a value does not add one.
    EXPECT_FALSE(Object(fullId).HaveProperty(Prop(2)));
}

// A description that is not an object, or a missing one, creates nothing: the engine's object list
// is the same before and after.
TEST_F(WriteFunctionsTest, CreateObjectNeedsAnObjectDescription)
{
    std::vector<unsigned int> before;
    m_Engine.GetAllObjects(before);
    NewMessages();
    EXPECT_EQ(Show("__createObject(5)"), "undefined");
    EXPECT_EQ(Show("__createObject()"), "undefined");
    EXPECT_EQ(NewMessages(), std::vector<std::string>(2, "The description of a new object is not an object"));
    std::vector<unsigned int> after;
    m_Engine.GetAllObjects(after);
    EXPECT_EQ(after, before);

    // Properties that are not an object are skipped; the class defaults stay.
    const std::string id = Show("__createObject({2: 10002, 3: 7})");
    // Key 3 given as 7 rather than an object is skipped without a message, and the class defaults
    // such as property 11 = [5,0] are still made.
    EXPECT_EQ(Show("__getProperty(" + id + ", 11)"), "[5,0]");
    EXPECT_TRUE(NewMessages().empty());
}

// Reading an argument may run script code (a getter of an element or of a member);
// functions called from there are refused, so the object the outer function works on
// cannot be destroyed under it.
TEST_F(WriteFunctionsTest, FunctionsCalledWhileAnotherReadsItsArgumentsAreRefused)
{
    // In both cases the getter's destroy is refused and logged once, and the outer call goes on.
    // __setProperty stores the 5 the getter returns, and after __createObject the hero still
    // exists.
    ExpectCases({
        {"(function () {\n"
         "  var values = [1];\n"
         "  Object.defineProperty(values, 0, {get: function () { __destroyObject(100001); return 5; }});\n"
         "  __setProperty(100001, 14, values);\n"
         "  return __getProperty(100001, 14);\n"
         "})()",
         "[5]",
         {"An object engine function was called while another one read its arguments; call ignored"}},
        {"(__createObject({2: 10002, 3: {get 3() { __destroyObject(100001); return 1; }}}), __haveObject(100001))",
         "true",
         {"An object engine function was called while another one read its arguments; call ignored"}},
    });
}

// An argument whose reading throws is kept from the script: the call is refused,
// or goes on with what the reading gives up with, and the script after it still runs.
TEST_F(WriteFunctionsTest, ArgumentsThatThrowDoNotStopTheScript)
{
    NewMessages();
    // One getter throws while an array element is read, the other while the class key of a
    // description is read. The after variable records how far the script got.
    m_Script.Run("var after = 0;\n"
                 "var values = [1, 2];\n"
                 "Object.defineProperty(values, 1, {get: function () { throw new TypeError('no element'); }});\n"
                 "__setProperty(100001, 14, values);\n"
                 "after = 1;\n"
                 "__createObject({get 2() { throw new TypeError('no class'); }});\n"
                 "after = 2;\n");
    // after is 2, so the script ran past both calls. Property 14 keeps [-1,0,3] because the failed
    // element read refused the whole write.
    EXPECT_EQ(Show("[after, __getProperty(100001, 14)]"), "[2,[-1,0,3]]");
    // After the throw, the class key reads as undefined, so __createObject reports it as no
    // integer instead of stopping.
    EXPECT_EQ(NewMessages(),
              (std::vector<std::string>{
                  "__setProperty: element 1 of the value for property 14 is not a number from -2147483648 to "
                  "2147483647 or cannot be read; the call changes nothing",
                  "__createObject: key 2 of argument 1 (class id) is undefined, not an integer from 0 to "
                  "4294967295; the call changes nothing"}));
    // The TypeError itself reaches the host's log, not the binding's.
    EXPECT_NE(m_Log.Text("VeltaneJsInterface").find("TypeError: no class"), std::string::npos)
        << m_Log.Text("VeltaneJsInterface");
}
