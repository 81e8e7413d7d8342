// The queries behind the pages: the scene tree below "Common Scene" in pre-order, and
// the resource nodes of a kind.
#include "HarbourDatabaseFixture.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditor/databaseeditorinterface.h"

#include <string>

namespace ns_zarn {
namespace {

// The test's own names for the engine's property and class ids that hold the scene tree, scene
// nodes and resource nodes.
const ENUM_OBJECT_PROPERTY SCENE_TREE = static_cast<ENUM_OBJECT_PROPERTY>(11);
const ENUM_OBJECT_PROPERTY SCENE_PARENT = static_cast<ENUM_OBJECT_PROPERTY>(2001);
const ENUM_OBJECT_PROPERTY SCENE_NAME = static_cast<ENUM_OBJECT_PROPERTY>(2002);
const ENUM_OBJECT_PROPERTY NODE_PARENT = static_cast<ENUM_OBJECT_PROPERTY>(5201);
const ENUM_OBJECT_PROPERTY NODE_HANDLE = static_cast<ENUM_OBJECT_PROPERTY>(5205);
const ENUM_OBJECT_PROPERTY NODE_KIND = static_cast<ENUM_OBJECT_PROPERTY>(5206);
const ENUM_OBJECT_CLASS SCENE = static_cast<ENUM_OBJECT_CLASS>(10002);
const ENUM_OBJECT_CLASS RESOURCE_NODE = static_cast<ENUM_OBJECT_CLASS>(10001);
const ENUM_OBJECT_CLASS MATERIAL_NODE = static_cast<ENUM_OBJECT_CLASS>(10007);

class DatabaseQueries : public test::HarbourDatabaseFixture {
protected:
    // Makes a game-party scene node below parent with the given name and returns its id.
    unsigned int sceneNode(unsigned int parent, const std::string& name)
    {
        IObject& node = engine().CreateIObject(SCENE, false, OBJECT_PARTY_GAME);
        node.AddProperty(SCENE_PARENT, parent);
        node.AddProperty(SCENE_NAME, name);
        return node.GetId();
    }

    DataBaseEditorInterface m_Queries;
};

TEST_F(DatabaseQueries, TheSceneListIsThePreOrderBelowEveryCommonSceneGroup)
{
    const unsigned int root = engine().CreateIObject(SCENE, false, OBJECT_PARTY_WORLD_EDITOR).GetId();
    object(PROJECT_ROOT).SetProperty(SCENE_TREE, root);
    // Only the exact name "Common Scene" opens a group: the lower-case sibling and its "Hidden"
    // child stay out.
    const unsigned int common = sceneNode(root, "Common Scene");
    const unsigned int otherCase = sceneNode(root, "common scene");
    const unsigned int a = sceneNode(common, "A");
    const unsigned int b = sceneNode(common, "B"); // made before A's scenes: the walk is by tree, not by id
    const unsigned int a1 = sceneNode(a, "A1");
    const unsigned int a2 = sceneNode(a, "A2");
    // A second group with the same name is walked too, after the first, giving a, a1, a2, b, then
    // c.
    const unsigned int secondCommon = sceneNode(root, "Common Scene");
    const unsigned int c = sceneNode(secondCommon, "C");
    sceneNode(otherCase, "Hidden");
    // The indexes are prepared only once the whole tree exists, right before the query.
    DataBaseEditorInterface::prepareSearchIndexes();
    EXPECT_EQ(m_Queries.getSceneList(), (QVariantList{a, a1, a2, b, c}));

    // Without the root's scene-tree property the list comes back empty.
    object(PROJECT_ROOT).DeleteProperty(SCENE_TREE);
    EXPECT_TRUE(m_Queries.getSceneList().isEmpty());
}

TEST_F(DatabaseQueries, ResourceNodeKindsKeepGroupsOrItemsAndLeaveMaterialsOut)
{
    // The material node has kind 4 and sits under the resource root, yet no group or item list of
    // kind 4 includes it.
    IObject& material = engine().CreateIObject(MATERIAL_NODE, false, OBJECT_PARTY_WORLD_EDITOR);
    material.AddProperty(NODE_PARENT, RESOURCE_ROOT);
    material.AddProperty(NODE_HANDLE, 0xFFFFFFFFu);
    material.AddProperty(NODE_KIND, 4u);
    IObject& group = engine().CreateIObject(RESOURCE_NODE, false, OBJECT_PARTY_WORLD_EDITOR);
    group.AddProperty(NODE_KIND, 4u); // a group without a resource property at all
    // The fixture's two groups of kind 4 come first, then the new group, which counts though it
    // has no parent or handle.
    EXPECT_EQ(m_Queries.getResourceGroupListByType(4), (QVariantList{200014u, 200020u, group.GetId()}));
    EXPECT_EQ(m_Queries.getResourceItemListByType(4), QVariantList());
    // Kinds 4 and 14 split groups from items: kind 4 has groups and no items, kind 14 the two
    // items of group 200015.
    EXPECT_EQ(m_Queries.getResourceItemListByType(14), (QVariantList{200016u, 200017u}));
    // An unknown kind or group gives an empty list.
    EXPECT_EQ(m_Queries.getResourceGroupListByType(77), QVariantList());
    EXPECT_EQ(m_Queries.getResourceListByGroup(999999), QVariantList());
}

TEST_F(DatabaseQueries, AResourceNameWithoutSuffixGivesAnEmptyFolder)
{
    const unsigned int readme = ResourceManager::GetSingleton().CreateResource("text", "README", false);
    ASSERT_NE(readme, 0xFFFFFFFFu);
    const QVariantMap information = m_Queries.getResourceInformation(readme);
    const QString handle = QString::number(readme);
    EXPECT_EQ(information.value("itemname").toString(), "README");
    // The stored name is the handle plus the suffix, and the folder is the suffix: "logo.png" as
    // 4097 gives "4097.png" in "ui/png/", while "README" as handle h gives "h." in "ui//".
    EXPECT_EQ(information.value("resname").toString(), handle + ".");
    EXPECT_EQ(information.value("respath").toString(), "ui//" + handle + ".");
}

} // namespace
} // namespace ns_zarn
