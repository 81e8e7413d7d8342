// Tests of documents whose records would make an object own itself or one of its owners.
#include "ProjectFixture.h"

namespace ns_zarn::test {

namespace {

class OwnerCircleDocumentsTest : public ProjectFixture {
protected:
    // The text of a sample document with one property of one record set to value.
    std::string WithProperty(const std::string& document, const std::string& record, const std::string& property,
                             const std::string& value) const
    {
        Json::Value json = JsonDocument(document);
        json[record]["propertyData"][property] = ParseJson(value);
        return json.toStyledString();
    }
};

} // namespace

// Loading such a document would build the circle that the engine refuses to make: the
// document is refused whole with the record and property named, builds none of its
// objects and stays as it is, while the other document is taken.
TEST_F(OwnerCircleDocumentsTest, ADocumentThatWouldMakeAnObjectOwnItselfOrAnOwnerIsRefusedAndNamed)
{
    struct CASE {
        const char* what;
        std::string world;
        std::string game;
        std::vector<std::string> reasonHolds;
    };
    const std::string world = ReadJsonFile("1.json");
    const CASE cases[] = {
        {"an object owning itself",
         world,
         WithProperty("3.json", "100001", "9", "100001"),
         {"record \"100001\"", "property \"9\"", "own itself"}},
        {"two objects owning each other",
         world,
         WithProperty("3.json", "100004", "7", "[ null, 100001 ]"),
         {"record \"100004\"", "property \"7\"", "object 100001"}},
        {"a circle through both documents",
         WithProperty("1.json", "200002", "9", "100001"),
         WithProperty("3.json", "100001", "7", "[ 100002, 200002 ]"),
         {"record \"100001\"", "property \"7\"", "object 200002"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        WriteJsonFile("1.json", c.world);
        WriteJsonFile("3.json", c.game);
        Reopen();

        ExpectOnlyTheGameDocumentRefused(c.reasonHolds);
        EXPECT_TRUE(m_Engine.HaveObject(SPAWN));

        Object(SCENE).SetProperty(Prop(P_NAME), "touched");
        EXPECT_FALSE(m_Engine.Save());
        EXPECT_EQ(ReadJsonFile("3.json"), c.game);
    }
}

// The world document, taken first, closes a circle alone: it is refused and builds
// nothing, and the game document is judged without its references. The game's sword
// would close a second circle through the hero only with them: the game is taken.
TEST_F(OwnerCircleDocumentsTest, AWorldDocumentThatClosesACircleAloneIsRefusedAndTheGameDocumentTaken)
{
    Json::Value world = JsonDocument("1.json");
    world["200001"]["propertyData"]["9"] = 200002;
    world["200002"]["propertyData"]["7"] = ParseJson("[ 100001, 200001 ]");
    const std::string worldText = world.toStyledString();
    WriteJsonFile("1.json", worldText);
    WriteJsonFile("3.json", WithProperty("3.json", "100004", "7", "[ 200002 ]"));
    Reopen();

    const std::vector<ObjectDocumentProblem> unloaded = m_Engine.GetUnloadedDocuments();
    ASSERT_EQ(unloaded.size(), 1u);
    EXPECT_EQ(unloaded[0].document, JsonFile("1.json"));
    for (const char* part : {"record \"200002\"", "property \"7\"", "object 200001"})
        EXPECT_NE(unloaded[0].reason.find(part), std::string::npos) << unloaded[0].reason;
    EXPECT_FALSE(m_Engine.HaveObject(SCENE));
    EXPECT_FALSE(m_Engine.HaveObject(SPAWN));
    for (unsigned int id : {HERO, POTION, MAP, SWORD, BRUTUS})
        EXPECT_TRUE(m_Engine.HaveObject(id)) << id;

    Object(HERO).SetProperty(Prop(P_NAME), "touched");
#ifdef VELTANE_RUNTIME_BUILD
    // The runtime build writes its save document only, which the refusal leaves alone.
    EXPECT_TRUE(m_Engine.Save());
#else
    EXPECT_FALSE(m_Engine.Save());
#endif
    EXPECT_EQ(ReadJsonFile("1.json"), worldText);
}

// Records are taken by their "id": a record under another name is part of the proof as
// its object's, and one left out is no part of it. The sword written under the name
// "sword" that owns the hero, which owns it, closes a circle: the document is refused
// and stays as written. The same record beside the sword's own is a duplicate left out:
// it neither refuses the document nor gives the sword the hero.
TEST_F(OwnerCircleDocumentsTest, RecordsTakenByTheirIdAreWhatTheProofJudges)
{
    Json::Value game = JsonDocument("3.json");
    Json::Value owningSword = game["100004"];
    owningSword["propertyData"]["7"] = ParseJson("[ 100001 ]");

    Json::Value renamed = game;
    renamed.removeMember("100004");
    renamed["sword"] = owningSword;
    const std::string renamedText = renamed.toStyledString();
    WriteJsonFile("3.json", renamedText);
    Reopen();
    ExpectOnlyTheGameDocumentRefused({"record \"100004\"", "property \"7\"", "object 100001"});
    Object(SCENE).SetProperty(Prop(P_NAME), "touched");
    EXPECT_FALSE(m_Engine.Save());
    EXPECT_EQ(ReadJsonFile("3.json"), renamedText);

    Json::Value duplicated = game;
    duplicated["sword"] = owningSword;
    WriteJsonFile("3.json", duplicated.toStyledString());
    Reopen();
    EXPECT_TRUE(m_Engine.GetUnloadedDocuments().empty());
    EXPECT_FALSE(Object(SWORD).HaveProperty(Prop(P_INVENTORY)) && Object(SWORD)[P_INVENTORY].Size() > 0);
    EXPECT_EQ(Object(HERO)[P_WEAPON].AsUint32(), SWORD);
    m_Engine.DestoryIObject(HERO);
    EXPECT_FALSE(m_Engine.HaveObject(SWORD));
}

} // namespace ns_zarn::test
