// Tests of the property factory.
#include "ArrayObjectProperties.h"
#include "EngineFixture.h"

#include <memory>
#include <typeinfo>

namespace ns_zarn::test {

using PropertyFactoryTest = EngineFixture;

TEST_F(PropertyFactoryTest, MetadataKeepsTheFirstTypeAndRefusesIdsBeyondTheTable)
{
    EXPECT_FALSE(Factory().HaveProperty(5));
    // The second Define does not replace the first, so property 5 keeps the int type.
    Define(5, PROPERTY_TYPE_INT);
    Define(5, PROPERTY_TYPE_REAL);
    EXPECT_EQ(Factory().GetPropertyType(5), PROPERTY_TYPE_INT);
    // An id equal to CAPACITY lies beyond the metadata table and is not recorded.
    Define(ObjectPropertyFactory::CAPACITY, PROPERTY_TYPE_INT);
    EXPECT_FALSE(Factory().HaveProperty(ObjectPropertyFactory::CAPACITY));
    EXPECT_TRUE(m_Engine.HaveProperty(5));
    Factory().RemovePropertyMetaData(5);
    EXPECT_FALSE(Factory().HaveProperty(5));
}

TEST_F(PropertyFactoryTest, MakesValuesByTypeDefaultAndCopy)
{
    Define(1, PROPERTY_TYPE_INT);
    Define(2, PROPERTY_TYPE_STRING_ARRAY);
    // Type code 5 is one the factory makes no value for, so CreateProperty on property 3 gives
    // null below.
    Define(3, static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(5));

    VeltaneObjectProperty* fresh = Factory().CreateProperty(1, false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsInt32());
    EXPECT_EQ(fresh->AsInt32(), 0);
    // Values made with CreateProperty are live; the default made below is not.
    EXPECT_TRUE(Factory().IsLiveProperty(fresh));
    VeltaneObjectProperty* texts = Factory().CreateProperty(2, false);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->GetPropertyType(), PROPERTY_TYPE_STRING_ARRAY);
    EXPECT_EQ(texts->Size(), 0u);
    EXPECT_EQ(Factory().CreateProperty(3, false), nullptr);
    EXPECT_EQ(Factory().CreateProperty(99, false), nullptr); // no metadata

    // true asks for a copy of the property's default, which gives null until a default exists.
    EXPECT_EQ(Factory().CreateProperty(1, true), nullptr); // no default yet
    VeltaneObjectProperty* defaultValue = Factory().CreateDefaultProperty(1, PROPERTY_TYPE_INT);
    ASSERT_NE(defaultValue, nullptr);
    defaultValue->SetProperty(42);
    // A second default for the same property is refused.
    EXPECT_EQ(Factory().CreateDefaultProperty(1, PROPERTY_TYPE_INT), nullptr);
    EXPECT_FALSE(Factory().IsLiveProperty(defaultValue));
    // Each call makes a separate copy, each taking the default's value, 42.
    VeltaneObjectProperty* a = Factory().CreateProperty(1, true);
    VeltaneObjectProperty* b = Factory().CreateProperty(1, true);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->AsInt32(), 42);
    EXPECT_EQ(b->AsInt32(), 42);

    Factory().DestoryProperty(a);
    Factory().DestoryProperty(a); // not live any more: left alone
    EXPECT_FALSE(Factory().IsLiveProperty(a));
    // Passing null still removes the default for property 1.
    Factory().DestoryDefaultProperty(1, nullptr);
    EXPECT_FALSE(Factory().HaveDefaultProperty(1));
    // b, fresh and texts stay undestroyed: the factory frees them (the
    // sanitizer build reports any leak).
}

TEST_F(PropertyFactoryTest, CopiesTakeStringReferences)
{
    StringObjectProperty source(std::string("a"));
    VeltaneObjectProperty* copy = Factory().CreateProperty(&source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->AsString(), "a");
    // The source holds one reference to "a" and the copy takes a second.
    EXPECT_EQ(RefCount("a"), 2);
    Factory().DestoryProperty(copy);
    EXPECT_EQ(RefCount("a"), 1);

    VeltaneDummyProperty dummy; // shares the AnyObject code but is no AnyObject
    EXPECT_EQ(Factory().CreateProperty(&dummy), nullptr);

    Vector3ArrayProperty vectors;
    vectors.PushBack(Vector3(1.0f, 2.0f, 3.0f));
    // The copy keeps the array's elements, so element 0 reads back as the same Vector3.
    VeltaneObjectProperty* vectorCopy = Factory().CreateProperty(&vectors);
    ASSERT_NE(vectorCopy, nullptr);
    EXPECT_EQ((*vectorCopy)[0].AsVector3(), Vector3(1.0f, 2.0f, 3.0f));
}

// Each type code makes a value of its own class, as a default, live and copied;
// a code beside them makes none.
TEST_F(PropertyFactoryTest, EachTypeCodeMakesAValueOfItsOwnClass)
{
    const ENUM_VELTANE_OBJECT_PROPERTY_TYPE codes[] = {
        PROPERTY_TYPE_ANY_OBJECT, PROPERTY_TYPE_ANY_OBJECT_ARRAY, PROPERTY_TYPE_INT,     PROPERTY_TYPE_INT_ARRAY,
        PROPERTY_TYPE_UINT,       PROPERTY_TYPE_UINT_ARRAY,       PROPERTY_TYPE_REAL,    PROPERTY_TYPE_REAL_ARRAY,
        PROPERTY_TYPE_STRING,     PROPERTY_TYPE_STRING_ARRAY,     PROPERTY_TYPE_BOOL,    PROPERTY_TYPE_BOOL_ARRAY,
        PROPERTY_TYPE_OBJECT,     PROPERTY_TYPE_OBJECT_ARRAY,     PROPERTY_TYPE_VECTOR2, PROPERTY_TYPE_VECTOR2_ARRAY,
        PROPERTY_TYPE_VECTOR3,    PROPERTY_TYPE_VECTOR3_ARRAY,    PROPERTY_TYPE_VECTOR4, PROPERTY_TYPE_VECTOR4_ARRAY};
    // Each pass defines property 1 with the code and checks that the default, live and copied
    // values share one class. It then destroys all three and removes the metadata, since Define
    // keeps the first type given and property 1 could not be redefined otherwise.
    for (ENUM_VELTANE_OBJECT_PROPERTY_TYPE code : codes) {
        SCOPED_TRACE(code);
        Define(1, code);
        VeltaneObjectProperty* defaultValue = Factory().CreateDefaultProperty(1, code);
        ASSERT_NE(defaultValue, nullptr);
        EXPECT_EQ(defaultValue->GetPropertyType(), code);
        EXPECT_EQ(defaultValue->IsArray(), code % 2 == 0);
        VeltaneObjectProperty* live = Factory().CreateProperty(1, false);
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(typeid(*live), typeid(*defaultValue));
        VeltaneObjectProperty* copy = Factory().CreateProperty(live);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(typeid(*copy), typeid(*defaultValue));
        Factory().DestoryProperty(live);
        Factory().DestoryProperty(copy);
        Factory().DestoryDefaultProperty(1, defaultValue);
        Factory().RemovePropertyMetaData(1);
    }
    // These codes lie outside the defined set and make neither a live value nor a default.
    for (unsigned int code : {0u, 10u, 31u}) {
        Define(2, static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(code));
        EXPECT_EQ(Factory().CreateProperty(2, false), nullptr) << code;
        EXPECT_EQ(Factory().CreateDefaultProperty(2, static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(code)), nullptr);
        Factory().RemovePropertyMetaData(2);
    }
}

// A factory of its own beside the engine's: its values hold references to
// interned strings, and destroying it must give every one back.
TEST_F(PropertyFactoryTest, DestroyingAFactoryFreesTheValuesItStillOwns)
{
    auto factory = std::make_unique<ObjectPropertyFactory>();
    factory->InsertProperyMetaData(1, {PROPERTY_TYPE_STRING});
    factory->InsertProperyMetaData(2, {PROPERTY_TYPE_STRING_ARRAY});
    factory->CreateDefaultProperty(1, PROPERTY_TYPE_STRING)->SetProperty(std::string("freed"));
    VeltaneObjectProperty* copyOfDefault = factory->CreateProperty(1, true);
    ASSERT_NE(copyOfDefault, nullptr);
    VeltaneObjectProperty* texts = factory->CreateProperty(2, false);
    ASSERT_NE(texts, nullptr);
    texts->PushBack(std::string("freed"));
    VeltaneObjectProperty* destroyed = factory->CreateProperty(1, true);
    // The destroyed copy gives its reference back at once, so it is not part of the count of 3.
    factory->DestoryProperty(destroyed);
    ASSERT_EQ(RefCount("freed"), 3); // the default, its copy and the array element

    // Destroying the factory releases the default, its copy and the array it still owns, so every
    // reference is returned.
    factory.reset();
    EXPECT_EQ(RefCount("freed"), 0);
}

TEST(PropertyFactoryTeardownTest, DestroyingTheFactoryReleasesEveryValueAndDefault)
{
    VeltaneObjectEngine engine;
    engine.Initialize(std::string("unused"));
    ObjectPropertyFactory& factory = *engine.GetObjectPropertyFactory();
    factory.InsertProperyMetaData(1, {PROPERTY_TYPE_STRING});
    factory.CreateDefaultProperty(1, PROPERTY_TYPE_STRING)->SetProperty(std::string("kept"));
    // Both copies are left undestroyed, and Uninitialize has to free them along with the default.
    factory.CreateProperty(1, true);
    factory.CreateProperty(1, true);
    engine.Uninitialize(); // the string table goes last: releasing "kept" must not touch freed memory
    EXPECT_FALSE(engine.IsInitialized());
}

} // namespace ns_zarn::test
