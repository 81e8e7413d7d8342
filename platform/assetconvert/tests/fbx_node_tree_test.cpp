// The check of an FBX file's model hierarchy that runs before assimp builds its node
// tree: loops, deep chains, copies and deep scopes are refused, in text and binary.
#include "FbxFixture.h"
#include "FbxModelReader.h"
#include "FbxNodeTree.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

bool Check(const std::string& bytes, std::string& error)
{
    error.clear();
    return CheckFbxNodeTree(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
}

// A text file of the models 1 to count and the given (child, parent) connections.
std::string TextFbx(int count, const std::vector<std::pair<int, int>>& links)
{
    std::string text = "; FBX 7.4.0 project file\nObjects:  {\n";
    for (int model = 1; model <= count; ++model)
        text += "\tModel: " + std::to_string(model) + ", \"Model::M\", \"Mesh\" {\n\t\tVersion: 232\n\t}\n";
    text += "}\nConnections:  {\n";
    for (const auto& [child, parent] : links)
        text += "\tC: \"OO\"," + std::to_string(child) + "," + std::to_string(parent) + "\n";
    return text + "}\n";
}

std::vector<std::pair<int, int>> Chain(int count)
{
    std::vector<std::pair<int, int>> links;
    for (int model = 1; model <= count; ++model)
        links.emplace_back(model, model - 1);
    return links;
}

// Binary records as FBX 7.4 writes them (32-bit numbers).
class BinaryFbx {
public:
    static std::string Number(uint64_t value, size_t bytes)
    {
        std::string out;
        for (size_t i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return out;
    }
    static std::string Id(uint64_t id) { return "L" + Number(id, 8); }
    static std::string Text(const std::string& text) { return "S" + Number(text.size(), 4) + text; }

    // A record starting at offset at, with its properties and nested records.
    static std::string Record(size_t at, const std::string& name, const std::string& properties, int count,
                              const std::vector<std::string>& nested = {})
    {
        std::string body;
        for (const std::string& record : nested)
            body += record;
        if (!nested.empty())
            body += std::string(13, '\0');
        const size_t end = at + 13 + name.size() + properties.size() + body.size();
        return Number(end, 4) + Number(count, 4) + Number(properties.size(), 4) + static_cast<char>(name.size()) +
               name + properties + body;
    }
    static std::string Header() { return std::string("Kaydara FBX Binary  \0\x1a\0", 23) + Number(7400, 4); }

    // The models 1 to count and the (child, parent) connections.
    static std::string File(int count, const std::vector<std::pair<int, int>>& links)
    {
        std::string file = Header();
        std::vector<std::string> models;
        size_t at = file.size() + 13 + 7;
        for (int model = 1; model <= count; ++model) {
            models.push_back(Record(at, "Model", Id(model), 1));
            at += models.back().size();
        }
        file += Record(file.size(), "Objects", "", 0, models);
        std::vector<std::string> connections;
        at = file.size() + 13 + 11;
        for (const auto& [child, parent] : links) {
            connections.push_back(Record(at, "C", Text("OO") + Id(child) + Id(parent), 3));
            at += connections.back().size();
        }
        file += Record(file.size(), "Connections", "", 0, connections);
        return file + std::string(13, '\0');
    }
};

TEST(FbxNodeTree, RefusesLoopsDeepChainsAndTooManyCopies)
{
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
        EXPECT_EQ(error.empty(), c.accepted) << c.what;
        EXPECT_EQ(Check(BinaryFbx::File(c.models, c.links), error), c.accepted) << c.what << " (binary): " << error;
    }
}

TEST(FbxNodeTree, RefusesScopesNestedTooDeeply)
{
    std::string error;
    const std::string deepText = std::string(MAX_FBX_SCOPE_DEPTH + 1, '{') + std::string(MAX_FBX_SCOPE_DEPTH + 1, '}');
    EXPECT_FALSE(Check("A: " + deepText, error));
    EXPECT_TRUE(Check("A: " + deepText.substr(1, 2 * MAX_FBX_SCOPE_DEPTH), error)) << error;

    // Binary records nested one in the other, each starting where its parent's name ends.
    std::string deep;
    const size_t levels = MAX_FBX_SCOPE_DEPTH + 2;
    const size_t innermost = 27 + 14 * (levels - 1);
    deep = BinaryFbx::Record(innermost, "N", "", 0);
    for (size_t level = levels - 1; level-- > 0;)
        deep = BinaryFbx::Record(27 + 14 * level, "N", "", 0, {deep});
    EXPECT_FALSE(Check(BinaryFbx::Header() + deep, error));
}

TEST(FbxNodeTree, PassesWhatIsNoFbxAndBrokenRecordsToAssimp)
{
    std::string error;
    for (const std::string& bytes : {std::string(), std::string("Kaydara FBX Binary"), std::string(300, '\xff'),
                                     BinaryFbx::Header() + std::string(40, '\x7f')})
        EXPECT_TRUE(Check(bytes, error)) << error;
}

TEST(FbxNodeTree, AFileWhoseModelIsItsOwnParentIsRefusedBeforeAssimpReadsIt)
{
    test::TestFolder folder;
    ASSERT_TRUE(test::WriteThreeModelsFbx(folder / "three.fbx"));
    const std::string three = test::ReadWholeFile(folder / "three.fbx");
    std::string error;
    EXPECT_TRUE(Check(three, error)) << error;
    const std::string looped = test::WithFirstModelItsOwnParent(three);
    ASSERT_FALSE(looped.empty());
    EXPECT_FALSE(Check(looped, error));
    std::vector<FbxModel> models;
    EXPECT_FALSE(ReadFbxModels(reinterpret_cast<const uint8_t*>(looped.data()), looped.size(), models, error));
    EXPECT_NE(error.find("ancestors"), std::string::npos) << error;
    EXPECT_TRUE(models.empty());
}

} // namespace
} // namespace ns_zarn
