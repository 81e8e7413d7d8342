// The script functions that read objects, against the sample project.
#include "BindingFixture.h"
#include "ImageShapes.h"
#include "ObjectPropertyFactory.h"
#include "ScalarObjectProperties.h"

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

using ReadFunctionsTest = BindingFixture;

} // namespace

TEST_F(ReadFunctionsTest, ClassSettingAndExistence)
{
    ExpectCases({
        {"__getClass(100001)", "10001", {}},
        {"__getSetting(100001)", "2", {}},
        {"__getSetting(200001)", "-1", {}},
        {"__getSetting(424242)", "undefined", {O_424242}},
        {"__haveObject(100001)", "true", {}},
        {"__haveObject(4)", "false", {}},
        {"__haveObject(-1)", "false", {}},
    });
}

TEST_F(ReadFunctionsTest, PropertiesComeBackByTheirType)
{
    ExpectCases({
        {"__getProperty(100001, 2)", "120", {}},
        {"__getProperty(100001, 3)", "2.5", {}},
        {"__getProperty(100001, 4)", "true", {}},
        {"__getProperty(100001, 5)", "[1,2,3]", {}},
        {"__getProperty(100001, 1)", StringIdOf(HERO, 1), {}},
        {"__getPropertyString(100001, 1)", "\"Aria\"", {}},
        {"__getPropertyString(100001, 6)", "[\"brave\",\"swift\"]", {}},
        {"__getProperty(100001, 7)", "[100002,100003]", {}},
        {"__getProperty(100001, 8)", "100005", {}},
        {"__getProperty(100004, 8)", "null", {}},
        {"__getProperty(100002, 11)", "[3,-1]", {}},
        {"__getProperty(100001, 13)", "7", {}},
        {"__getProperty(100001, 14)", "[-1,0,3]", {}},
        {"__getProperty(100001, 15)", "[0.5,2]", {}},
        {"__getProperty(100001, 16)", "[true,false]", {}},
        {"__getProperty(100001, 18)", "[[1,0,0,1]]", {}},
        {"__getProperty(200001, 12)", "[0.25,0.5,0.75,1]", {}},
        {"__getProperty(200001, 19)", "[2,2]", {}},
        {"__getProperty(200001, 21)", "[200002,100001]", {}},
        {"__getProperty(200002, 10)", "[[0,0],[1,2.5]]", {}},
        {"__getProperty(200002, 17)", "[[0,0,0],[1,1,1]]", {}},
        {"__getProperty(200002, 20)", "100001", {}},
        {"__getPropertyString(100001, 2)", "undefined", {}},
        {"__getProperty(100002, 2)", "undefined", {"Property [2] of Object [id:100002] is not existed"}},
        {"__getPropertyString(424242, 1)", "undefined", {O_424242}},
    });
    EXPECT_EQ(Show("__getProperty(100001, 6)"), "[" + StringIdOf(HERO, 6, 0) + "," + StringIdOf(HERO, 6, 1) + "]");
}

TEST_F(ReadFunctionsTest, ElementsAreCheckedAgainstTheSize)
{
    ExpectCases({
        {"__getArrayProperty(100001, 14, 0)", "-1", {}},
        {"__getArrayProperty(100001, 7, 1)", "100003", {}},
        {"__getArrayProperty(100002, 11, 1)", "-1", {}},
        {"__getArrayProperty(200001, 21, 0)", "200002", {}},
        {"__getArrayProperty(100001, 15, 1)", "2", {}},
        {"__getArrayProperty(100001, 16, 1)", "false", {}},
        {"__getArrayProperty(200002, 10, 1)", "[1,2.5]", {}},
        {"__getArrayProperty(200002, 17, 1)", "[1,1,1]", {}},
        {"__getArrayProperty(100001, 18, 0)", "[1,0,0,1]", {}},
        {"__getArrayPropertyString(100001, 6, 1)", "\"swift\"", {}},
        {"__getArrayPropertyString(100001, 14, 0)", "undefined", {}},
        {"__getArrayProperty(100001, 14, 3)", "undefined", {"index [3] is out of the range of array [14]"}},
        {"__getArrayProperty(100001, 2, 0)", "undefined", {"index [0] is out of the range of array [2]"}},
        {"__getArrayProperty(100002, 14, 0)", "undefined", {"Property [14] of Object [id:100002] is not existed"}},
        {"__getArrayPropertyString(424242, 6, 0)", "undefined", {O_424242}},
    });
    EXPECT_EQ(Show("__getArrayProperty(100001, 6, 0)"), StringIdOf(HERO, 6, 0));
}

TEST_F(ReadFunctionsTest, SizesOfArraysAndOfPropertiesTheObjectLacks)
{
    ExpectCases({
        {"__getSize(100001, 14)", "3", {}},
        {"__getSize(100001, 17)", "0", {}},
        {"__getSize(100001, 2)", "0", {}},
        {"__getSize(424242, 14)", "0", {}},
        {"__getSize(100001, 999)", "undefined", {"Property [id:999] is not existed in engine system"}},
        {"__getSize(424242, 999)", "undefined", {O_424242}},
    });
    // A value the object holds for a property the engine no longer defines.
    m_Engine.GetObjectPropertyFactory()->RemovePropertyMetaData(2);
    ExpectCases({
        {"__getSize(100001, 2)", "undefined", {"Property [id:2] is not array"}},
        {"__getSize(100002, 2)", "undefined", {"Property [id:2] is not existed in engine system"}},
    });
}

TEST_F(ReadFunctionsTest, WholeObjects)
{
    ExpectCases({
        {"__getObject(200002)[0]", "200002", {}},
        {"__getObject(200002)[1]", "0", {}},
        {"__getObject(200002)[2]", "10003", {}},
        {"Object.keys(__getObject(200002)[3]).join()", "\"1,5,10,17,20\"", {}},
        {"__getObject(200002)[3][10]", "[[0,0],[1,2.5]]", {}},
        {"__getObject(200002)[3][20]", "100001", {}},
        {"__getObject(200001)[1]", "-1", {}},
        {"__getObject(100004)[3][8]", "null", {}},
        {"__getObject(424242)", "undefined", {O_424242}},
    });
}

// "__getObject" is made in script around its native: it keeps the native's check of
// its argument, which it reads without running script code, and it uses no global a
// script may replace.
TEST_F(ReadFunctionsTest, WholeObjectsKeepTheGuardsOfANative)
{
    const std::string refused =
        "__getObject: argument 1 (object id) is an object, not an integer from -2147483648 to 4294967295; the call "
        "changes nothing";
    ExpectCases({
        {"(function () {\n"
         "  var ran = false;\n"
         "  var read = __getObject({valueOf: function () { ran = true; return 200002; }});\n"
         "  return [read, ran];\n"
         "})()",
         "[undefined,false]",
         {refused}},
        {"(function () {\n"
         "  var kept = [Array, Float64Array, Uint32Array];\n"
         "  Array = Float64Array = Uint32Array = undefined;\n"
         "  var read = __getObject(200002)[3][10];\n"
         "  Array = kept[0], Float64Array = kept[1], Uint32Array = kept[2];\n"
         "  return read;\n"
         "})()",
         "[[0,0],[1,2.5]]",
         {}},
    });
}

// Objects are made from buffers the binding reuses: one read before others, larger
// and smaller, keeps its own values.
TEST_F(ReadFunctionsTest, WholeObjectsKeepTheirValuesAfterLaterReads)
{
    m_Script.Run("var first = __getObject(200002), shown = JSON.stringify(first);"
                 "for (var id of [100001, 100002, 100003, 100004, 100005, 200001, 200002]) __getObject(id);");
    EXPECT_EQ(Show("JSON.stringify(first) === shown && shown === JSON.stringify(__getObject(200002))"), "true");
}

// The binding's helpers belong to one context: a context made after the first is
// closed makes its own and reads the same objects.
TEST_F(ReadFunctionsTest, WholeObjectsReadTheSameInANewContext)
{
    VeltaneJsInterface& host = m_Script.Host();
    v8::HandleScope scope(host.GetIsolate());
    const auto text = [&](const std::string& expression) {
        const v8::String::Utf8Value value(host.GetIsolate(), host.RunScript(expression));
        return std::string(*value, value.length());
    };
    const std::string object = "JSON.stringify(__getObject(200002))";
    const std::string before = text(object);
    ASSERT_NE(before.find("\"0\":200002"), std::string::npos) << before;
    host.Close();
    host.CreateContext();
    EXPECT_EQ(text(object), before);
    EXPECT_EQ(text(object), before); // the second read finds the helpers the first made
}

TEST_F(ReadFunctionsTest, FindValueGivesTheIndicesOfMatchingElements)
{
    m_Script.Run("__setProperty(200001, 21, [100003, null, 100003]);");
    ExpectCases({
        {"__findValue(200001, 21, 100003)", "[0,2]", {}},
        {"__findValue(200001, 21, null)", "[1]", {}},
        {"__findValue(100001, 7, 100003)", "[1]", {}},
        {"__findValue(100002, 11, -1)", "[1]", {}},
        {"__findValue(100001, 14, 4294967295)", "[0]", {}},
        {"__findValue(100001, 14, 5)", "[]", {}},
        {"__findValue(100001, 15, 2)", "[]", {}},
        {"__findValue(100001, 2, 120)", "[]", {}},
        {"__findValue(100002, 14, 1)", "undefined", {"Property [14] of Object [id:100002] is not existed"}},
    });
}

// Every value of every object of the project reads the same through "__getObject"
// as through "__getProperty", and the object has a key for each of its properties.
TEST_F(ReadFunctionsTest, WholeObjectsHoldWhatEachPropertyReads)
{
    m_Script.Run("function differences(id) {\n"
                 "  var whole = __getObject(id), found = [];\n"
                 "  Object.keys(whole[3]).forEach(function (key) {\n"
                 "    if (show(whole[3][key]) !== show(__getProperty(id, +key))) found.push(key);\n"
                 "  });\n"
                 "  return found;\n"
                 "}");
    std::vector<unsigned int> ids;
    m_Engine.GetAllObjects(ids);
    ASSERT_GE(ids.size(), 7u);
    for (unsigned int id : ids) {
        std::vector<ENUM_OBJECT_PROPERTY> properties;
        Object(id).GetAllProperties(properties);
        const std::string object = std::to_string(id);
        EXPECT_EQ(Show("differences(" + object + ")"), "[]") << id;
        EXPECT_EQ(Show("Object.keys(__getObject(" + object + ")[3]).length"), std::to_string(properties.size())) << id;
    }
    EXPECT_TRUE(NewMessages().empty());
}

// An object whose shape is read often is made by a function of that shape's own:
// it reads as at first, shows values changed since, gives a fresh object each time,
// and reads right again once its shape changes.
TEST_F(ReadFunctionsTest, ObjectsReadOftenReadAsAtFirst)
{
    m_Script.Run("var READS = " + std::to_string(ImageShapes::OFTEN + 1) +
                 ";\n"
                 "function readsDiffer(id) {\n"
                 "  var first = show(__getObject(id));\n"
                 "  for (var i = 0; i < READS; ++i)\n"
                 "    if (show(__getObject(id)) !== first) return i;\n"
                 "  return -1;\n"
                 "}");
    std::vector<unsigned int> ids;
    m_Engine.GetAllObjects(ids);
    for (unsigned int id : ids)
        EXPECT_EQ(Show("readsDiffer(" + std::to_string(id) + ")"), "-1") << id;
    ExpectCases({
        {"__setProperty(100001, 2, 77), __getObject(100001)[3][2]", "77", {}},
        {"(function () {\n"
         "  var read = __getObject(100001);\n"
         "  read[3][2] = -7, read[3][14][0] = -7, read[0] = -7;\n"
         "  return show(__getObject(100001)).indexOf(-7);\n"
         "})()",
         "-1",
         {}},
        {"__setProperty(100001, 14, [9]), __getObject(100001)[3][14]", "[9]", {}},
        {"readsDiffer(100001)", "-1", {}},
        {"__getObject(100001)[3][14]", "[9]", {}},
    });
}

// A value is read through its own class, whatever its property's type says: the
// placeholder, which answers the any-object code without being an any-object value,
// is asked for its number once per read (it counts up), and an integer held by a
// property of real numbers stays an integer.
TEST_F(ReadFunctionsTest, WholeObjectsReadEachValueThroughItsOwnClass)
{
    constexpr unsigned int ANY = 901, REAL = 902;
    ObjectPropertyFactory& factory = *m_Engine.GetObjectPropertyFactory();
    factory.InsertProperyMetaData(ANY, {PROPERTY_TYPE_ANY_OBJECT});
    factory.InsertProperyMetaData(REAL, {PROPERTY_TYPE_REAL});
    VeltaneDummyProperty placeholder;
    const IntObjectProperty minusFive(-5);
    VeltaneObjectProperty* integer = factory.CreateProperty(&minusFive);
    ASSERT_NE(integer, nullptr);
    Object(HERO).AddProperty(Prop(ANY), &placeholder);
    Object(HERO).AddProperty(Prop(REAL), integer);
    ASSERT_EQ(&Object(HERO)[Prop(ANY)], &placeholder);
    ASSERT_EQ(&Object(HERO)[Prop(REAL)], integer);

    VeltaneDummyProperty::DUMMY_VALUE = 40;
    ExpectCases({
        {"__getObject(100001)[3][901]", "40", {}},
        {"__getObject(100001)[3][901]", "41", {}},
        {"__getObject(100001)[3][902]", "-5", {}},
    });
    EXPECT_EQ(VeltaneDummyProperty::DUMMY_VALUE, 43u);
    Object(HERO).DeleteProperty(Prop(ANY)); // the placeholder is this test's own
}

// Arrays of every kind and of each length around the sizes the whole-object reads
// write out read the same whole as one by one, at first and once their object's
// shape is read often, also after the script replaced Array and its push.
TEST_F(ReadFunctionsTest, WholeObjectsHoldArraysOfEveryLength)
{
    m_Script.Run("var READS = " + std::to_string(ImageShapes::OFTEN + 1) +
                 ";\n"
                 "function element(property, i) {\n"
                 "  switch (property) {\n"
                 "  case 6: return 'word ' + i;\n"
                 "  case 7: case 21: return i % 2 ? null : 100002;\n"
                 "  case 16: return i % 3 === 0;\n"
                 "  case 10: return [i, 2.5];\n"
                 "  case 17: return [i, -i, 0.25];\n"
                 "  case 18: return [i, 0.5, -i, 1];\n"
                 "  default: return i * 3 - 1.5;\n"
                 "  }\n"
                 "}\n"
                 "function mismatches(id, property) {\n"
                 "  var found = [];\n"
                 "  for (var length = 0; length <= 10; ++length) {\n"
                 "    var values = [];\n"
                 "    for (var i = 0; i < length; ++i) values[i] = element(property, i);\n"
                 "    __setProperty(id, property, values);\n"
                 "    var one = show(__getProperty(id, property));\n"
                 "    for (var read = 0; read < READS; ++read) {\n"
                 "      var whole = show(__getObject(id)[3][property]);\n"
                 "      if (whole !== one) found.push(length + ' read ' + read + ': ' + whole);\n"
                 "    }\n"
                 "    if (__getSize(id, property) !== length) found.push(length + ': size');\n"
                 "  }\n"
                 "  return found;\n"
                 "}");
    const std::vector<std::pair<unsigned int, unsigned int>> arrays = {
        {HERO, 6}, {HERO, 7}, {HERO, 14}, {HERO, 15}, {HERO, 16}, {HERO, 18}, {SCENE, 21}, {SPAWN, 10}, {SPAWN, 17},
    };
    // "show" itself needs Array.isArray.
    for (const char* replaced : {"", "var kept = Array; Array = function () { throw 1; }; Array.isArray = kept.isArray;"
                                     "Array.prototype.push = Array;"}) {
        m_Script.Run(replaced);
        for (const auto& [object, property] : arrays)
            EXPECT_EQ(Show("mismatches(" + std::to_string(object) + ", " + std::to_string(property) + ")"), "[]")
                << object << " " << property << " " << replaced;
    }
    EXPECT_EQ(Show("__getProperty(100001, 18)"), "[[0,0.5,0,1],[1,0.5,-1,1],[2,0.5,-2,1],[3,0.5,-3,1],[4,0.5,-4,1],"
                                                 "[5,0.5,-5,1],[6,0.5,-6,1],[7,0.5,-7,1],[8,0.5,-8,1],[9,0.5,-9,1]]");
    EXPECT_TRUE(NewMessages().empty());
}
