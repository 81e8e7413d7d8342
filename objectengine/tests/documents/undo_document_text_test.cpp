// Undo gives a document back its own text: real numbers come back as the file wrote them.
#include "ProjectFixture.h"

#ifndef VELTANE_RUNTIME_BUILD

#include "VeltaneDataLogSystem.h"

#include <cstring>
#include <functional>
#include <utility>

namespace ns_zarn::test {
namespace {

// The hero's numbers as a designer's file may hold them: whole numbers without ".0",
// more digits than a float keeps, a colour like the lamp's attenuation of the Harbour
// sample. Each line of the sample is replaced by the one after it.
const std::pair<const char*, const char*> HERO_AS_WRITTEN[] = {
    {R"("1" : "Aria",)", R"("1" : "Aria",
         "12" : [ 60, 1, 0.02, 0 ],)"},
    {R"("3" : 2.5,)", R"("3" : 60,)"},
    {R"("5" : [ 1, 2, 3 ],)", R"("5" : [ 1, 0.9, 0.7 ],)"},
    {R"("15" : [ 0.5, 2 ],)", R"("15" : [ 0.9, 2, 0.1234567891 ],)"},
};

// The sample project with the hero's numbers as above, open with undo recording.
class UndoDocumentText : public ProjectFixture {
protected:
    void SetUp() override
    {
        std::string game = ReadJsonFile("3.json");
        for (const auto& [sample, written] : HERO_AS_WRITTEN) {
            const size_t at = game.find(sample);
            ASSERT_NE(at, std::string::npos) << "the sample's hero holds " << sample;
            game.replace(at, std::strlen(sample), written);
        }
        WriteJsonFile("3.json", game);
        m_History.Initialize();
        m_Sphere = m_History.ResigsterSphere("scene");
        Open();
        m_Engine.EnableDataRecording();
    }
    void TearDown() override
    {
        m_History.ClearAll(); // records go before their command
        m_Engine.Uninitialize();
        m_History.Uninitialize();
    }

    // One recorded edit: one undo package.
    void Edit(const std::function<void(IObject& hero)>& edit)
    {
        m_History.BeginRecord();
        edit(Object(HERO));
        m_History.EndRecord(m_Sphere, "");
    }
    std::string SavedGameDocument()
    {
        EXPECT_TRUE(m_Engine.Save());
        return ReadJsonFile("3.json");
    }

    VeltaneDataLogSystem m_History;
    uint32_t m_Sphere = 0;
};

TEST_F(UndoDocumentText, ASaveKeepsTheNumbersAsTheFileWroteThem)
{
    const std::string saved = SavedGameDocument();
    for (const auto& row : HERO_AS_WRITTEN)
        EXPECT_NE(saved.find(row.second), std::string::npos) << row.second << " in\n" << saved;
}

// Each edit, undone, leaves the saved document as an unedited save writes it, byte for byte.
TEST_F(UndoDocumentText, UndoneEditsLeaveTheSavedTextAsItWas)
{
    const std::string unedited = SavedGameDocument();
    const struct {
        const char* what;
        std::vector<std::function<void(IObject&)>> edits;
    } rows[] = {
        {"the hero destroyed with what it owns", {[this](IObject&) { m_Engine.DestoryIObject(HERO); }}},
        {"the colour changed", {[](IObject& hero) { hero.SetProperty(Prop(P_COLOR), Vector4(0.5f, 0.9f, 1, 1)); }}},
        {"the speed changed twice",
         {[](IObject& hero) { hero.SetProperty(Prop(P_SPEED), 0.9f); },
          [](IObject& hero) { hero.SetProperty(Prop(P_SPEED), 7.0f); }}},
        {"the position deleted", {[](IObject& hero) { hero.DeleteProperty(Prop(P_POSITION)); }}},
        {"the colour deleted and added again", {[](IObject& hero) {
             hero.DeleteProperty(Prop(P_COLOR));
             hero.AddProperty(Prop(P_COLOR), Vector4(1, 2, 3, 4));
         }}},
        {"a weight changed and one erased",
         {[](IObject& hero) { hero.SetArrayProperty(Prop(P_WEIGHTS), 0, 5.0f); },
          [](IObject& hero) { hero.Erase(Prop(P_WEIGHTS), 1u); }}},
        {"the weights cleared", {[](IObject& hero) { hero.ClearArray(Prop(P_WEIGHTS)); }}},
    };
    for (const auto& row : rows) {
        for (const auto& edit : row.edits)
            Edit(edit);
        ASSERT_NE(SavedGameDocument(), unedited) << row.what << ": the edit is saved";
        m_History.Undo(m_Sphere, static_cast<uint32_t>(row.edits.size()));
        EXPECT_EQ(SavedGameDocument(), unedited) << row.what;
    }
}

TEST_F(UndoDocumentText, RedoneAndNewValuesTakeTheShortestTextOfTheirFloat)
{
    Edit([](IObject& hero) {
        hero.SetProperty(Prop(P_COLOR), Vector4(60, 1, 0.03f, 0));
        hero.SetProperty(Prop(P_SPEED), 0.9f);
    });
    m_History.Undo(m_Sphere, 1);
    m_History.Redo(m_Sphere, 1);
    const std::string saved = SavedGameDocument();
    EXPECT_NE(saved.find(R"("12" : [ 60.0, 1.0, 0.03, 0.0 ])"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("3" : 0.9,)"), std::string::npos) << saved;
}

} // namespace
} // namespace ns_zarn::test

#endif
