// Tests of the property values, single and array.
#include "ArrayObjectProperties.h"
#include "EngineFixture.h"

#include <memory>
#include <sstream>

namespace ns_zarn::test {

// Renders a property through its stream operator, so the tests compare the printed form.
std::string TextForm(const VeltaneObjectProperty& property)
{
    std::ostringstream stream;
    stream << property;
    return stream.str();
}

using PropertyValueTest = EngineFixture;

TEST_F(PropertyValueTest, TextForms)
{
    // The two arrays are filled first because the cases below copy them into new properties.
    IntArrayProperty ints;
    ints.PushBack(1);
    ints.PushBack(2);
    StringArrayProperty texts;
    texts.PushBack(std::string("a"));
    // Each row pairs an owned property with its expected text. Bool prints as 1, and floats print
    // without trailing zeros: 2.0f prints as 2. A default object reference prints 4294967295.
    // Arrays print each element followed by a comma, so an empty array prints nothing.
    const struct {
        std::unique_ptr<VeltaneObjectProperty> value;
        const char* text;
    } cases[] = {
        {std::make_unique<BoolObjectProperty>(true), "1"},
        {std::make_unique<IntObjectProperty>(-3), "-3"},
        {std::make_unique<UintObjectProperty>(7u), "7"},
        {std::make_unique<RealObjectProperty>(0.5f), "0.5"},
        {std::make_unique<StringObjectProperty>(std::string("x y")), "x y"},
        {std::make_unique<Vector2ObjectProperty>(Vector2(1.5f, 2.0f)), "Vector2(1.5, 2)"},
        {std::make_unique<Vector3ObjectProperty>(Vector3(1.0f, 2.0f, 3.0f)), "Vector3(1, 2, 3)"},
        {std::make_unique<Vector4ObjectProperty>(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), "Vector4(1, 2, 3, 4)"},
        {std::make_unique<ObjectObjectProperty>(), "4294967295"},
        {std::make_unique<AnyObjectObjectProperty>(5u), "5"},
        {std::make_unique<IntArrayProperty>(ints), "1,2,"},
        {std::make_unique<StringArrayProperty>(texts), "a,"},
        {std::make_unique<RealArrayProperty>(), ""},
        {std::make_unique<VeltaneDummyProperty>(), ""},
    };
    // The property's own type code identifies the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(TextForm(*c.value), c.text) << "type " << int(c.value->GetPropertyType());
}

// An int property ignores float, bool and string writes and keeps 4. Reads of another type answer
// that type's empty value: 0.0f for AsReal and "" for AsString.
TEST_F(PropertyValueTest, MismatchedTypesAnswerTheBaseValue)
{
    IntObjectProperty value(4);
    value.SetProperty(2.5f);
    value.SetProperty(true);
    value.SetProperty(std::string("text"));
    EXPECT_EQ(value.AsInt32(), 4);
    EXPECT_EQ(value.AsReal(), 0.0f);
    EXPECT_EQ(value.AsString(), "");
    // The test expects IsNull and Empty to hold for a single int value, and indexing it to give
    // the shared EmptyValue.
    EXPECT_TRUE(value.IsNull());
    EXPECT_TRUE(value.Empty());
    EXPECT_EQ(&value[0], &VeltaneObjectProperty::EmptyValue());
    value.SetProperty(-1);
    // -1 stored as an int reads back through AsUint32 as its 32-bit pattern, 4294967295.
    EXPECT_EQ(value.AsUint32(), 4294967295u);

    // A default reference is null and holds NULL_OBJECT_ID. Once it holds id 5 it is no longer
    // null, but the engine here has no object 5, so AsObjectPtr gives nullptr and AsObject gives
    // the shared object with the null id.
    ObjectObjectProperty reference;
    EXPECT_TRUE(reference.IsNull());
    EXPECT_EQ(reference.AsUint32(), NULL_OBJECT_ID);
    reference.SetProperty(5u);
    EXPECT_FALSE(reference.IsNull());
    EXPECT_EQ(reference.AsObjectPtr(), nullptr);
    EXPECT_EQ(reference.AsObject().GetId(), NULL_OBJECT_ID); // the shared null object
}

TEST_F(PropertyValueTest, DummyValuesCountAcrossInstances)
{
    // DUMMY_VALUE is one counter shared by all dummies, and each AsUint32 read advances it. The
    // reads therefore give start, start+1 and start+2, whichever instance reads.
    const unsigned int start = VeltaneDummyProperty::DUMMY_VALUE;
    VeltaneDummyProperty first, second;
    EXPECT_EQ(first.AsUint32(), start);
    EXPECT_EQ(second.AsUint32(), start + 1);
    EXPECT_EQ(first.AsUint32(), start + 2);
    EXPECT_EQ(first.GetPropertyType(), PROPERTY_TYPE_ANY_OBJECT);
}

TEST_F(PropertyValueTest, StringValuesHoldOneReferenceEach)
{
    {
        StringObjectProperty a(std::string("x"));
        StringObjectProperty b(std::string("x"));
        // Equal texts share one id, and RefCount counts the values holding that text.
        EXPECT_EQ(a.AsUint32(), b.AsUint32());
        EXPECT_EQ(RefCount("x"), 2);
        // Setting a value to the id it already holds leaves the count at 2.
        a.SetProperty(a.AsUint32()); // its own id: no count changes
        EXPECT_EQ(RefCount("x"), 2);
        // Copying adds a holder, so x rises to 3. Moving c to y then gives x 2 and y 1.
        StringObjectProperty c(a);
        EXPECT_EQ(RefCount("x"), 3);
        c.SetProperty(std::string("y"));
        EXPECT_EQ(RefCount("x"), 2);
        EXPECT_EQ(RefCount("y"), 1);
        // Assignment releases b's x and takes c's y: x falls to 1 and y rises to 2.
        b = c;
        EXPECT_EQ(RefCount("x"), 1);
        EXPECT_EQ(RefCount("y"), 2);
        // Id 0 reads back as the empty text.
        a.SetProperty(0u);
        EXPECT_EQ(a.AsString(), "");
    }
    // Leaving the scope releases every holder, so both texts end at zero.
    EXPECT_EQ(RefCount("x"), 0);
    EXPECT_EQ(RefCount("y"), 0);
}

TEST_F(PropertyValueTest, ArrayInsertEraseAndIterators)
{
    IntArrayProperty array;
    EXPECT_TRUE(array.IsNull());
    EXPECT_TRUE(array.Empty());
    EXPECT_EQ(array.Begin(), array.End());

    const int run[] = {1, 2};
    // Inserting at Begin puts the run first, and inserting 7 at index 0 puts it ahead of the run.
    array.Insert(array.Begin(), run, 2);
    array.Insert(array.IndexToIterator(0), 7);
    EXPECT_EQ(TextForm(array), "7,1,2,");
    // Index 3 equals the size here, so 9u is appended; the int array accepts an unsigned value.
    array.Insert(array.IndexToIterator(3), 9u);
    EXPECT_EQ(TextForm(array), "7,1,2,9,");

    // Erase returns an iterator at the erased index, which now holds the element that followed it.
    auto next = array.Erase(array.IndexToIterator(1));
    EXPECT_EQ(next.GetIndex(), 1u);
    EXPECT_EQ(next->AsInt32(), 2);
    // Dropping the front 7 and the back 9 leaves only the 2.
    array.PopFront();
    array.PopBack();
    EXPECT_EQ(TextForm(array), "2,");

    auto it = array.Begin();
    // Post-increment returns the iterator as it was and moves the original on.
    auto old = it++;
    EXPECT_EQ(old.GetIndex(), 0u);
    EXPECT_EQ(it.GetIndex(), 1u);
    // Both iterators sit at index 0, yet they belong to different arrays, so they compare unequal.
    EXPECT_NE(array.Begin(), IntArrayProperty().Begin()); // other arrays' iterators differ

    ObjectArrayProperty objects;
    // Pushing -1 into an object array stores NULL_OBJECT_ID, which counts as null.
    objects.PushBack(-1);
    EXPECT_EQ(objects[0].AsUint32(), NULL_OBJECT_ID);
    EXPECT_TRUE(objects[0].IsNull());
}

// Out-of-range element operations change nothing.
TEST_F(PropertyValueTest, RunsGoWhereTheyAreInsertedAndKeepTheirReferences)
{
    IntArrayProperty ints;
    const int first[] = {1, 2, 3};
    const int middle[] = {7, 8};
    // Trace: 1,2,3. The run 7,8 at index 1 gives 1,7,8,2,3. One element at End appends 7. One
    // element from middle+1 at Begin puts 8 first, giving 8,1,7,8,2,3,7.
    ints.Insert(ints.Begin(), first, 3);
    ints.Insert(ints.IndexToIterator(1), middle, 2);
    ints.Insert(ints.End(), middle, 1);
    ints.Insert(ints.Begin(), middle + 1, 1);
    EXPECT_EQ(TextForm(ints), "8,1,7,8,2,3,7,");

    StringArrayProperty texts;
    const std::string ends[] = {"a", "d"};
    const std::string run[] = {"b", "c", "b"};
    texts.Insert(texts.Begin(), ends, 2);
    texts.Insert(texts.IndexToIterator(1), run, 3); // turned past the elements after it
    EXPECT_EQ(TextForm(texts), "a,b,c,b,d,");
    // Each inserted string takes its own reference, so b, which appears twice, counts 2.
    EXPECT_EQ(RefCount("a"), 1);
    EXPECT_EQ(RefCount("b"), 2);
    EXPECT_EQ(RefCount("c"), 1);
    EXPECT_EQ(RefCount("d"), 1);
}

TEST_F(PropertyValueTest, ArrayOperationsOutOfRangeChangeNothing)
{
    RealArrayProperty array;
    // Popping from an empty array does nothing.
    array.PopBack();
    array.PopFront();
    EXPECT_EQ(array.Size(), 0u);
    array.PushBack(1.0f);
    // Index 5 is past the end of a one-element array, so the insert, the set at index 1 and the
    // erase at index 1 all leave the array as 1.
    array.Insert(array.IndexToIterator(5), 2.0f);
    array.SetArrayProperty(1u, 3.0f);
    array.Erase(array.IndexToIterator(1));
    EXPECT_EQ(TextForm(array), "1,");
    // Indexing past the end gives the shared EmptyValue rather than an element.
    EXPECT_EQ(&array[1], &VeltaneObjectProperty::EmptyValue());
    array.Insert(array.Begin(), 5); // an int is no Real element
    EXPECT_EQ(array.Size(), 1u);
}

TEST_F(PropertyValueTest, StringArraysReferenceEveryElement)
{
    // Each element holds its own reference, so a, pushed twice, counts 2. Erasing the first a
    // drops it to 1.
    StringArrayProperty array;
    array.PushBack(std::string("a"));
    array.PushBack(std::string("b"));
    array.PushBack(std::string("a"));
    EXPECT_EQ(RefCount("a"), 2);
    array.Erase(array.Begin());
    EXPECT_EQ(RefCount("a"), 1);
    {
        // A copy references every element again, with the same ids, until it leaves the scope.
        StringArrayProperty copy(array);
        EXPECT_EQ(RefCount("a"), 2);
        EXPECT_EQ(RefCount("b"), 2);
        EXPECT_EQ(copy[0].AsUint32(), array[0].AsUint32());
    }
    // Replacing b with c releases b, so b ends at 0. Inserting element 0's id adds a second
    // reference to c.
    array.SetArrayProperty(0u, std::string("c"));
    array.Insert(array.Begin(), array[0].AsUint32()); // by id
    EXPECT_EQ(TextForm(array), "c,c,a,");
    EXPECT_EQ(RefCount("c"), 2);
    EXPECT_EQ(RefCount("b"), 0);
    for (int i = 0; i < 40; ++i) // growth moves elements without losing references
        array.PushBack(std::string("a"));
    // The one existing a plus 40 pushed ones gives 41.
    EXPECT_EQ(RefCount("a"), 41);
}

} // namespace ns_zarn::test
