// Tests of the notifications each object operation sends.
#include "ObjectFixture.h"

namespace ns_zarn::test {

using Lines = std::vector<std::string>;

// Each test starts with one fresh game object and two recording listeners, tagged "1" and "2" and
// registered in that order. Both write into the fixture's shared log, so the expected lines show
// which listener heard each event and in what order.
class ObjectNotificationTest : public ObjectFixture {
protected:
    void SetUp() override
    {
        ObjectFixture::SetUp();
        m_Object = &NewGameObject();
        m_Object->AddListener(&m_First);
        m_Object->AddListener(&m_Second);
    }

    IObject* m_Object = nullptr;
    // The tag given here opens every log line this listener writes, so lines starting "1" and "2"
    // can be told apart.
    RecordingListener m_First{m_Log, "1"};
    RecordingListener m_Second{m_Log, "2"};
};

// Each operation: the warning to every listener in registration order, the
// change, then the report to every listener in the same order.
TEST_F(ObjectNotificationTest, OrderOfEachOperation)
{
    IObject& o = *m_Object;
    o.AddProperty(Prop(P_INT), 5);
    // Adding a property sends no warning first. Each listener gets a single "add" line carrying
    // the property and its new value.
    EXPECT_EQ(TakeLog(), (Lines{"1 100001 add 1 5", "2 100001 add 1 5"}));
    o.SetProperty(Prop(P_INT), 5);
    // Setting a value equal to the current one still notifies: both listeners are warned, then
    // both get a report with the old and new value, here 5 and 5.
    EXPECT_EQ(TakeLog(), (Lines{"1 100001 prechange 1", "2 100001 prechange 1", "1 100001 set int 1 5 5",
                                "2 100001 set int 1 5 5"}));
    o.SetSetting(3);
    // A second SetSetting with the same value adds nothing, so the log holds only the pair from
    // the first call. That pair carries the old setting, printed as 4294967295 (all bits set), and
    // the new setting, 3.
    o.SetSetting(3);
    EXPECT_EQ(TakeLog(), (Lines{"1 100001 setting 4294967295 3", "2 100001 setting 4294967295 3"}));

    // Only listener 1 stays registered from here on, so every expected line below starts with "1".
    o.RemoveListener(&m_Second);
    o.SetProperty(Prop(P_INT_ARRAY), std::vector<int>{1, 2, 3}); // missing: added, nothing else
    o.PushBack(Prop(P_INT_ARRAY), 9);
    o.Erase(Prop(P_INT_ARRAY), 1u);
    // The report names the argument's type, unsigned int, rather than the array's int. It then
    // gives index 0, the old value 1 and the new value 8.
    o.SetArrayProperty(Prop(P_INT_ARRAY), 0u, 8u);
    // Trace of the array so far: {1,2,3}, then PushBack gives {1,2,3,9}, Erase at index 1 gives
    // {1,3,9} and reports the removed 2, and setting element 0 gives {8,3,9}. Inserting -4 before
    // index 1 now gives {8,-4,3,9}.
    o.Insert(Prop(P_INT_ARRAY), o[Prop(P_INT_ARRAY)].IndexToIterator(1), -4);
    EXPECT_EQ(TakeLog(), (Lines{"1 100001 add 4 1,2,3,", "1 100001 prechange 4", "1 100001 insert int 4 3 9",
                                "1 100001 prechange 4", "1 100001 erase int 4 1 2", "1 100001 prechange 4",
                                "1 100001 set element unsigned int 4 0 1 8", "1 100001 prechange 4",
                                "1 100001 insert int 4 1 -4"}));
    // Setting an existing array replaces it in two notified steps. A clear reports the old
    // contents 8,-4,3,9, then an insert run puts the new values in at index 0; each step has its
    // own warning.
    o.SetProperty(Prop(P_INT_ARRAY), std::vector<int>{5, 6});
    EXPECT_EQ(TakeLog(), (Lines{"1 100001 prechange 4", "1 100001 clear 4 8,-4,3,9,", "1 100001 prechange 4",
                                "1 100001 insert run int 4 0 5,6,"}));
    EXPECT_EQ(o[Prop(P_INT_ARRAY)].Size(), 2u);
    o.DeleteProperty(Prop(P_INT));
    // Deleting warns with "predelete", then reports the value that was removed, 5.
    EXPECT_EQ(TakeLog(), (Lines{"1 100001 predelete 1", "1 100001 delete 1 5"}));
    std::vector<ENUM_OBJECT_PROPERTY> props;
    o.GetAllProperties(props);
    EXPECT_EQ(props, (std::vector<ENUM_OBJECT_PROPERTY>{Prop(P_INT_ARRAY)}));
}

TEST_F(ObjectNotificationTest, ListenerAddedTwiceHearsTwice)
{
    m_Object->RemoveListener(&m_Second);
    // Adding m_First again registers it a second time, so each event reaches it twice.
    m_Object->AddListener(&m_First);
    m_Object->AddProperty(Prop(P_BOOL), true);
    EXPECT_EQ(TakeLog(), (Lines{"1 100001 add 10 1", "1 100001 add 10 1"}));
    // One RemoveListener call drops only one of the two registrations. The next set therefore
    // still logs one warning and one report.
    m_Object->RemoveListener(&m_First);
    m_Object->SetProperty(Prop(P_BOOL), false);
    EXPECT_EQ(TakeLog().size(), 2u);
}

// String ids given as numbers are reported as text; runs of ids as ids.
TEST_F(ObjectNotificationTest, StringIdsAreReportedAsText)
{
    m_Object->RemoveListener(&m_Second);
    IObject& o = *m_Object;
    o.AddProperty(Prop(P_STRING), "a");
    const unsigned int b = Strings().AddString("b");
    // The int comes from the string table, and the report gives the text "b" rather than the
    // number.
    o.SetProperty(Prop(P_STRING), static_cast<int>(b));
    o.AddEmptyProperty(Prop(P_STRING_ARRAY));
    o.Insert(Prop(P_STRING_ARRAY), 0u, b);
    const unsigned int ids[] = {b, 0};
    // A run of ids is reported as unsigned int with the raw numbers, including b's id.
    o.Insert(Prop(P_STRING_ARRAY), 1u, ids, 2);
    // The array is now {b, b, 0}. Element 2 is reported as text, old then new, and the old value
    // shows as empty between the two spaces.
    o.SetArrayProperty(Prop(P_STRING_ARRAY), 2u, b);
    o.PushBack(Prop(P_STRING_ARRAY), "c");
    // After this release b is held only by the object: the single property plus the three array
    // elements, which makes the count of 4 below.
    Strings().ReleaseReference(b);
    EXPECT_EQ(TakeLog(),
              (Lines{"1 100001 add 3 a", "1 100001 prechange 3", "1 100001 set std::string 3 a b", "1 100001 add 5 ",
                     "1 100001 prechange 5", "1 100001 insert std::string 5 0 b", "1 100001 prechange 5",
                     "1 100001 insert run unsigned int 5 1 " + std::to_string(b) + ",0,", "1 100001 prechange 5",
                     "1 100001 set element std::string 5 2  b", "1 100001 prechange 5",
                     "1 100001 insert std::string 5 3 c"}));
    EXPECT_EQ(RefCount("b"), 4);
}

// Calls whose requirements fail change nothing and notify nobody.
TEST_F(ObjectNotificationTest, FailedRequirementsChangeNothing)
{
    IObject& o = *m_Object;
    o.AddProperty(Prop(P_INT_ARRAY), std::vector<int>{1});
    o.AddProperty(Prop(P_INT), 1);
    o.AddEmptyProperty(Prop(9998)); // undefined property
    // Clears the setup notifications so that only the failing calls below are judged.
    TakeLog();

    o.Insert(Prop(P_INT_ARRAY), 2u, 5);                        // beyond the end
    o.SetArrayProperty(Prop(P_INT_ARRAY), 1u, 5);              // no element 1
    EXPECT_EQ(o.Erase(Prop(P_INT_ARRAY), 1u), NULL_OBJECT_ID); // no element 1
    // Erasing at End changes nothing and returns a default-constructed iterator.
    EXPECT_EQ(o.Erase(Prop(P_INT_ARRAY), o[Prop(P_INT_ARRAY)].End()), ObjectArrayPropertyConstIterator());
    o.Insert(Prop(P_INT), 0u, 5);        // a single value
    o.SetProperty(Prop(P_INT_ARRAY), 5); // an array set as a single value
    o.Insert(Prop(P_REAL), 0u, 1.0f);    // missing property
    o.DeleteProperty(Prop(P_REAL));
    o.ClearArray(Prop(P_REAL));
    o.AddProperty(Prop(P_INT), 2); // has it already
    EXPECT_FALSE(o.AddDefaultProperty(Prop(P_INT)));
    EXPECT_FALSE(o.AddDefaultProperty(Prop(P_REAL))); // no default
    o.AddProperty(Prop(9999), 1);                     // undefined property
    // The first PopBack removes the only element, 1, and is notified to both listeners. The second
    // finds the array empty and does nothing.
    o.PopBack(Prop(P_INT_ARRAY));
    o.PopBack(Prop(P_INT_ARRAY)); // now empty
    EXPECT_EQ(TakeLog(), (Lines{"1 100001 prechange 4", "2 100001 prechange 4", "1 100001 erase int 4 0 1",
                                "2 100001 erase int 4 0 1"}));
    EXPECT_FALSE(o.HaveProperty(Prop(9999)));
    EXPECT_FALSE(o.HaveProperty(Prop(P_REAL)));
    EXPECT_EQ(o[Prop(P_INT)].AsInt32(), 1);
    // A missing property reads as the shared EmptyValue object, whose real value is 0.
    EXPECT_EQ(&o[Prop(P_REAL)], &VeltaneObjectProperty::EmptyValue());
    EXPECT_EQ(o[Prop(P_REAL)].AsReal(), 0.0f);
}

TEST_F(ObjectNotificationTest, EraseReportsThroughTheElementType)
{
    m_Object->RemoveListener(&m_Second);
    IObject& o = *m_Object;
    o.AddProperty(Prop(P_OWNED_ARRAY), std::vector<unsigned int>{NULL_OBJECT_ID});
    o.AddProperty(Prop(P_STRING_ARRAY), std::vector<std::string>{"a", "b", "c"});
    o.AddProperty(Prop(P_VECTOR3), Vector3(1.0f, 2.0f, 3.0f));
    TakeLog();
    // The erased element is NULL_OBJECT_ID, which is reported as an unsigned int and prints as
    // 4294967295.
    o.Erase(Prop(P_OWNED_ARRAY), 0u);
    o.Erase(Prop(P_STRING_ARRAY), o[Prop(P_STRING_ARRAY)].IndexToIterator(1));
    EXPECT_EQ(TakeLog(), (Lines{"1 100001 prechange 7", "1 100001 erase unsigned int 7 0 4294967295",
                                "1 100001 prechange 5", "1 100001 erase std::string 5 1 b"}));
    std::ostringstream text;
    text << o[Prop(P_STRING_ARRAY)];
    EXPECT_EQ(text.str(), "a,c,");
}

TEST_F(ObjectNotificationTest, DestroyingAnObjectLeavesNoValueAndNotifiesNoChange)
{
    IObject& o = *m_Object;
    o.AddProperty(Prop(P_STRING), "gone");
    o.AddProperty(Prop(P_INT_ARRAY), std::vector<int>{1, 2});
    const unsigned int id = o.GetId();
    TakeLog();
    // Destroying the object removes its values from every property collection and releases its
    // string reference. The object's listeners are told nothing about those properties.
    m_Engine.DestoryIObject(id);
    EXPECT_TRUE(TakeLog().empty()); // object listeners hear no property change
    auto& collections = *m_Engine.GetObjectPropertyCollectionManager();
    EXPECT_FALSE(collections.GetPropertyCollection(P_STRING)->IsPropertyExisted(id));
    EXPECT_FALSE(collections.GetPropertyCollection(P_INT_ARRAY)->IsPropertyExisted(id));
    EXPECT_EQ(RefCount("gone"), 0);
}

} // namespace ns_zarn::test
