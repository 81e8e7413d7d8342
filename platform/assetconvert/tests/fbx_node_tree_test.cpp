// The check of an FBX file's model hierarchy that runs before assimp builds its node
// tree: loops, deep chains, copies and deep scopes are refused, in text and binary.
#include "BinaryFbx.h"
#include "FbxFixture.h"
#include "FbxModelReader.h"
#include "FbxNodeTree.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

// Clearing first matters because the cases share one error string: a message left by a refused
// case would otherwise make the next accepted case fail its error.empty() check.
bool Check(const std::string& bytes, std::string& error)
{
    error.clear();
    return CheckFbxNodeTree(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
}

// A text file of the models 1 to count and the given (child, parent) connections.
std::string TextFbx(int count, const std::vector<std::pair<int, int>>& links)
{
    // Each model's id is its own number, and no model gets id 0, so a parent of 0 in the cases
    // acts as the root that the tree hangs from.
    std::string text = "; FBX 7.4.0 project file\nObjects:  {\n";
    for (int model = 1; model <= count; ++model)
        text += "\tModel: " + std::to_string(model) + ", \"Model::M\", \"Mesh\" {\n\t\tVersion: 232\n\t}\n";
    text += "}\nConnections:  {\n";
    for (const auto& [child, parent] : links)
        text += "\tC: \"OO\"," + std::to_string(child) + "," + std::to_string(parent) + "\n";
    return text + "}\n";
}

// Model n is made the child of n - 1, so Chain(3) gives the links 1→0, 2→1 and 3→2, a line of
// three models below 0.
std::vector<std::pair<int, int>> Chain(int count)
{
    std::vector<std::pair<int, int>> links;
    for (int model = 1; model <= count; ++model)
        links.emplace_back(model, model - 1);
    return links;
}

TEST(FbxNodeTree, RefusesLoopsDeepChainsAndTooManyCopies)
{
    // Each model is linked to its parent twice. If every link makes a copy, the copies double at
    // each level: 2^20 = 1,048,576 copies of model 20. The single doubled link in the second case
    // is accepted, so only this compounding is refused.
    std::vector<std::pair<int, int>> doubled;
    for (int model = 1; model <= 20; ++model) {
        doubled.emplace_back(model, model - 1);
        doubled.emplace_back(model, model - 1);
    }
    const struct {
        const char* what;
        int models;
        std::vector<std::pair<int, int>> links;
        bool accepted;
    } cases[] = {
        {"a tree", 4, {{1, 0}, {2, 1}, {3, 1}, {4, 0}}, true},
        {"a model joined to its parent twice", 2, {{1, 0}, {2, 1}, {2, 1}}, true},
        {"links to what is no model", 2, {{1, 0}, {2, 1}, {7, 2}, {2, 9}}, true},
        {"a chain as deep as allowed", MAX_FBX_NODE_DEPTH, Chain(MAX_FBX_NODE_DEPTH), true},
        {"its own parent", 1, {{1, 0}, {1, 1}}, false},
        {"a loop of two under the root", 3, {{1, 0}, {2, 1}, {3, 2}, {2, 3}}, false},
        {"a loop away from the root", 2, {{1, 2}, {2, 1}}, false},
        {"a chain one level too deep", MAX_FBX_NODE_DEPTH + 1, Chain(MAX_FBX_NODE_DEPTH + 1), false},
        {"each level joined twice (2^20 copies)", 20, doubled, false},
    };
    std::string error;
    for (const auto& c : cases) {
        EXPECT_EQ(Check(TextFbx(c.models, c.links), error), c.accepted) << c.what << " (text): " << error;
        // Only the text check is held to an empty error on success. The binary check that follows
        // reuses the string and prints its message.
        EXPECT_EQ(error.empty(), c.accepted) << c.what;
        EXPECT_EQ(Check(test::BinaryFbx::File(c.models, c.links), error), c.accepted)
            << c.what << " (binary): " << error;
    }
}

TEST(FbxNodeTree, RefusesScopesNestedTooDeeply)
{
    std::string error;
    // This is one level past the limit. The substring on the next check drops the first '{' and
    // the last '}', which leaves exactly MAX_FBX_SCOPE_DEPTH of each, the deepest nesting allowed.
    const std::string deepText = std::string(MAX_FBX_SCOPE_DEPTH + 1, '{') + std::string(MAX_FBX_SCOPE_DEPTH + 1, '}');
    EXPECT_FALSE(Check("A: " + deepText, error));
    EXPECT_TRUE(Check("A: " + deepText.substr(1, 2 * MAX_FBX_SCOPE_DEPTH), error)) << error;

    // Binary records nested one in the other, each starting where its parent's name ends.
    std::string deep;
    const size_t levels = MAX_FBX_SCOPE_DEPTH + 2;
    // 27 is the size of the binary header. Each record adds 14 bytes before its child: 13 bytes of
    // fixed fields and the one-letter name. The innermost record therefore starts at 27 + 14 *
    // (levels - 1).
    const size_t innermost = 27 + 14 * (levels - 1);
    deep = test::BinaryFbx::Record(innermost, "N", "", 0);
    // The loop starts with level = levels - 1 and decrements before each body, so it wraps levels
    // - 2 down to 0 around the innermost record, giving levels records in all.
    for (size_t level = levels - 1; level-- > 0;)
        deep = test::BinaryFbx::Record(27 + 14 * level, "N", "", 0, {deep});
    EXPECT_FALSE(Check(test::BinaryFbx::Header() + deep, error));
}

TEST(FbxNodeTree, PassesWhatIsNoFbxAndBrokenRecordsToAssimp)
{
    std::string error;
    // These are an empty file, the binary magic alone, bytes of 0xff, and a header followed by
    // record fields that cannot fit. The check must accept each of them, so that the later reader
    // is the one to refuse them.
    for (const std::string& bytes : {std::string(), std::string("Kaydara FBX Binary"), std::string(300, '\xff'),
                                     test::BinaryFbx::Header() + std::string(40, '\x7f')})
        EXPECT_TRUE(Check(bytes, error)) << error;
}

TEST(FbxNodeTree, AFileWhoseModelIsItsOwnParentIsRefusedBeforeAssimpReadsIt)
{
    test::TestFolder folder;
    ASSERT_TRUE(test::WriteThreeModelsFbx(folder / "three.fbx"));
    const std::string three = test::ReadWholeFile(folder / "three.fbx");
    std::string error;
    EXPECT_TRUE(Check(three, error)) << error;
    // An empty result means the fixture file had no model whose parent could be rewritten.
    const std::string looped = test::WithFirstModelItsOwnParent(three);
    ASSERT_FALSE(looped.empty());
    EXPECT_FALSE(Check(looped, error));
    std::vector<FbxModel> models;
    // The model reader must refuse the looped file by itself, report the ancestors in its message,
    // and leave no partly read models behind.
    EXPECT_FALSE(ReadFbxModels(reinterpret_cast<const uint8_t*>(looped.data()), looped.size(), models, error));
    EXPECT_NE(error.find("ancestors"), std::string::npos) << error;
    EXPECT_TRUE(models.empty());
}

} // namespace
} // namespace ns_zarn
