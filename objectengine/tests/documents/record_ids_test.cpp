// Tests of taking a document's records by their "id": records under another name, ids taken twice, and ids of no
// object.
#include "LogCapture.h"
#include "ProjectFixture.h"

#include <json/writer.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ns_zarn::test {

namespace {

// The document a save writes the game objects into: the game document, or in a
// player the save document, which holds the records whose setting is 2.
#ifdef VELTANE_RUNTIME_BUILD
const char* const SAVED_GAME = "5.json";
constexpr bool SAVES_EVERY_RECORD = false;
#else
const char* const SAVED_GAME = "3.json";
constexpr bool SAVES_EVERY_RECORD = true;
#endif

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class RecordIdsTest : public ProjectFixture {
protected:
    // The sample's game document with one more record, written as given.
    std::string GameDocumentWith(const std::string& key, const std::string& record) const
    {
        const std::string& game = m_SampleGameDocument;
        return game.substr(0, game.rfind('}')) + ", " + Json::valueToQuotedString(key.c_str()) + " : " + record + " }";
    }

    const std::string m_SampleGameDocument = ReadJsonFile("3.json");
    LogCapture m_Log{"ObjectEngine"};
};

} // namespace

// The hand-written document of a game: three records keyed by their ids and one
// named "dup" that holds the hero's id again. The three load, the duplicate creates
// nothing, changes nothing and is named once; the document is not refused.
TEST_F(RecordIdsTest, ARecordHoldingAnIdTakenBeforeIsLeftOutAndTheRestLoads)
{
    const std::string game = R"({
        "100001" : { "id" : 100001, "class" : 10001, "setting" : 2,
                     "propertyData" : { "1" : "Aria", "7" : [ 100002 ], "9" : 100004 } },
        "100002" : { "id" : 100002, "class" : 10002, "setting" : 2, "propertyData" : { "1" : "potion" } },
        "100004" : { "id" : 100004, "class" : 10002, "setting" : 2, "propertyData" : { "1" : "sword" } },
        "dup" : { "id" : 100001, "class" : 10002, "setting" : 2,
                  "propertyData" : { "1" : "impostor", "7" : [ 100004 ] } }
    })";
    WriteJsonFile("3.json", game);
    Open();

    EXPECT_TRUE(m_Engine.GetUnloadedDocuments().empty());
    std::vector<unsigned int> objects;
    m_Engine.GetAllObjects(OBJECT_PARTY_GAME, objects);
    EXPECT_EQ(objects, (std::vector<unsigned int>{HERO, POTION, SWORD}));
    EXPECT_EQ(Object(HERO).GetClass(), CLASS_HERO);
    EXPECT_EQ(Object(HERO).GetSetting(), 2u);
    EXPECT_EQ(Object(HERO)[P_NAME].AsString(), "Aria");
    ASSERT_EQ(Object(HERO)[P_INVENTORY].Size(), 1u);
    EXPECT_EQ(Object(HERO)[P_INVENTORY][0].AsUint32(), POTION);
    EXPECT_EQ(Object(HERO)[P_WEAPON].AsUint32(), SWORD);
    EXPECT_EQ(Occurrences(m_Log.Text(), "record \"dup\" is left out: object 100001 is read from another record"), 1u)
        << m_Log.Text();

    // The objects are saved under their ids, and the duplicate as it was written.
    Object(HERO).SetProperty(Prop(P_NAME), "Aria the Bold");
    ASSERT_TRUE(m_Engine.Save());
    const Json::Value saved = JsonDocument(SAVED_GAME);
    EXPECT_TRUE(JsonEq(saved["100001"]["propertyData"]["1"], Json::Value("Aria the Bold")));
    EXPECT_TRUE(JsonEq(saved["100004"]["propertyData"]["1"], Json::Value("sword")));
    EXPECT_TRUE(JsonEq(saved["dup"], JsonDocument("3.json")["dup"]));
    EXPECT_TRUE(JsonEq(saved["dup"]["propertyData"]["1"], Json::Value("impostor")));
}

// Records are taken by their "id", whatever their name. A record under another name
// than its id's is read as its object's, named, and saved under its id, where the
// mirror keeps it up to date; one whose id is taken or no object's id is named and
// left out. Left out, it stays in the document as written, unless its name is that of
// an object's record, which it would stand in for at the next opening. Every other
// record loads as before.
TEST_F(RecordIdsTest, EachRecordIsTakenByItsIdAndTheOthersAreNamedOnce)
{
    enum FATE { MOVED, KEPT, DROPPED };
    struct CASE {
        const char* key;
        std::string record;
        FATE fate;
        const char* said;
    };
    const std::string item = R"("class" : 10002, "setting" : 2, "propertyData" : { "1" : "lamp" })";
    auto withId = [&](const std::string& id) { return "{ \"id\" : " + id + ", " + item + " }"; };
    const CASE cases[] = {
        {"__proto__", withId("100009"), MOVED, "holds object 100009"},
        {" 12", withId("100009"), MOVED, "holds object 100009"},
        {"1e3", withId("100009"), MOVED, "holds object 100009"},
        {"0x10", withId("100009"), MOVED, "holds object 100009"},
        {"0100009", withId("100009"), MOVED, "holds object 100009"},
        {"+100009", withId("100009"), MOVED, "holds object 100009"},
        {"100009 ", withId("100009"), MOVED, "holds object 100009"},
        {"100010", withId("100009"), MOVED, "holds object 100009"},
        {"lamp", withId("1.00009e5"), MOVED, "holds object 100009"},
        {"0", withId("0"), KEPT, "its \"id\" 0 is no object's id"},
        {"12", withId("12"), KEPT, "its \"id\" 12 is no object's id"},
        {"1e3", withId("1e3"), KEPT, "its \"id\" 1000 is no object's id"},
        {"0x10", withId("16"), KEPT, "its \"id\" 16 is no object's id"},
        {"4294967295", withId("4294967295"), KEPT, "its \"id\" 4294967295 is no object's id"},
        {"+100001", withId("100001"), KEPT, "object 100001 is read from another record"},
        {"lamp", "{ " + item + " }", KEPT, "it has no \"id\""},
        {"lamp", withId("-100009"), KEPT, "its \"id\" is no number"},
        {"lamp", withId("\"100009\""), KEPT, "its \"id\" is no number"},
        {"lamp", "{ \"id\" : 100009, \"class\" : \"item\" }", KEPT, "its \"class\" is no class id"},
        {"lamp", "{ \"id\" : 100009, \"class\" : 10002, \"setting\" : [ 2 ] }", KEPT, "its \"setting\" is no"},
        {"lamp", "[ 100009 ]", KEPT, "it is no JSON object"},
        {"100009", withId("100001"), DROPPED, "object 100001 is read from another record"},
        {"100009", withId("\"100009\""), DROPPED, "its \"id\" is no number"},
        {"100009", "{ " + item + " }", DROPPED, "it has no \"id\""},
        {"100009", "[ 100009 ]", DROPPED, "it is no JSON object"},
    };
    Open();
    const EngineState sample = State();
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.key + "\" : " + c.record);
        const std::string text = GameDocumentWith(c.key, c.record);
        WriteJsonFile("3.json", text);
        const size_t logged = m_Log.Text().size();
        Reopen();

        EXPECT_TRUE(m_Engine.GetUnloadedDocuments().empty());
        const std::string said = m_Log.Text().substr(logged);
        const std::string named = "record " + Json::valueToQuotedString(c.key) + " ";
        EXPECT_EQ(Occurrences(said, named), 1u) << said;
        EXPECT_NE(said.find(named + (c.fate == MOVED ? "" : "is left out: ") + c.said), std::string::npos) << said;
        EngineState expected = sample;
        if (c.fate == MOVED) {
            ASSERT_TRUE(m_Engine.HaveObject(100009));
            expected[100009] = ObjectText(Object(100009));
            EXPECT_EQ(Object(100009).GetClass(), CLASS_ITEM);
            EXPECT_EQ(Object(100009)[P_NAME].AsString(), "lamp");
            // The mirror finds the record under its id.
            Object(100009).SetProperty(Prop(P_NAME), "lantern");
            expected[100009] = ObjectText(Object(100009));
        }
        EXPECT_EQ(State(), expected);

        ASSERT_TRUE(m_Engine.Save());
        const Json::Value saved = JsonDocument(SAVED_GAME);
        const Json::Value written = ParseJson(text)[c.key];
        if (c.fate == MOVED) {
            EXPECT_TRUE(JsonEq(saved["100009"]["propertyData"]["1"], Json::Value("lantern")));
            EXPECT_TRUE(JsonEq(saved["100009"]["class"], Json::Value(CLASS_ITEM)));
        } else {
            EXPECT_FALSE(saved.isMember("100009"));
        }
        if (c.fate == KEPT && (SAVES_EVERY_RECORD || (written.isObject() && written["setting"] == 2)))
            EXPECT_TRUE(JsonEq(saved[c.key], written));
        else
            EXPECT_FALSE(saved.isMember(c.key));
#ifndef VELTANE_RUNTIME_BUILD
        // The saved document opens as it was saved, and names again only what it keeps.
        const EngineState edited = State();
        const size_t reopened = m_Log.Text().size();
        Reopen();
        EXPECT_EQ(State(), edited);
        EXPECT_EQ(Occurrences(m_Log.Text().substr(reopened), named), c.fate == KEPT ? 1u : 0u);
#endif
    }
}

} // namespace ns_zarn::test
