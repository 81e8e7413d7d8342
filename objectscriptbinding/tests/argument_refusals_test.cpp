// The values the script functions refuse: numbers outside the range of what they
// name, and property values not of the property's shape. Each refusal names the
// function and the argument, and changes nothing.
#include "BindingFixture.h"

#include <sstream>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

class ArgumentRefusalsTest : public BindingFixture {
protected:
    // Every object with its class, setting and values.
    std::string World()
    {
        // Lists the objects in the order GetAllObjects gives them, one line each with id, class,
        // setting and every property's streamed value, so two snapshots compare equal only if
        // nothing visible through these calls changed.
        std::vector<unsigned int> ids;
        m_Engine.GetAllObjects(ids);
        std::ostringstream text;
        for (unsigned int id : ids) {
            const IObject& object = m_Engine.GetIObject(id);
            text << id << " class " << object.GetClass() << " setting " << object.GetSetting();
            std::vector<ENUM_OBJECT_PROPERTY> properties;
            object.GetAllProperties(properties);
            for (ENUM_OBJECT_PROPERTY property : properties)
                text << " | " << property << " = " << object[property];
            text << "\n";
        }
        return text.str();
    }

    // A call the script functions refuse, and the one line it logs.
    struct Refusal {
        // Script source that is run through Show.
        std::string call;
        // The exact single message the call must log.
        std::string logged;
    };

    // Each call answers undefined, logs its line and leaves every object as it was.
    void ExpectRefused(const std::vector<Refusal>& cases)
    {
        // The snapshot is taken once before the loop, so a case that changes anything fails its
        // own check and every check after it.
        const std::string before = World();
        // Drains whatever was logged earlier, such as during fixture setup, so the first case sees
        // only its own lines.
        NewMessages();
        for (const Refusal& c : cases) {
            EXPECT_EQ(Show(c.call), "undefined") << c.call;
            // Exactly one new line must appear. No line at all, or an extra line, fails just as a
            // wrong wording does.
            EXPECT_EQ(NewMessages(), std::vector<std::string>{c.logged}) << c.call;
            EXPECT_EQ(World(), before) << c.call;
        }
    }
};

// Accepts both readings of 32 bits: -1 and 4294967295 name the same id, so anything from the
// signed minimum to the unsigned maximum passes, and one past either end is refused.
const std::string SIGNED = "an integer from -2147483648 to 4294967295; the call changes nothing";
// Indices and class ids have no signed reading, so -1 is refused under this range.
const std::string UNSIGNED = "an integer from 0 to 4294967295; the call changes nothing";
// Unlike the two above, this text carries no suffix, and the callers append the shared one.
const std::string INT = "a number from -2147483648 to 2147483647";

} // namespace

// Every case goes through ExpectRefused, so besides logging its line each one must leave the world
// snapshot unchanged.
TEST_F(ArgumentRefusalsTest, NumbersOutsideTheirRangeAreRefused)
{
    // Each case lies just past a range edge or is not a plain number. 4294967296 + 2 is
    // 4294967298, which read modulo 2^32 would be 2. 100002.5 is in range but not whole. An object
    // with valueOf is refused rather than coerced. Class 5 is a whole number in range, yet not a
    // class the engine defines. The key name "4294967299" would wrap to 3, a property id that key
    // 3 also names.
    const std::vector<Refusal> cases = {
        // Read modulo 2^32, this destroyed the potion.
        {"__destroyObject(4294967296 + 100002)",
         "__destroyObject: argument 1 (object id) is 4295067298, not " + SIGNED},
        {"__destroyObject(100002.5)", "__destroyObject: argument 1 (object id) is 100002.5, not " + SIGNED},
        {"__destroyObject('potion')", "__destroyObject: argument 1 (object id) is \"potion\", not " + SIGNED},
        {"__destroyObject({valueOf: function () { return 100002; }})",
         "__destroyObject: argument 1 (object id) is an object, not " + SIGNED},
        {"__destroyObject()", "__destroyObject: argument 1 (object id) is undefined, not " + SIGNED},
        {"__getProperty(100001, 4294967296 + 2)",
         "__getProperty: argument 2 (property id) is 4294967298, not " + SIGNED},
        {"__getClass(-2147483649)", "__getClass: argument 1 (object id) is -2147483649, not " + SIGNED},
        {"__erase(100001, 7, 4294967296)", "__erase: argument 3 (index) is 4294967296, not " + UNSIGNED},
        {"__erase(100001, 7, -1)", "__erase: argument 3 (index) is -1, not " + UNSIGNED},
        {"__setArrayProperty(100001, 14, Infinity, 1)",
         "__setArrayProperty: argument 3 (index) is Infinity, not " + UNSIGNED},
        {"__setSetting(100001, 2 * 4294967296)", "__setSetting: argument 2 (setting) is 8589934592, not " + SIGNED},
        // Read as class 0, these made an object of it, or answered -1 unlogged.
        {"__createDefaultObject(NaN)", "__createDefaultObject: argument 1 (class id) is NaN, not " + UNSIGNED},
        {"__createDefaultObject(5)",
         "__createDefaultObject: argument 1 (class id) is 5, not a class the engine defines; the call changes "
         "nothing"},
        {"__createObject({2: NaN})", "__createObject: key 2 of argument 1 (class id) is NaN, not " + UNSIGNED},
        {"__createObject({2: 5})",
         "__createObject: key 2 of argument 1 (class id) is 5, not a class the engine defines; the call changes "
         "nothing"},
        {"__createObject({1: -2147483649, 2: 10002})",
         "__createObject: key 1 of argument 1 (setting) is -2147483649, not " + SIGNED},
        {"__createObject({2: 10002, 3: {3: 1, 4294967299: 2}})",
         "__createObject: a name in key 3 of argument 1 (property id) is \"4294967299\", not " + SIGNED},
        {"__insert(100001, 7, 0, 4294967296 + 100005)",
         "__insert: the value for property 7 is 4295067301, not an object id or null; the call changes nothing"},
        {"__setProperty(100001, 9, 100005.5)",
         "__setProperty: the value for property 9 is 100005.5, not an object id or null; the call changes nothing"},
        // Read modulo 2^32, this set the null value of the integer type.
        {"__setAtomicTypeNull(4294967296 + 13, 5)",
         "__setAtomicTypeNull: argument 1 (type) is 4294967309, not " + UNSIGNED},
        {"__setAtomicTypeNull(NaN, 5)", "__setAtomicTypeNull: argument 1 (type) is NaN, not " + UNSIGNED},
    };
    ExpectRefused(cases);
    // The refused __setAtomicTypeNull calls asked for 5, and the integer null value still reads 0.
    EXPECT_EQ(IObjectEngineJsInterface::JS_INT32_NULL_VALUE, 0);
}

TEST_F(ArgumentRefusalsTest, ValuesNotOfTheirPropertysShapeAreRefused)
{
    // The shape text differs from case to case, so only this shared suffix is factored out.
    const std::string nothing = "; the call changes nothing";
    // An array-like object with a length field is not an array. A two-element array for a
    // three-number property is reported by its length, and so is [1, {}, 3], even though its
    // length is right. [5] is refused for an integer property, though it would stringify to 5. A
    // symbol is refused where a boolean is expected.
    const std::vector<Refusal> cases = {
        // A number for the owning list emptied it and destroyed what it owned.
        {"__setProperty(100001, 7, 100001)",
         "__setProperty: the value for property 7 is 100001, not an array" + nothing},
        {"__setProperty(100001, 7, [100002, 'x'])",
         "__setProperty: element 1 of the value for property 7 is not an object id or null or cannot be read" +
             nothing},
        {"__setProperty(100001, 7, [100002, 4294967296 + 100003])",
         "__setProperty: element 1 of the value for property 7 is not an object id or null or cannot be read" +
             nothing},
        {"__setProperty(100001, 7, {0: 100002, length: 1})",
         "__setProperty: the value for property 7 is an object, not an array" + nothing},
        {"__setProperty(100001, 5, 9)",
         "__setProperty: the value for property 5 is 9, not an array of 3 numbers from -3.4e38 to 3.4e38" + nothing},
        {"__setProperty(100001, 5, [4, 5])",
         "__setProperty: the value for property 5 is an array of 2 elements, not an array of 3 numbers from -3.4e38 to "
         "3.4e38" +
             nothing},
        {"__setProperty(100001, 5, [1, {}, 3])", "__setProperty: the value for property 5 is an array of 3 elements, "
                                                 "not an array of 3 numbers from -3.4e38 to 3.4e38" +
                                                     nothing},
        {"__setProperty(100001, 2, [5])",
         "__setProperty: the value for property 2 is an array of 1 element, not " + INT + nothing},
        {"__setProperty(100001, 2)", "__setProperty: the value for property 2 is undefined, not " + INT + nothing},
        {"__setProperty(100001, 4, Symbol('yes'))",
         "__setProperty: the value for property 4 is a symbol, not a boolean" + nothing},
        {"__setProperty(100001, 14, [1, {valueOf: function () { return 2; }}])",
         "__setProperty: element 1 of the value for property 14 is not " + INT + " or cannot be read" + nothing},
        {"__setProperty(100001, 6, ['a', ['b']])",
         "__setProperty: element 1 of the value for property 6 is not a text or a string id or cannot be read" +
             nothing},
        {"__setProperty(200002, 10, [[1, 2], 3])", "__setProperty: element 1 of the value for property 10 is not an "
                                                   "array of 2 numbers from -3.4e38 to 3.4e38 or cannot be read" +
                                                       nothing},
        {"__setArrayProperty(100001, 7, 0, {})",
         "__setArrayProperty: the value for property 7 is an object, not an object id or null" + nothing},
        {"__pushback(100001, 18, 5)",
         "__pushback: the value for property 18 is 5, not an array of 4 numbers from -3.4e38 to 3.4e38" + nothing},
        {"__insert(100001, 14, 0, {})", "__insert: the value for property 14 is an object, not " + INT + nothing},
        // Nothing is made when one value of the description is refused.
        {"__createObject({2: 10001, 3: {1: 'new', 7: 5}})",
         "__createObject: the value for property 7 is 5, not an array" + nothing},
        {"__setAtomicTypeNull(27, 5)",
         "__setAtomicTypeNull: the null value for type 27 is 5, not an array of 3 numbers from -3.4e38 to 3.4e38" +
             nothing},
    };
    ExpectRefused(cases);
    // After the refused null value for type 27, the Vector3 null value is still the zero vector.
    EXPECT_EQ(IObjectEngineJsInterface::JS_VECTOR3_NULL_VALUE, Vector3(0, 0, 0));
}

// Values of the shape convert as before: numeric strings, booleans and null are plain
// values, negative ids are the ids of the same 32 bits.
TEST_F(ArgumentRefusalsTest, PlainValuesOfTheShapeStillConvert)
{
    // These succeed through plain conversion. The string '100001' names object 100001, and setting
    // -1 into property 8 reads back as null. '77' becomes 77 and 0 becomes false. In an integer
    // array, true becomes 1 and null becomes 0. A string key '3' in a description names property
    // 3.
    ExpectCases({
        {"__getProperty('100001', 2)", "120", {}},
        {"__haveObject(-1)", "false", {}},
        {"(__setProperty(100001, 8, -1), __getProperty(100001, 8))", "null", {}},
        {"(__setProperty(100001, 2, '77'), __getProperty(100001, 2))", "77", {}},
        {"(__setProperty(100001, 4, 0), __getProperty(100001, 4))", "false", {}},
        {"(__setProperty(100001, 5, [4, 5, '6']), __getProperty(100001, 5))", "[4,5,6]", {}},
        {"(__setProperty(100001, 14, [1, '2', true, null]), __getProperty(100001, 14))", "[1,2,1,0]", {}},
        {"__getProperty(__createObject({2: 10002, 3: {'3': 0.5}}), 3)", "0.5", {}},
    });
}
