// Tests that every value a property may hold is saved as text its reader takes back, and
// that a number no text can hold (an infinity or NaN) stops the save before anything is
// written.
#include "ProjectFixture.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace ns_zarn::test {

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// The names and texts of the files of the project's "json" folder.
std::map<std::string, std::string> JsonFolder(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    return files;
}

template <typename T>
void Replace(IObject& object, uint32_t propertyId, const T& value)
{
    object.DeleteProperty(Prop(propertyId));
    object.AddProperty(Prop(propertyId), value);
}

template <typename T>
void ReplaceArray(IObject& object, uint32_t propertyId, const std::vector<T>& values)
{
    object.DeleteProperty(Prop(propertyId));
    object.AddProperty(Prop(propertyId), values);
}

// The largest and smallest values of every type, and the awkward ones between.
void WriteExtremes(IObject& object)
{
    Replace(object, P_NAME, std::string("\"\\\x01\t\xf0\x9f\x8c\x8a\xe6\xb5\xb7 ") + std::string(300, 'x'));
    ReplaceArray<std::string>(object, P_TAGS, {"", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "a/b", ".."});
    Replace(object, P_HEALTH, INT_MIN);
    ReplaceArray<int>(object, P_OFFSETS, {INT_MIN, INT_MAX, -1, 0});
    Replace(object, P_LEVEL, UINT_MAX);
    ReplaceArray<unsigned int>(object, P_SCORES, {0u, UINT_MAX, 2147483648u});
    Replace(object, P_SPEED, -FLT_MAX);
    ReplaceArray<float>(object, P_WEIGHTS, {FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, -FLT_TRUE_MIN, -0.0f, 0.1f});
    Replace(object, P_VISIBLE, false);
    ReplaceArray<bool>(object, P_FLAGS, {true, false});
    Replace(object, P_SCALE, Vector2(FLT_MAX, -FLT_TRUE_MIN));
    ReplaceArray<Vector2>(object, P_WAYPOINTS, {Vector2(-FLT_MAX, FLT_MIN), Vector2(0.0f, -0.0f)});
    Replace(object, P_POSITION, Vector3(FLT_MAX, -FLT_MAX, FLT_TRUE_MIN));
    ReplaceArray<Vector3>(object, P_PATH, {Vector3(FLT_MIN, -FLT_MIN, 3.4028234e38f)});
    Replace(object, P_COLOR, Vector4(-FLT_MAX, FLT_MAX, -0.0f, FLT_TRUE_MIN));
    ReplaceArray<Vector4>(object, P_TINTS, {Vector4(FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX), Vector4(1, 2, 3, 4)});
    Replace(object, P_TARGET, NULL_OBJECT_ID);
    Replace(object, P_ANYTHING, NULL_OBJECT_ID);
    ReplaceArray<unsigned int>(object, P_ANYTHINGS, {NULL_OBJECT_ID, SPAWN, NULL_OBJECT_ID});
}

// One way a float-holding property comes to hold a value.
struct FloatWrite {
    uint32_t property;
    const char* text;
    std::function<void(IObject&, float)> write;
};

const FloatWrite FLOAT_WRITES[] = {
    {P_SPEED, "3 (Speed)", [](IObject& o, float v) { o.SetProperty(Prop(P_SPEED), v); }},
    {P_WEIGHTS, "15 (Weights)", [](IObject& o, float v) { o.PushBack(Prop(P_WEIGHTS), v); }},
    {P_WEIGHTS, "15 (Weights)", [](IObject& o, float v) { o.SetArrayProperty(Prop(P_WEIGHTS), 0, v); }},
    {P_SCALE, "19 (Scale)", [](IObject& o, float v) { Replace(o, P_SCALE, Vector2(1.0f, v)); }},
    {P_WAYPOINTS, "10 (Waypoints)",
     [](IObject& o, float v) {
         o.AddEmptyProperty(Prop(P_WAYPOINTS));
         o.Insert(Prop(P_WAYPOINTS), 0, Vector2(v, 0.0f));
     }},
    {P_POSITION, "5 (Position)", [](IObject& o, float v) { o.SetProperty(Prop(P_POSITION), Vector3(0, v, 0)); }},
    {P_PATH, "17 (Path)", [](IObject& o, float v) { ReplaceArray<Vector3>(o, P_PATH, {Vector3(v, v, v)}); }},
    {P_COLOR, "12 (Color)", [](IObject& o, float v) { Replace(o, P_COLOR, Vector4(0, 0, 0, v)); }},
    {P_TINTS, "18 (Tints)", [](IObject& o, float v) { o.SetArrayProperty(Prop(P_TINTS), 0, Vector4(v, 0, 0, 1)); }},
};

} // namespace

using ValueExtremesTest = ProjectFixture;

// The extremes of every type, on an object of each document, are read back as they were
// written, and a second save writes the same text again.
TEST_F(ValueExtremesTest, EveryTypesExtremesAreReadBackAsWritten)
{
    Open();
    for (unsigned int id : {HERO, SCENE})
        WriteExtremes(Object(id));
        // The runtime build saves the game objects of setting 2, under another name.
#ifdef VELTANE_RUNTIME_BUILD
    const unsigned int saved[] = {HERO};
    const std::string game = "5.json";
#else
    const unsigned int saved[] = {HERO, SCENE};
    const std::string game = "3.json";
#endif
    std::map<unsigned int, std::string> written;
    for (unsigned int id : saved)
        written[id] = ObjectText(Object(id));
    ASSERT_TRUE(m_Engine.Save());
    const std::string text = ReadJsonFile(game);
#ifdef VELTANE_RUNTIME_BUILD
    // Read back as the game document.
    WriteJsonFile("3.json", text);
#endif
    Reopen();
    EXPECT_TRUE(m_Engine.GetUnloadedDocuments().empty());
    for (unsigned int id : saved)
        EXPECT_EQ(ObjectText(Object(id)), written[id]) << id;
    ASSERT_TRUE(m_Engine.Save());
    EXPECT_EQ(ReadJsonFile(game), text);
}

// An infinity or NaN in any float-holding property, however it came there, stops the
// whole save: every document and backup keeps what it held, and the problem names the
// object and the property. Once the value is finite again, the save goes through.
TEST_F(ValueExtremesTest, ANonFiniteNumberStopsTheSaveBeforeAnythingIsWritten)
{
    Open();
    ASSERT_TRUE(m_Engine.Save()) << "the backups are there before each case";
#ifdef VELTANE_RUNTIME_BUILD
    const std::string document = JsonFile("5.json");
#else
    const std::string document = JsonFile("3.json");
#endif
    const std::map<std::string, std::string> before = JsonFolder(m_Project / "json");
    for (const FloatWrite& write : FLOAT_WRITES) {
        for (float value : {INF, -INF, NOT_A_NUMBER}) {
            SCOPED_TRACE(std::string(write.text) + " " + std::to_string(value));
            Reopen();
            Object(SCENE).SetProperty(Prop(P_NAME), "changed in the other document");
            Object(HERO).SetProperty(Prop(P_HEALTH), 7);
            write.write(Object(HERO), value);
            EXPECT_FALSE(m_Engine.Save());
            EXPECT_EQ(JsonFolder(m_Project / "json"), before);
            const std::vector<ObjectDocumentProblem> problems = m_Engine.GetUnsavedDocuments();
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0].document, document);
            EXPECT_NE(problems[0].reason.find("property " + std::string(write.text) + " of object 100001"),
                      std::string::npos)
                << problems[0].reason;
            EXPECT_NE(problems[0].reason.find("nothing is saved"), std::string::npos) << problems[0].reason;
        }
    }
    Reopen();
    Object(HERO).SetProperty(Prop(P_SPEED), INF);
    ASSERT_FALSE(m_Engine.Save());
    Object(HERO).SetProperty(Prop(P_SPEED), 2.0f);
    EXPECT_TRUE(m_Engine.Save());
    EXPECT_TRUE(JsonEq(JsonDocument(document.substr(document.rfind('/') + 1))["100001"]["propertyData"]["3"],
                       Json::Value(2.0)));
}

// A number past a float's range in a document is not taken as an infinity, which the
// next save could not write: the property (or the array's element) is left out, and
// the document is saved again as it was read. A number that rounds to the largest
// float is that float.
TEST_F(ValueExtremesTest, ANumberPastAFloatsRangeIsNotReadAsAnInfinity)
{
    Json::Value game = JsonDocument("3.json");
    Json::Value& hero = game["100001"]["propertyData"];
    hero["3"] = 3.40282367e38;
    hero["15"] = ParseJson("[ -1e39, 0.5, 3.4028235e38, 3.4028236e38 ]");
    hero["5"] = ParseJson("[ 0, 1e300, 0 ]");
    WriteJsonFile("3.json", game.toStyledString());
    Open();
    EXPECT_FALSE(Object(HERO).HaveProperty(Prop(P_SPEED)));
    EXPECT_FALSE(Object(HERO).HaveProperty(Prop(P_POSITION)));
    ASSERT_EQ(Object(HERO)[Prop(P_WEIGHTS)].Size(), 2u);
    EXPECT_EQ(Object(HERO)[Prop(P_WEIGHTS)][0].AsReal(), 0.5f);
    EXPECT_EQ(Object(HERO)[Prop(P_WEIGHTS)][1].AsReal(), FLT_MAX);
    EXPECT_TRUE(m_Engine.Save());
}

} // namespace ns_zarn::test
