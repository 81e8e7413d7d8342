// The page functions without a page: their table, the object reads the page gets,
// their log lines, and the forwarded calls on the browser side.
#include "TestBrowserClient.h"
#include "TestCEF.h"
#include "TestPageNatives.h"
#include "TestPlayerFixture.h"
#include "TestScriptInfo.h"
#include "Vector2.h"
#include "Vector4.h"

#include <QJsonDocument>

namespace ns_zarn::testplayer::test {
namespace {

// Parses a JSON array literal into the argument list a native receives. Text that is not a JSON
// array yields an empty array.
QJsonArray Arguments(const char* json)
{
    return QJsonDocument::fromJson(json).array();
}

// An answer as JSON text, null members and slots kept: "null" for nothing.
std::string Json(const QVariant& value)
{
    // QJsonDocument holds only arrays and objects, so the value is wrapped in a one-element list
    // such as [-3] or [null].
    const QJsonDocument document = QJsonDocument::fromVariant(QVariantList{value});
    const std::string text = document.toJson(QJsonDocument::Compact).toStdString();
    // Dropping the first and last characters strips that list's brackets: "[-3]" becomes "-3", and
    // an empty QVariant's "[null]" becomes "null".
    return text.substr(1, text.size() - 2);
}

// Rows must carry ids 1, 2, 3 and onward in table order, which lets Read index TEST_PAGE_NATIVES
// by id less one. Each row must have exactly one of a forwarded handler or a read handler.
TEST(PageNativeTable, SixteenFunctionsByNameSevenOfThemForwarded)
{
    int forwarded = 0;
    int row = 0;
    for (const TestPageNative& native : TEST_PAGE_NATIVES) {
        EXPECT_EQ(native.id, ++row) << native.name << ": the rows go in id order";
        // FindPageNative must return a pointer to the row itself, hence the pointer comparison
        // against the row being iterated.
        EXPECT_EQ(FindPageNative(native.name), &native) << native.name;
        EXPECT_NE(native.forwarded == nullptr, native.read == nullptr) << native.name << ": forwarded or read";
        forwarded += native.forwarded != nullptr ? 1 : 0;
    }
    EXPECT_EQ(forwarded, 7);
    ASSERT_NE(FindPageNative("__sendInfo"), nullptr);
    EXPECT_EQ(FindPageNative("__sendInfo")->id, PAGE_SEND_INFO);
    ASSERT_NE(FindPageNative("__haveObject"), nullptr);
    EXPECT_EQ(FindPageNative("__haveObject")->id, PAGE_HAVE_OBJECT);
    // Lookup is case-sensitive: "__sendinfo" differs from "__sendInfo" only in the case of one
    // letter and finds nothing.
    EXPECT_EQ(FindPageNative("__sendinfo"), nullptr);
    EXPECT_EQ(FindPageNative("__setProperty"), nullptr) << "the page writes nothing";
}

TEST(PageArguments, NumbersTextsAndEverythingElseAsTheBrowsersListsReadThem)
{
    // The nine items are an integer, a fraction, a numeric text, a negative number, 2^32 - 1,
    // null, an array, a boolean and a text, each read by its index.
    const QJsonArray list = Arguments(R"([3, 2.5, "5", -7, 4294967295, null, [1], true, "text"])");
    EXPECT_EQ(ListInteger(list, 0), 3);
    EXPECT_EQ(ListInteger(list, 1), 0) << "a fraction";
    EXPECT_EQ(ListInteger(list, 2), 0) << "a text";
    EXPECT_EQ(ListInteger(list, 3), -7);
    // ListInteger answers only whole values that fit a signed 32-bit integer. Anything else, and
    // an index past the end such as 20, reads as 0.
    EXPECT_EQ(ListInteger(list, 4), 0) << "beyond a signed integer";
    EXPECT_EQ(ListInteger(list, 20), 0) << "missing";
    EXPECT_EQ(ListText(list, 8), "text");
    EXPECT_EQ(ListText(list, 0), "");
    EXPECT_EQ(PageUnsignedArgument(list, 4), 4294967295u);
    // PageUnsignedArgument keeps the 32-bit pattern of -7, which is 4294967296 - 7 = 4294967289.
    // Fractions, null, arrays, booleans and missing items give 0.
    EXPECT_EQ(PageUnsignedArgument(list, 3), 4294967289u) << "a negative integer keeps its bits";
    EXPECT_EQ(PageUnsignedArgument(list, 1), 0u);
    EXPECT_EQ(PageUnsignedArgument(list, 5), 0u);
    EXPECT_EQ(PageUnsignedArgument(list, 6), 0u);
    EXPECT_EQ(PageUnsignedArgument(list, 7), 0u);
    EXPECT_EQ(PageUnsignedArgument(list, 30), 0u);
}

// The fixture gives each property id from 5001 to 5014 one type, so reads have metadata to convert
// by. Objects made by NewObject then hold values under those ids.
class PageReadTest : public TestPlayerFixture {
protected:
    PageReadTest()
    {
        DefineProperties({{5001, PROPERTY_TYPE_INT},
                          {5002, PROPERTY_TYPE_VECTOR3},
                          {5003, PROPERTY_TYPE_OBJECT_ARRAY},
                          {5004, PROPERTY_TYPE_STRING},
                          {5005, PROPERTY_TYPE_STRING_ARRAY},
                          {5006, PROPERTY_TYPE_UINT},
                          {5007, PROPERTY_TYPE_REAL_ARRAY},
                          {5008, PROPERTY_TYPE_BOOL},
                          {5009, PROPERTY_TYPE_VECTOR2_ARRAY},
                          {5010, PROPERTY_TYPE_OBJECT},
                          {5011, PROPERTY_TYPE_VECTOR4},
                          {5012, PROPERTY_TYPE_INT_ARRAY},
                          {5013, PROPERTY_TYPE_BOOL_ARRAY},
                          {5014, PROPERTY_TYPE_UINT_ARRAY}});
    }

    QVariant Read(ENUM_TEST_PAGE_NATIVE id, const std::string& arguments)
    {
        // Since rows run in id order from 1, id - 1 picks the row, and its read handler is called.
        // The table test shows that every row without a forwarded handler has one.
        return TEST_PAGE_NATIVES[id - 1].read(Arguments(arguments.c_str()));
    }
    std::string Id(const IObject& object) const { return std::to_string(object.GetId()); }
    // Only lines logged under "ObjectEngineJsInterface" count as the page's log.
    std::string PageLog() const { return m_Log.Text("ObjectEngineJsInterface"); }
};

TEST_F(PageReadTest, PropertiesConvertByTheirTypes)
{
    IObject& object = NewObject();
    object.AddProperty(Prop(5001), -3);
    object.AddProperty(Prop(5002), Vector3(1.5f, 2.0f, -0.25f));
    object.AddProperty(Prop(5003), std::vector<unsigned int>{7, NULL_OBJECT_ID, 9});
    object.AddProperty(Prop(5004), std::string("hello"));
    object.AddProperty(Prop(5005), std::vector<std::string>{"a", "b"});
    object.AddProperty(Prop(5006), 4000000000u);
    object.AddProperty(Prop(5007), std::vector<float>{0.5f, 1.0f});
    object.AddProperty(Prop(5008), true);
    object.AddProperty(Prop(5009), std::vector<Vector2>{Vector2(1, 2)});
    object.AddProperty(Prop(5010), NULL_OBJECT_ID);
    object.AddProperty(Prop(5011), Vector4(1, 2, 3, 4));
    object.AddProperty(Prop(5012), std::vector<int>{-1, 2});
    object.AddProperty(Prop(5013), std::vector<bool>{true, false});
    object.AddProperty(Prop(5014), std::vector<unsigned int>{});
    // This is the string property's numeric value, which a plain property read answers in place of
    // the text.
    const uint32_t hello = object[Prop(5004)].AsUint32();

    struct Case {
        uint32_t property;
        std::string value;
    };
    // Vectors and arrays come out as JSON arrays, and whole floats are written without a fraction,
    // so 2.0f gives 2. Inside an object array NULL_OBJECT_ID becomes null, but a single object
    // property holding it reads as the number 4294967295.
    const Case cases[] = {
        {5001, "-3"},         {5002, "[1.5,2,-0.25]"}, {5003, "[7,null,9]"}, {5004, std::to_string(hello)},
        {5006, "4000000000"}, {5007, "[0.5,1]"},       {5008, "true"},       {5009, "[[1,2]]"},
        {5010, "4294967295"}, {5011, "[1,2,3,4]"},     {5012, "[-1,2]"},     {5013, "[true,false]"},
        {5014, "[]"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(Json(PropertyToValue(object, item.property)), item.value) << item.property;
}

TEST_F(PageReadTest, ObjectReadsAnswerWhatThePageAsksFor)
{
    IObject& object = NewObject();
    object.SetSetting(2);
    object.AddProperty(Prop(5001), -3);
    object.AddProperty(Prop(5002), Vector3(1, 2, 3));
    IObject& other = NewObject();
    other.AddProperty(Prop(5003), std::vector<unsigned int>{7, NULL_OBJECT_ID, 9});
    other.AddProperty(Prop(5004), std::string("hello"));
    other.AddProperty(Prop(5005), std::vector<std::string>{"a", "b"});
    other.AddProperty(Prop(5007), std::vector<float>{0.5f, 1.0f});
    other.AddProperty(Prop(5009), std::vector<Vector2>{Vector2(1, 2), Vector2(3, 4)});
    const std::string id = Id(object);
    const std::string otherId = Id(other);
    const std::string hello = std::to_string(other[Prop(5004)].AsUint32());

    struct Case {
        ENUM_TEST_PAGE_NATIVE read;
        std::string arguments;
        std::string answer;
    };
    // PAGE_GET_OBJECT answers a map: the id under "0", the setting under "1", the class under "2"
    // and the properties by id under "3". Reading one element of an object array gives the raw
    // 4294967295 where the whole array shows null. PAGE_GET_PROPERTY_STRING answers a text or a
    // list of texts, and null for an int. PAGE_GET_ARRAY_PROPERTY_STRING answers the whole list
    // here for index 1.
    const Case cases[] = {
        {PAGE_HAVE_OBJECT, "[" + id + "]", "true"},
        {PAGE_HAVE_OBJECT, "[4294967295]", "false"},
        {PAGE_GET_CLASS, "[" + id + "]", "10001"},
        {PAGE_GET_SETTING, "[" + id + "]", "2"},
        {PAGE_GET_OBJECT, "[" + id + "]", R"({"0":)" + id + R"(,"1":2,"2":10001,"3":{"5001":-3,"5002":[1,2,3]}})"},
        {PAGE_GET_PROPERTY, "[" + id + ", 5001]", "-3"},
        {PAGE_GET_PROPERTY, "[" + otherId + ", 5004]", hello},
        {PAGE_GET_PROPERTY_STRING, "[" + otherId + ", 5004]", "\"hello\""},
        {PAGE_GET_PROPERTY_STRING, "[" + otherId + ", 5005]", R"(["a","b"])"},
        {PAGE_GET_PROPERTY_STRING, "[" + id + ", 5001]", "null"},
        {PAGE_GET_ARRAY_PROPERTY_STRING, "[" + otherId + ", 5005, 1]", R"(["a","b"])"},
        {PAGE_GET_ARRAY_PROPERTY, "[" + otherId + ", 5003, 1]", "4294967295"},
        {PAGE_GET_ARRAY_PROPERTY, "[" + otherId + ", 5003, 2]", "9"},
        {PAGE_GET_ARRAY_PROPERTY, "[" + otherId + ", 5007, 0]", "0.5"},
        {PAGE_GET_ARRAY_PROPERTY, "[" + otherId + ", 5009, 1]", "[3,4]"},
        {PAGE_GET_SIZE, "[" + otherId + ", 5003]", "3"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(Json(Read(item.read, item.arguments)), item.answer) << item.read << " " << item.arguments;
    // The null answer for an int read as a string is not a failure: none of these reads logs
    // anything.
    EXPECT_TRUE(PageLog().empty()) << PageLog();
}

TEST_F(PageReadTest, FailedReadsLogTheirLineAndAnswerNothing)
{
    IObject& object = NewObject();
    object.AddProperty(Prop(5001), -3);
    object.AddProperty(Prop(5003), std::vector<unsigned int>{7, 8});
    const std::string id = Id(object);

    struct Case {
        ENUM_TEST_PAGE_NATIVE read;
        std::string arguments;
        std::string answer;
        std::string logged;
    };
    // A failed read answers null and logs a line naming the object, property or index. An index
    // past a two-element array and an index into a scalar both log the range line. PAGE_GET_SIZE
    // differs: it answers 0 for a missing object, a scalar, or a property that is known but not
    // held, and null only when the metadata lacks the property.
    const Case cases[] = {
        {PAGE_GET_CLASS, "[123456]", "null", "Object [id:123456] is not existed"},
        {PAGE_GET_SETTING, "[123457]", "null", "Object [id:123457] is not existed"},
        {PAGE_GET_OBJECT, "[123458]", "null", "Object [id:123458] is not existed"},
        {PAGE_GET_PROPERTY, "[" + id + ", 5002]", "null", "Property [5002] of Object [id:" + id + "] is not existed"},
        {PAGE_GET_PROPERTY_STRING, "[" + id + ", 5004]", "null",
         "Property [5004] of Object [id:" + id + "] is not existed"},
        {PAGE_GET_ARRAY_PROPERTY, "[" + id + ", 5003, 2]", "null", "index [2] is out of the range of array [5003]"},
        {PAGE_GET_ARRAY_PROPERTY, "[" + id + ", 5001, 0]", "null", "index [0] is out of the range of array [5001]"},
        {PAGE_GET_ARRAY_PROPERTY, "[" + id + ", 5005, 0]", "null",
         "Property [5005] of Object [id:" + id + "] is not existed"},
        // A scalar the object has: 0, and still a line.
        {PAGE_GET_SIZE, "[" + id + ", 5001]", "0", "Property [id:5001] is not array"},
        // Known to the metadata, not held by the object: 0.
        {PAGE_GET_SIZE, "[" + id + ", 5007]", "0", "Property [id:5007] is not existed in engine system"},
        // Unknown to the metadata: nothing.
        {PAGE_GET_SIZE, "[" + id + ", 77777]", "null", "Property [id:77777] is not existed in engine system"},
        {PAGE_GET_SIZE, "[123459, 5001]", "0", "Object [id:123459] is not existed"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(Json(Read(item.read, item.arguments)), item.answer) << item.logged;
        EXPECT_NE(PageLog().find(item.logged), std::string::npos) << item.logged;
    }
}

// Property 5020 is defined here, after the constructor, as an int. Reading it as a string answers
// null without any log line.
TEST_F(PageReadTest, TypesThePageDoesNotTakeAnswerNothingAndLogNothing)
{
    DefineProperties({{5020, PROPERTY_TYPE_INT}});
    IObject& object = NewObject();
    object.AddProperty(Prop(5020), 4);
    EXPECT_EQ(Json(Read(PAGE_GET_PROPERTY_STRING, "[" + Id(object) + ", 5020]")), "null");
    EXPECT_TRUE(PageLog().empty()) << PageLog();
}

TEST(ForwardedCalls, StopAndStartCallsSwitchTheSceneInputFlags)
{
    struct Case {
        std::vector<const char*> calls;
        uint8_t keyboard;
        uint8_t mouse;
    };
    // Each case starts from fresh flags. Stop and start calls set the keyboard or mouse flag to 0
    // or 1, and the operation calls set both, so stopping the mouse and then starting operation
    // leaves 1,1. A read's name and an unknown name change neither flag.
    const Case cases[] = {
        {{"__stop3DSceneKeyboardEvent", "__start3DSceneMouseEvent"}, 0, 1},
        {{"__stop3DSceneOperationEvent"}, 0, 0},
        {{"__stop3DSceneOperationEvent", "__start3DSceneKeyboardEvent"}, 1, 0},
        {{"__stop3DSceneMouseEvent", "__start3DSceneOperationEvent"}, 1, 1},
        {{"__stop3DSceneOperationEvent", "__getObject", "__nothing"}, 0, 0},
    };
    for (const Case& item : cases) {
        TestInputFlags flags;
        TestScriptInfoQueue infos;
        TestCEF view(flags, infos);
        TestBrowserClient client(view, flags, infos);
        for (const char* call : item.calls)
            EXPECT_FALSE(client.OnProcessMessageReceived({call, QJsonArray()}));
        EXPECT_EQ(flags.sceneKeyboardInput, item.keyboard) << item.calls.front();
        EXPECT_EQ(flags.sceneMouseInput, item.mouse) << item.calls.front();
        // None of these calls queues a notification.
        EXPECT_TRUE(infos.Drain().empty());
    }
}

TEST(ForwardedCalls, SendInfoQueuesANotificationFromTheUserInterface)
{
    TestInputFlags flags;
    TestScriptInfoQueue infos;
    TestCEF view(flags, infos);
    TestBrowserClient client(view, flags, infos);
    // Arguments are read by position as id, type, extra, msg and callback, under the module "ui".
    // The sixth item, "more", is ignored.
    client.OnProcessMessageReceived({"__sendInfo", Arguments(R"([3, "click", "", "the text", 1, "more"])")});
    // Here 2.5 in the id position is not a whole number and 7 in the type position is not text.
    // "x" fills extra, and msg and callback are absent.
    client.OnProcessMessageReceived({"__sendInfo", Arguments(R"([2.5, 7, "x"])")});
    const std::deque<TestScriptInfo> queued = infos.Drain();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].module, "ui");
    EXPECT_EQ(queued[0].id, 3);
    EXPECT_EQ(queued[0].type, "click");
    EXPECT_EQ(queued[0].extra, "");
    EXPECT_EQ(queued[0].msg, "the text");
    EXPECT_EQ(queued[0].callback, 1);
    // Items of another kind, and missing ones, read as 0 and empty text.
    EXPECT_EQ(queued[1].id, 0);
    EXPECT_EQ(queued[1].type, "");
    EXPECT_EQ(queued[1].extra, "x");
    EXPECT_EQ(queued[1].msg, "");
    EXPECT_EQ(queued[1].callback, 0);
    // Queued notifications leave the scene keyboard flag at 1.
    EXPECT_EQ(flags.sceneKeyboardInput, 1);
}

} // namespace
} // namespace ns_zarn::testplayer::test
