// The check of a typed value against its property's type, and the bridge's writes that
// refuse what it refuses, writing nothing.
#include "SampleObjectsFixture.h"
#include "databaseeditor/databaseeditorinterface.h"
#include "utilsmodule/propertyvaluecheck.h"

#include <QStringList>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

namespace ns_zarn {
namespace {

// Numbers outside every numeric range; NaN also compares unequal to itself.
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

using Check = PropertyValueCheck;

// The sample objects with a bridge to write through and a text of an object's values, so a test
// can tell whether a write changed anything.
class TypedValueCheck : public test::SampleObjectsFixture {
protected:
    // Every property of the object, reals exactly.
    std::string values(unsigned int id)
    {
        // values() names the setting and then each property the object reports, in the order
        // GetAllProperties fills them. std::hexfloat prints reals bit for bit, so a change in a
        // float's last bit still makes the two texts differ.
        std::vector<ENUM_OBJECT_PROPERTY> properties;
        object(id).GetAllProperties(properties);
        std::ostringstream text;
        text << std::hexfloat << "setting " << object(id).GetSetting();
        for (ENUM_OBJECT_PROPERTY property : properties)
            text << " | " << property << " = " << object(id)[property];
        return text.str();
    }

    // One bridge for the whole test, so the writes of the third test pile up on ARIA from row to
    // row.
    DataBaseEditorInterface m_Bridge;
};

// What a whole property takes, by its type: QVariant's kinds of numbers, texts read whole
// as numbers (a text that reads as none is refused), and the values that are neither
// (taken as 0, as always).
TEST_F(TypedValueCheck, AWholeValueFitsItsPropertysType)
{
    // Each row pairs a property, a value and whether Check::refusal must come back empty. Ints:
    // 2147483647 fits, 2147483648.0 is one past the top and is refused, 2.4 lies inside the range
    // and fits, while the text "12.5" is refused because a text must read as a whole number. "1e3"
    // reads as 1000 and fits. Reals: 3.4028235e38 fits and -3.4028236e38 lies just past the float
    // range. A vector whose fourth element is past a float still fits. Empty or blank design names
    // are refused.
    const struct {
        ENUM_OBJECT_PROPERTY property;
        QVariant value;
        bool fits;
    } cases[] = {
        {HEALTH, 2147483647, true},
        {HEALTH, qlonglong(-2147483648LL), true},
        {HEALTH, qlonglong(-2147483649LL), false},
        {HEALTH, 2147483648.0, false},
        {HEALTH, 1e20, false},
        {HEALTH, 2.4, true},
        {HEALTH, INF, false},
        {HEALTH, NOT_A_NUMBER, false},
        {HEALTH, QStringLiteral("-12"), true},
        {HEALTH, QStringLiteral("4294967296"), false},
        {HEALTH, QStringLiteral("12.5"), false},
        {HEALTH, QStringLiteral("1e3"), true},
        {HEALTH, QStringLiteral(" +12 "), true},
        {HEALTH, QStringLiteral("0x10"), false},
        {HEALTH, QStringLiteral("12 apples"), false},
        {HEALTH, QString(), false},
        {HEALTH, QStringLiteral("many"), false},
        {HEALTH, QVariant(), true},
        {HEALTH, true, true},
        {LEVEL, 4294967295u, true},
        {LEVEL, qlonglong(4294967296LL), false},
        {LEVEL, qulonglong(18446744073709551615ULL), false},
        {LEVEL, -1, false},
        {LEVEL, 4294967295.4, true},
        {LEVEL, QStringLiteral("4294967297"), false},
        {SPEED, 3.4028235e38, true},
        {SPEED, -3.4028236e38, false},
        {SPEED, 1e39, false},
        {SPEED, INF, false},
        {SPEED, NOT_A_NUMBER, false},
        {SPEED, QStringLiteral("1e39"), false},
        {SPEED, QStringLiteral("inf"), false},
        {SPEED, QStringLiteral("1e400"), false},
        {SPEED, QStringLiteral("1e-400"), true},
        {SPEED, QStringLiteral(".5"), true},
        {SPEED, QStringLiteral("1."), true},
        {SPEED, QStringLiteral("1,5"), false},
        {SPEED, QStringLiteral("fast"), false},
        {SPEED, 5, true},
        {NAME, QString(), true},
        {NAME, qlonglong(4294967296LL), false},
        {TARGET, QVariant(), true},
        {TARGET, 4294967295u, true},
        {TARGET, 4294967296.0, false},
        {TARGET, -1, false},
        {POSITION, QVariantList{1, 1e39, 0}, false},
        {POSITION, QVariantList{1, 2, 3, 1e39}, true},
        {POSITION, QVariantList{}, true},
        {POSITION, QVariant(), true},
        {SCALE, QVariantList{INF, 0}, false},
        {COLOR, QVariantList{0, 0, 0, -1e39}, false},
        {WEIGHTS, QVariantList{0.5, 1e39}, false},
        {WEIGHTS, QVariant(), true},
        {OFFSETS, QVariantList{1, 2147483648.0}, false},
        {SCORES, QVariantList{QVariant(), 4294967296.0}, false},
        {SCORES, QVariantList{0, 4294967295u}, true},
        {TAGS, QVariantList{QStringLiteral("a"), 4294967296.0}, true},
        {TAGS, QVariantList{5, QStringLiteral("4294967296")}, false},
        {TINTS, QVariantList{QVariant(QVariantList{0, 0, 0, 1e39})}, false},
        {PATH, QVariantList{QVariant(QVariantList{1, 2, 3})}, true},
        {ANYTHINGS, QVariantList{QVariant(), 4294967295u}, true},
        {ANYTHINGS, QVariantList{QVariant(), -5}, false},
        {design::ENTITY_NAME, QString(), false},
        {design::ENTITY_NAME, QStringLiteral(" \t "), false},
        {design::SCENE_NODE_NAME, QString(), false},
        {design::RESOURCE_NODE_NAME, QString(), false},
        {design::BATTLE_NODE_NAME, QString(), false},
        {design::ENTITY_NAME, QStringLiteral("x"), true},
    };
    // An empty refusal means the value fits. On a mismatch the message shows the property, the
    // value as text and the refusal's words.
    for (const auto& c : cases) {
        const QString refusal = Check::refusal(c.property, c.value);
        EXPECT_EQ(refusal.isEmpty(), c.fits)
            << c.property << " " << c.value.toString().toStdString() << " " << refusal.toStdString();
    }
    // The exact wording is the value, "is no", the type's name and its range. 1e20 is printed in
    // whole digits for an Int, 1e39 as 1e+39 for a Real, and a text value is quoted.
    EXPECT_EQ(Check::refusal(HEALTH, 1e20),
              "100000000000000000000 is no Int (a whole number from -2147483648 to 2147483647).");
    EXPECT_EQ(Check::refusal(SPEED, 1e39), "1e+39 is no Real (a number from -3.4e38 to 3.4e38).");
    EXPECT_EQ(Check::refusal(LEVEL, QStringLiteral("-1")), "\"-1\" is no Uint (a whole number from 0 to 4294967295).");
    EXPECT_EQ(Check::refusal(design::ENTITY_NAME, QString()), "A name cannot be empty.");
}

// What an insertion, an append, an element's write, a null value for filling and a
// setting take.
TEST_F(TypedValueCheck, ElementsNullValuesAndSettingsFitTheirTypes)
{
    // Each check is a lambda, so it runs inside the loop, and runs a second time when it fails so
    // that the message can show its words.
    const struct {
        const char* what;
        std::function<QString()> refusal;
        bool fits;
    } cases[] = {
        {"one vector",
         [] {
             // A flat list of two numbers is taken as one Vector2 element, so the 1e39 in it
             // refuses the whole insertion. A list of lists, as in the next row, is taken as
             // several vectors, each checked.
             return Check::elementsRefusal(WAYPOINTS, QVariantList{1, 1e39});
         },
         false},
        {"vectors",
         [] {
             return Check::elementsRefusal(WAYPOINTS,
                                           QVariantList{QVariant(QVariantList{1, 2}), QVariant(QVariantList{1e39, 0})});
         },
         false},
        {"a fitting vector",
         [] {
             // Later rows follow from their expectations. A non-array property such as HEALTH
             // makes elementsRefusal refuse nothing, even 1e20. A setting must be a whole number
             // from 0 to 4294967295, so -1 and 4294967297 are refused.
             return Check::elementsRefusal(WAYPOINTS, QVariantList{1, 2});
         },
         true},
        {"one real", [] { return Check::elementsRefusal(WEIGHTS, 1e39); }, false},
        {"reals",
         [] {
             return Check::elementsRefusal(WEIGHTS, QVariantList{0.5, -1e39});
         },
         false},
        {"a text", [] { return Check::elementsRefusal(TAGS, QStringLiteral("x")); }, true},
        {"a string id", [] { return Check::elementsRefusal(TAGS, 4294967296.0); }, false},
        {"a null id", [] { return Check::elementsRefusal(ANYTHINGS, QVariant()); }, true},
        {"into a single value", [] { return Check::elementsRefusal(HEALTH, 1e20); }, true},
        {"an element", [] { return Check::elementRefusal(OFFSETS, 2147483648.0); }, false},
        {"a fitting element", [] { return Check::elementRefusal(OFFSETS, -2147483648.0); }, true},
        {"an Int null", [] { return Check::typeRefusal(PROPERTY_TYPE_INT, 2147483648.0); }, false},
        {"a Real null", [] { return Check::typeRefusal(PROPERTY_TYPE_REAL, 1e39); }, false},
        {"a Vector2 null",
         [] {
             return Check::typeRefusal(PROPERTY_TYPE_VECTOR2, QVariantList{1e39, 0});
         },
         false},
        {"an Object type", [] { return Check::typeRefusal(PROPERTY_TYPE_OBJECT, 4294967296.0); }, true},
        {"a setting past 32 bits", [] { return Check::settingRefusal(4294967297.0); }, false},
        {"a negative setting", [] { return Check::settingRefusal(-1); }, false},
        {"no setting", [] { return Check::settingRefusal(4294967295.0); }, true},
    };
    // Each row must match its expectation.
    for (const auto& c : cases)
        EXPECT_EQ(c.refusal().isEmpty(), c.fits) << c.what << " " << c.refusal().toStdString();
}

// Each write of the bridge that takes a value: a value past its type writes nothing and
// answers the refusal's words; a fitting one is written and answers null.
TEST_F(TypedValueCheck, TheBridgesWritesRefuseWhatTheCheckRefuses)
{
    // map builds the bridge's argument. p1 is ARIA, p2 the property and p3 the value. For
    // setArrayProperty and insert, p3 is index 0 and p4 the value, and p4 is left out when no
    // fourth value is given.
    const unsigned int aria = ARIA;
    const auto map = [aria](unsigned int property, const QVariant& third, const QVariant& fourth = QVariant()) {
        QVariantMap value{{"p1", aria}, {"p2", property}, {"p3", third}};
        if (fourth.isValid())
            value.insert("p4", fourth);
        return value;
    };
    // Each write has a value past its type and one that fits. The fitting value must differ from
    // what ARIA already holds, or the "written" check below fails.
    const struct {
        const char* what;
        std::function<QVariant(DataBaseEditorInterface&, const QVariant&)> write;
        QVariant past;
        QVariant fitting;
    } writes[] = {
        {"setProperty", [&](auto& b, const QVariant& v) { return b.setProperty(map(HEALTH, v)); }, 1e20, 7},
        {"setProperty of a vector", [&](auto& b, const QVariant& v) { return b.setProperty(map(POSITION, v)); },
         QVariantList{0, INF, 0}, QVariantList{0, 1, 0}},
        {"setArrayProperty", [&](auto& b, const QVariant& v) { return b.setArrayProperty(map(WEIGHTS, 0, v)); }, 1e39,
         0.25},
        {"insert", [&](auto& b, const QVariant& v) { return b.insert(map(OFFSETS, 0, v)); },
         QVariantList{1, -2147483649.0}, QVariantList{1, 2}},
        {"pushback", [&](auto& b, const QVariant& v) { return b.pushback(map(SCORES, v)); }, 4294967296.0, 9},
        {"setSetting", [&](auto& b, const QVariant& v) { return b.setSetting(aria, v); }, 4294967297.0, 4},
    };
    // The order matters: take the snapshot, make the refused write, check that nothing changed,
    // then make the fitting write and check that the snapshot differs. ARIA is not reset between
    // rows, so each row starts from the values the rows before it wrote.
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        const std::string before = values(ARIA);
        const QVariant refused = w.write(m_Bridge, w.past);
        EXPECT_EQ(values(ARIA), before) << "nothing written";
        // A refusal comes back as a QString variant holding the check's words, which contain " is
        // no ". A write that is taken answers a null variant.
        EXPECT_EQ(refused.userType(), QMetaType::QString);
        EXPECT_TRUE(refused.toString().contains(" is no ")) << refused.toString().toStdString();
        EXPECT_TRUE(w.write(m_Bridge, w.fitting).isNull());
        EXPECT_NE(values(ARIA), before) << "written";
    }

    // A new object keeps the default of a property whose value does not fit.
    const QVariant made = m_Bridge.createObject(
        {{"1", 0}, {"2", static_cast<unsigned int>(HERO)}, {"3", QVariantMap{{"2", 1e20}, {"3", 0.75}}}});
    // The map's "3" entry holds values keyed by property number: "2" is HEALTH and "3" is SPEED.
    // The 1e20 for HEALTH is refused, so the class's default of 100 stays, while 0.75 for SPEED is
    // taken.
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(object(made.toUInt())[HEALTH].AsInt32(), 100) << "the class's default";
    EXPECT_EQ(object(made.toUInt())[SPEED].AsReal(), 0.75f);

    // The null value arrays are filled with keeps its value when a new one does not fit.
    EXPECT_FALSE(m_Bridge.setAtomicTypeNull({{"p1", PROPERTY_TYPE_REAL}, {"p2", 1e39}}).isNull());
    // It is still 0 because TearDown resets every writer's null value after each test. That reset
    // also keeps the 2.5 written below from reaching later tests.
    EXPECT_EQ(DataBaseEditorObjectInterface::JS_REAL_NULL_VALUE, 0.0f);
    EXPECT_TRUE(m_Bridge.setAtomicTypeNull({{"p1", PROPERTY_TYPE_REAL}, {"p2", 2.5}}).isNull());
    EXPECT_EQ(DataBaseEditorObjectInterface::JS_REAL_NULL_VALUE, 2.5f);
}

} // namespace
} // namespace ns_zarn
