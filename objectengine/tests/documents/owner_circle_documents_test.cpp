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

} // namespace ns_zarn::test
