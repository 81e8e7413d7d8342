// Resource files that do not read whole (cut short) are refused by the adders that
// would show them, not taken as half an object; pictures and bakes given nothing
// usable answer so.
#include "Character.h"
#include "CharacterResourceData.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "LogCapture.h"
#include "Resource.h"
#include "ResourceManagerLog.h"
#include "SceneFixture.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ns_zarn::test {
namespace {

class BrokenResources : public SceneFixture {
protected:
    // A new resource of the type whose file holds the first bytes of the file given.
    uint32_t CutCopy(const std::string& typeName, const std::string& source, size_t keep)
    {
        const std::string whole = ReadWholeFile(source);
        EXPECT_GE(whole.size(), keep);
        const std::string cut = m_Resources->Folder() / ("cut." + typeName);
        WriteWholeFile(cut, whole.substr(0, keep));
        return m_Resources->Manager().CreateResourceByCopyFile(cut, typeName, "cut " + std::to_string(keep), false);
    }
    // A model group of the sample character's mesh on the skeleton.
    uint32_t PuppetGroup(const std::string& name, uint32_t skeleton)
    {
        ResourceManager& resources = m_Resources->Manager();
        const uint32_t group = resources.CreateGroup(0, name);
        resources.GetResourceGroupManager()->AddProperty(group, SampleResourceRoot::CHARACTER_MESH);
        resources.GetResourceGroupManager()->AddProperty(group, skeleton);
        return group;
    }
};

// The file of a resource in the sample root.
std::string FileOf(SampleResourceRoot& resources, uint32_t resource)
{
    return resources.Folder() / resources.Manager().GetResource(resource)->GetFileRelativePath();
}

struct CutFile {
    const char* what;
    const char* typeName;
    std::function<std::string(GraphicsRoot&, SampleResourceRoot&)> source;
    size_t keep; // 0: half of it
    // The adder that would show the resource: none (or false) is the answer.
    std::function<bool(GraphicsRoot&, uint32_t resource)> accepted;
};

TEST_F(BrokenResources, FilesCutShortAreRefusedByTheirAdders)
{
    auto meshFile = [](GraphicsRoot&, SampleResourceRoot& resources) { return resources.Folder() / "mesh/box.mesh"; };
    auto skeletonFile = [](GraphicsRoot&, SampleResourceRoot& resources) {
        return resources.Folder() / "mesh/character.skeleton";
    };
    auto materialFile = [](GraphicsRoot&, SampleResourceRoot& resources) {
        return FileOf(resources, SampleResourceRoot::RED_MATERIAL);
    };
    auto particleFile = [](GraphicsRoot& root, SampleResourceRoot& resources) {
        return FileOf(resources, root.CreateParticleSystemTemplateResource("whole sparks"));
    };
    auto characterFile = [](GraphicsRoot& root, SampleResourceRoot& resources) {
        return FileOf(resources, root.CreateCharacterResource("whole hero"));
    };
    auto effectFile = [](GraphicsRoot& root, SampleResourceRoot& resources) {
        const std::string file = FileOf(resources, root.Create2DEffect("whole flame"));
        WriteWholeFile(file, R"({ "texture" : "flame.png", "time" : 2, "columns" : 4, "rows" : 4 })");
        return file;
    };
    auto asEntity = [](GraphicsRoot& root, uint32_t id) {
        return root.AddEntity(id, false, false, VISIABLE_MASK_SCENE_ENTITY, true) != GRAPHICS_NONE_ID;
    };
    auto loads = [](GraphicsRoot& root, uint32_t id) { return root.LoadResource(id); };
    const CutFile cases[] = {
        {"a mesh cut after 40 bytes", RESOURCE_TYPE_MESH, meshFile, 40, asEntity},
        {"a mesh cut in half", RESOURCE_TYPE_MESH, meshFile, 0, asEntity},
        {"a mesh one byte short", RESOURCE_TYPE_MESH, meshFile, size_t(-1), asEntity},
        {"a mesh cut short, loaded", RESOURCE_TYPE_MESH, meshFile, 40, loads},
        {"a skeleton cut in half", RESOURCE_TYPE_SKELETON, skeletonFile, 0, loads},
        {"a skeleton one byte short", RESOURCE_TYPE_SKELETON, skeletonFile, size_t(-1), loads},
        {"a material cut in half", RESOURCE_TYPE_MATERIAL, materialFile, 0, loads},
        {"a particle template cut in half", RESOURCE_TYPE_PARTICLE, particleFile, 0,
         [](GraphicsRoot& root, uint32_t id) { return root.AddParticleSystem(id, 1) != GRAPHICS_NONE_ID; }},
        {"a character cut in half", RESOURCE_TYPE_CHARACTER, characterFile, 0,
         [](GraphicsRoot& root, uint32_t id) {
             return root.AddCharacter(id, VISIABLE_MASK_SCENE_ENTITY) != GRAPHICS_NONE_ID;
         }},
        {"a 2D effect cut in half", RESOURCE_TYPE_EFFECT, effectFile, 0,
         [](GraphicsRoot& root, uint32_t id) {
             return root.AddBoardShapeEffect(id, 1, 1, 0, 0, 1, 1, VISIABLE_MASK_SCENE_ENTITY) != GRAPHICS_NONE_ID;
         }},
    };
    for (const CutFile& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string source = test.source(m_Root, *m_Resources);
        const size_t size = ReadWholeFile(source).size();
        const size_t keep = test.keep == 0 ? size / 2 : test.keep == size_t(-1) ? size - 1 : test.keep;
        const uint32_t cut = CutCopy(test.typeName, source, keep);
        ASSERT_NE(cut, m_Resources->Manager().InvalidResourceId());
        EXPECT_FALSE(test.accepted(m_Root, cut));
        // The whole file is taken, so the refusal is the cut's doing.
        const uint32_t whole = CutCopy(test.typeName, source, size);
        EXPECT_TRUE(test.accepted(m_Root, whole));
    }
    EXPECT_FALSE(Frame(m_Editor).isNull());
}

// Whole files with values OGRE's readers abort on are refused before OGRE sees them.
TEST_F(BrokenResources, WholeFilesWithValuesOgreCannotTakeAreRefused)
{
    struct Spoilt {
        const char* what;
        const char* typeName;
        const char* file;
        std::function<bool(std::string&)> spoil; // false: the place was not found
    };
    const std::string boundsChunk("\x00\x90\x22\x00\x00\x00", 6);
    const std::string parentChunk("\x00\x30\x0a\x00\x00\x00", 6);
    const Spoilt cases[] = {
        {"mesh bounds with the minimum above the maximum", RESOURCE_TYPE_MESH, "mesh/box.mesh",
         [&](std::string& bytes) {
             const size_t at = bytes.find(boundsChunk);
             if (at == std::string::npos)
                 return false;
             const std::string minimum = bytes.substr(at + 6, 12);
             bytes.replace(at + 6, 12, bytes.substr(at + 18, 12));
             bytes.replace(at + 18, 12, minimum);
             return true;
         }},
        {"a bone's parent that is no bone", RESOURCE_TYPE_SKELETON, "mesh/character.skeleton",
         [&](std::string& bytes) {
             const size_t at = bytes.find(parentChunk);
             if (at == std::string::npos)
                 return false;
             bytes[at + 8] = 99;
             return true;
         }},
        {"an animation track of a bone that is not there", RESOURCE_TYPE_SKELETON, "mesh/character.skeleton",
         [](std::string& bytes) {
             // The animation's name line and its length, then its first track.
             const size_t at = bytes.find("Idle\n") + 5 + 4;
             if (at + 8 > bytes.size() || bytes[at] != 0 || bytes[at + 1] != 0x41)
                 return false;
             bytes[at + 6] = 99;
             return true;
         }},
        {"a bone's parent named before the bone is made", RESOURCE_TYPE_SKELETON, "mesh/character.skeleton",
         [&](std::string& bytes) {
             const size_t at = bytes.find(parentChunk);
             if (at == std::string::npos)
                 return false;
             const std::string parent = bytes.substr(at, 10);
             bytes.erase(at, 10);
             bytes.insert(bytes.find('\n') + 1, parent);
             return true;
         }},
        {"a bone's place that is not a number", RESOURCE_TYPE_SKELETON, "mesh/character.skeleton",
         [](std::string& bytes) {
             // The first bone's name line, its handle, then its place: x becomes NaN.
             const size_t at = bytes.find("Root\n");
             if (at == std::string::npos || at + 5 + 2 + 4 > bytes.size())
                 return false;
             bytes.replace(at + 5 + 2, 4, std::string("\x00\x00\xc0\x7f", 4));
             return true;
         }},
        {"a bone made its own parent's parent", RESOURCE_TYPE_SKELETON, "mesh/character.skeleton",
         [&](std::string& bytes) {
             // The link's child and parent change places and the link is given twice.
             const size_t at = bytes.find(parentChunk);
             if (at == std::string::npos)
                 return false;
             std::string swapped = bytes.substr(at, 10);
             std::swap(swapped[6], swapped[8]);
             std::swap(swapped[7], swapped[9]);
             bytes.insert(at + 10, swapped);
             return true;
         }},
        {"a skeleton without bones", RESOURCE_TYPE_SKELETON, "mesh/character.skeleton",
         [](std::string& bytes) {
             // The header alone: OGRE reads it, then throws making an entity of it.
             bytes.resize(bytes.find('\n') + 1);
             return true;
         }},
        {"a version line padded with zeros", RESOURCE_TYPE_SKELETON, "mesh/character.skeleton",
         [](std::string& bytes) {
             // OGRE reads the line as a C string, so it reads on past the line end to
             // the next line end that comes before a zero, taking in the bones.
             const size_t end = bytes.find('\n');
             if (end == std::string::npos)
                 return false;
             bytes.insert(end, std::string(4, '\0'));
             return true;
         }},
        {"a bone name with a zero in it", RESOURCE_TYPE_SKELETON, "mesh/character.skeleton",
         [](std::string& bytes) {
             const size_t at = bytes.find("Root\n");
             if (at == std::string::npos)
                 return false;
             bytes[at + 2] = '\0';
             return true;
         }},
        {"a parent link the reader finds after the last animation's tracks", RESOURCE_TYPE_SKELETON,
         "mesh/character.skeleton",
         [&](std::string& bytes) {
             // The last animation's length takes in a link to a bone that is not there:
             // the reader ends the animation at the link and reads it as a top-level one.
             const size_t name = bytes.rfind("Wave\n");
             if (name == std::string::npos || name < 6 || bytes[name - 6] != 0 || bytes[name - 5] != 0x40)
                 return false;
             const size_t at = name - 6;
             const uint32_t length = uint8_t(bytes[at + 2]) | uint32_t(uint8_t(bytes[at + 3])) << 8;
             if (at + length != bytes.size() || bytes[at + 4] != 0 || bytes[at + 5] != 0)
                 return false;
             bytes[at + 2] = char((length + 10) & 0xFF);
             bytes[at + 3] = char((length + 10) >> 8);
             bytes += parentChunk + std::string("\x01\x00\x63\x00", 4);
             return true;
         }},
    };
    for (const Spoilt& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string source = m_Resources->Folder() / test.file;
        std::string bytes = ReadWholeFile(source);
        const uint32_t whole = CutCopy(test.typeName, source, bytes.size());
        EXPECT_TRUE(m_Root.LoadResource(whole));
        ASSERT_TRUE(test.spoil(bytes));
        const std::string spoilt = m_Resources->Folder() / (std::string("spoilt.") + test.typeName);
        WriteWholeFile(spoilt, bytes);
        const uint32_t resource =
            m_Resources->Manager().CreateResourceByCopyFile(spoilt, test.typeName, test.what, false);
        EXPECT_FALSE(m_Root.LoadResource(resource));
    }
    EXPECT_FALSE(Frame(m_Editor).isNull());
}

// An OGRE file chunk: its id, its length (header included) and its body, little-endian.
std::string OgreChunk(uint16_t id, const std::string& body)
{
    const uint32_t length = uint32_t(6 + body.size());
    std::string chunk{char(id & 0xFF), char(id >> 8)};
    for (int shift = 0; shift < 32; shift += 8)
        chunk += char((length >> shift) & 0xFF);
    return chunk + body;
}

std::string Short(uint16_t value)
{
    return std::string{char(value & 0xFF), char(value >> 8)};
}

std::string Floats(std::initializer_list<float> values)
{
    std::string bytes;
    for (float value : values)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

// A skeleton file of bones at rest, by name and handle, without parents or animations.
std::string SkeletonOfBones(const std::vector<std::pair<std::string, uint16_t>>& bones)
{
    std::string bytes = Short(0x1000) + "[Serializer_v1.80]\n" + OgreChunk(0x1010, Short(0));
    for (const auto& [name, handle] : bones) {
        // OGRE leaves the name line out of the bone chunk's length.
        const std::string bone = OgreChunk(0x2000, Short(handle) + Floats({0, 0, 0, 0, 0, 0, 1}));
        bytes += bone.substr(0, 6) + name + "\n" + bone.substr(6);
    }
    return bytes;
}

// The mesh chunk of a mesh file written by OGRE: the first after the version line,
// running to the end of the file.
size_t MeshChunk(const std::string& bytes)
{
    return bytes.find('\n') + 1;
}

// The chunk, put at the end of the mesh chunk.
void AddToMesh(std::string& bytes, const std::string& chunk)
{
    const size_t mesh = MeshChunk(bytes);
    bytes += chunk;
    const uint32_t length = uint32_t(bytes.size() - mesh);
    for (int i = 0; i < 4; ++i)
        bytes[mesh + 2 + i] = char((length >> (8 * i)) & 0xFF);
}

// Files OGRE aborts on, or its renderer crashes on, are refused; the log names the
// file by its path in the resource root and says why.
TEST_F(BrokenResources, FilesOgreAbortsOnAreRefusedWithTheirPathAndTheReason)
{
    LogCapture log("Graphics");
    struct Spoilt {
        const char* what;
        const char* typeName;
        std::function<std::string(std::string)> spoil; // of the sample box mesh; empty: not found
        const char* reason;
    };
    auto at = [](std::string bytes, const std::string& chunk, size_t offset, const std::string& value) {
        const size_t found = bytes.find(chunk);
        if (found == std::string::npos)
            return std::string();
        bytes.replace(found + offset, value.size(), value);
        return bytes;
    };
    const Spoilt cases[] = {
        {"extremes whose count of numbers is no multiple of three", RESOURCE_TYPE_MESH,
         [](std::string bytes) {
             AddToMesh(bytes, OgreChunk(0xE000, Short(0) + Floats({1, 2, 3, 4})));
             return bytes;
         },
         "the extremes hold a count of numbers that is no multiple of three"},
        {"extremes of a sub-mesh the mesh lacks", RESOURCE_TYPE_MESH,
         [](std::string bytes) {
             AddToMesh(bytes, OgreChunk(0xE000, Short(3) + Floats({1, 2, 3})));
             return bytes;
         },
         "the extremes name a sub-mesh not read before them"},
        {"an index past the vertices", RESOURCE_TYPE_MESH,
         [](std::string bytes) {
             // The sub-mesh's material line, its shared flag, index count and index size.
             const size_t sub = MeshChunk(bytes) + 7;
             const size_t indices = bytes.find('\n', sub + 6) + 1 + 1 + 4 + 1;
             return bytes.substr(sub, 2) == Short(0x4000) ? bytes.replace(indices, 2, Short(0xFFFF)) : std::string();
         },
         "a sub-mesh's index names a vertex it does not have"},
        {"a vertex element reaching past its vertex", RESOURCE_TYPE_MESH,
         [&](std::string bytes) { return at(bytes, OgreChunk(0x5110, "").substr(0, 2) + Short(16), 12, Short(250)); },
         "a vertex element reaches past the end of its vertex"},
        {"a drawing operation OGRE does not know", RESOURCE_TYPE_MESH,
         [&](std::string bytes) { return at(bytes, OgreChunk(0x4010, Short(4)), 6, Short(99)); },
         "a sub-mesh's drawing operation is one OGRE does not know"},
        {"level-of-detail data", RESOURCE_TYPE_MESH,
         [](std::string bytes) {
             AddToMesh(bytes, OgreChunk(0x8000, "Distance\n" + Short(1)));
             return bytes;
         },
         "it holds level-of-detail, edge list, pose or morph animation data"},
        {"a truth value of 2", RESOURCE_TYPE_MESH,
         [](std::string bytes) { return bytes.replace(MeshChunk(bytes) + 6, 1, 1, '\x02'); },
         "a truth value is neither 0 nor 1"},
        // As the fuzzer found it: OGRE's list of bones by handle keeps a hole it then walks.
        {"bone handles with a gap", RESOURCE_TYPE_SKELETON,
         [](std::string) {
             return SkeletonOfBones({{"Root", 0}, {"Arm", 33}});
         },
         "its bone handles do not run from 0 without a gap"},
        // OGRE clamps a time to the length, and asserts on a range that ends below 0.
        {"an animation whose length is below 0", RESOURCE_TYPE_SKELETON,
         [&](std::string) {
             std::string bytes = ReadWholeFile(m_Resources->Folder() / "mesh/character.skeleton");
             const size_t name = bytes.find("Idle\n");
             return name == std::string::npos ? std::string() : bytes.replace(name + 5, 4, Floats({-1}));
         },
         "an animation's length is below 0 or not a number"},
        {"too many bones", RESOURCE_TYPE_SKELETON,
         [](std::string) {
             std::vector<std::pair<std::string, uint16_t>> bones;
             for (uint16_t handle = 0; handle <= 256; ++handle)
                 bones.push_back({"Bone" + std::to_string(handle), handle});
             return SkeletonOfBones(bones);
         },
         "it has more than 256 bones"},
    };
    const std::string box = ReadWholeFile(m_Resources->Folder() / "mesh/box.mesh");
    for (const Spoilt& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string bytes = test.spoil(box);
        ASSERT_FALSE(bytes.empty()) << "the place to spoil was not found";
        const std::string spoilt = m_Resources->Folder() / (std::string("spoilt.") + test.typeName);
        WriteWholeFile(spoilt, bytes);
        const uint32_t resource =
            m_Resources->Manager().CreateResourceByCopyFile(spoilt, test.typeName, test.what, false);
        ASSERT_NE(resource, m_Resources->Manager().InvalidResourceId());
        const std::string file = m_Resources->Manager().GetResource(resource)->GetFileRelativePath();
        if (test.typeName == std::string(RESOURCE_TYPE_MESH)) {
            EXPECT_EQ(m_Root.AddEntity(resource, false, false, VISIABLE_MASK_SCENE_ENTITY, true), GRAPHICS_NONE_ID);
        }
        EXPECT_FALSE(m_Root.LoadResource(resource));
        EXPECT_NE(
            log.Text().find("resource " + std::to_string(resource) + " (" + file + ") is refused: " + test.reason),
            std::string::npos)
            << log.Text();
    }
    // Whole bones from 0 up are taken.
    WriteWholeFile(m_Resources->Folder() / "bones.skeleton", SkeletonOfBones({{"Root", 0}, {"Arm", 1}}));
    EXPECT_TRUE(m_Root.LoadResource(m_Resources->Manager().CreateResourceByCopyFile(
        m_Resources->Folder() / "bones.skeleton", RESOURCE_TYPE_SKELETON, "two bones", false)));
    EXPECT_FALSE(Frame(m_Editor).isNull());
}

// A skinned mesh shown on a skeleton with fewer bones than its vertices name: the
// renderer would take bone matrices past the skeleton's.
TEST_F(BrokenResources, AMeshWhoseVerticesNameBonesItsSkeletonLacksIsRefused)
{
    WriteWholeFile(m_Resources->Folder() / "root.skeleton", SkeletonOfBones({{"Root", 0}}));
    const uint32_t skeleton = m_Resources->Manager().CreateResourceByCopyFile(
        m_Resources->Folder() / "root.skeleton", RESOURCE_TYPE_SKELETON, "root only", false);
    ASSERT_TRUE(m_Root.LoadResource(skeleton));
    EXPECT_EQ(m_Root.AddEntityByGroup(PuppetGroup("one-bone puppet", skeleton), VISIABLE_MASK_SCENE_ENTITY),
              GRAPHICS_NONE_ID);
    EXPECT_NE(m_Root.AddEntityByGroup(SampleResourceRoot::CHARACTER_GROUP, VISIABLE_MASK_SCENE_ENTITY),
              GRAPHICS_NONE_ID);
    EXPECT_FALSE(Frame(m_Editor).isNull());
}

TEST_F(BrokenResources, AModelGroupWhoseSkeletonIsCutShortIsRefused)
{
    const uint32_t skeleton = CutCopy(RESOURCE_TYPE_SKELETON, m_Resources->Folder() / "mesh/character.skeleton", 100);
    EXPECT_EQ(m_Root.AddEntityByGroup(PuppetGroup("broken puppet", skeleton), VISIABLE_MASK_SCENE_ENTITY),
              GRAPHICS_NONE_ID);
    EXPECT_NE(m_Root.AddEntityByGroup(SampleResourceRoot::CHARACTER_GROUP, VISIABLE_MASK_SCENE_ENTITY),
              GRAPHICS_NONE_ID);
}

// Only a skeleton resource is a skeleton: an id of another kind (the runtime build's
// "none" is 0, which a game's first document may hold) leaves the mesh unskinned.
TEST_F(BrokenResources, ASkeletonIdOfAnotherKindLeavesTheMeshUnskinned)
{
    const uint32_t resource = m_Root.CreateCharacterResource("box man");
    auto* character = dynamic_cast<Character*>(m_Root.GetGraphicsObject(m_Root.AddCharacter(resource, 0x281)));
    ASSERT_NE(character, nullptr);
    CharacterResourceData::Component::Part* part =
        character->GetResourceData().CreateComponent("body")->CreatePart("plain");
    part->mesh = SampleResourceRoot::BOX_MESH;
    part->skeleton = SampleResourceRoot::RED_MATERIAL;
    ASSERT_TRUE(character->GetResourceData().GetComponent("body")->UsePart("plain"));
    ASSERT_TRUE(character->SaveResource());
    m_Root.RemoveObject(character->GetId());

    character = dynamic_cast<Character*>(m_Root.GetGraphicsObject(m_Root.AddCharacter(resource, 0x281)));
    ASSERT_NE(character, nullptr);
    EXPECT_NE(character->GetCompEntityByName("body"), nullptr);
}

// Resource files that are no files: a mesh whose file is a folder made the editor
// allocate 4 GiB each time it showed the scene, and a picture whose file is a pipe
// waits for a writer (the test holds the pipe open, so that nothing waits here).
// Both are refused at once, with the resource named.
TEST_F(BrokenResources, ResourcesWhoseFileIsNoFileAreRefusedAtOnceAndNamed)
{
    ResourceManager& resources = m_Resources->Manager();
    const uint32_t mesh = resources.CreateResourceByCopyFile(m_Resources->Folder() / "mesh/box.mesh",
                                                             RESOURCE_TYPE_MESH, "hollow", false);
    const std::string meshFile = FileOf(*m_Resources, mesh);
    std::filesystem::remove(meshFile);
    std::filesystem::create_directory(meshFile);
    const uint32_t picture =
        resources.CreateResourceByBytes({0x89, 'P', 'N', 'G'}, RESOURCE_TYPE_TEXTURE_PNG, "piped stone", false);
    const std::string pictureFile = FileOf(*m_Resources, picture);
    std::filesystem::remove(pictureFile);
    ASSERT_EQ(::mkfifo(pictureFile.c_str(), 0600), 0);
    const int pipeHeld = ::open(pictureFile.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipeHeld, 0);

    LogCapture log(std::vector<std::string>{RESOURCE_MANAGER_LOGGER, GRAPHICS_LOGGER});
    EXPECT_EQ(m_Root.AddEntity(mesh, false, false, VISIABLE_MASK_SCENE_ENTITY, true), GRAPHICS_NONE_ID);
    EXPECT_FALSE(m_Root.LoadResource(mesh));
    EXPECT_FALSE(m_Root.RefreshRuntimeTexture("piped stone"));
    ::close(pipeHeld);
    EXPECT_NE(log.Text(RESOURCE_MANAGER_LOGGER).find("Resource [" + std::to_string(mesh) + "] \"hollow\" is not read"),
              std::string::npos)
        << log.Text(RESOURCE_MANAGER_LOGGER);
    EXPECT_NE(log.Text(GRAPHICS_LOGGER)
                  .find("The texture piped stone (" + pictureFile + ") is refused: it is not a regular file"),
              std::string::npos)
        << log.Text(GRAPHICS_LOGGER);
    EXPECT_NE(m_Root.AddEntity(SampleResourceRoot::BOX_MESH, false, false, VISIABLE_MASK_SCENE_ENTITY, true),
              GRAPHICS_NONE_ID);
}

TEST_F(BrokenResources, APictureWithAnUnknownMaterialIsNone)
{
    EXPECT_EQ(m_Root.TakePicture(SampleResourceRoot::BOX_MESH, 4242), GRAPHICS_NONE_ID);
    EXPECT_NE(m_Root.TakePicture(SampleResourceRoot::BOX_MESH, SampleResourceRoot::RED_MATERIAL), GRAPHICS_NONE_ID);
    EXPECT_NE(m_Root.TakePicture(SampleResourceRoot::BOX_MESH, GRAPHICS_NONE_ID), GRAPHICS_NONE_ID)
        << "none asks for no material";
}

TEST_F(BrokenResources, ABakeWithoutCallbackIsHarmless)
{
    m_Root.BakeLightMap(nullptr);
    m_Root.BakeLightMap({});
    EXPECT_FALSE(Frame(m_Editor).isNull());
}

} // namespace
} // namespace ns_zarn::test
