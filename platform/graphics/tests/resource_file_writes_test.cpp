// Writing the files of the graphics library's resources: each kind is written whole or
// not at all, so that a save that fails (a full disk) leaves the file as it was.
#include "BinaryResource.h"
#include "FileSizeLimit.h"
#include "GraphicsResourcePlugins.h"
#include "GraphicsResourceTypes.h"
#include "Image.h"
#include "ImageSerializer.h"
#include "JsonResource.h"
#include "ResourceManager.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

// Each payload is built from LARGE units, far more than the short seed text plus the 16 bytes of
// slack allowed at the limited dump.
constexpr size_t LARGE = 4096;

// A binary resource of LARGE copies of the byte 7; the pointer is handed to SetResourceEntity.
ResourceEntity* LargeBytes(const char* type)
{
    auto* resource = new BinaryResource(type);
    resource->GetBytes().assign(LARGE, 7);
    return resource;
}

// Serialized, the document holds at least the LARGE-character string under "text".
ResourceEntity* LargeDocument(const char* type)
{
    auto* resource = new JsonResource(type);
    resource->GetDocument()["text"] = std::string(LARGE, 'x');
    return resource;
}

// Texels of varying grey, which PNG cannot squeeze below the size limit below.
ResourceEntity* LargePicture(const char*)
{
    auto* image = new Image();
    image->SetWidth(64);
    image->Setheight(64);
    image->SetPixelFormat(PIXEL_FORMAT_L8);
    image->SetImageFormat(IMAGE_FORMAT_PNG);
    // GetDataSize is read only after width, height and pixel format are set, since it sizes the
    // malloc buffer; the texels are then handed over by SetDataPointer.
    auto* texels = static_cast<uint8_t*>(std::malloc(image->GetDataSize()));
    for (size_t i = 0; i < image->GetDataSize(); ++i)
        texels[i] = static_cast<uint8_t>(i * 37 % 251);
    image->SetDataPointer(texels);
    return image;
}

TEST(GraphicsResourceFiles, EachKindIsWrittenWholeOrNotAtAll)
{
    const struct {
        uint32_t handle;
        const char* type;
        const char* file;
        // Each factory takes the type name, so LargeBytes and LargeDocument each serve several
        // kinds.
        std::function<ResourceEntity*(const char* type)> entity;
    } kinds[] = {
        {1100, RESOURCE_TYPE_MESH, "mesh/1100.mesh", LargeBytes},
        {1101, RESOURCE_TYPE_PHOTO, "photo/1101.photo", LargeBytes},
        {1102, RESOURCE_TYPE_PARTICLE, "particle/1102.particle", LargeDocument},
        {1103, RESOURCE_TYPE_EFFECT, "effect/1103.effect", LargeDocument},
        {1104, RESOURCE_TYPE_CHARACTER, "character/1104.character", LargeDocument},
        {1105, ImageSerializer::TYPE_NAME, "texture/1105.png", LargePicture},
    };
    TestFolder root;
    std::string resources;
    std::string types;
    int typeId = 5;
    for (const auto& kind : kinds) {
        const std::string id = std::to_string(kind.handle);
        const std::string type = std::to_string(typeId++);
        const std::filesystem::path file = root / kind.file;
        std::filesystem::create_directory(file.parent_path());
        // Each file is seeded with short known text naming its kind, so a later read can tell
        // whether a failed dump changed it.
        ASSERT_TRUE(WriteWholeFile(file, std::string("as saved before: ") + kind.type));
        resources += (resources.empty() ? "" : ",") + ("\"" + id + "\" : { \"id\" : " + id + ", \"path\" : \"" +
                                                       kind.file + "\", \"type\" : " + type + " }");
        types += (types.empty() ? "" : ",") + ("\"" + std::string(kind.type) + "\" : " + type);
    }
    // The script gives each kind its own type id, counting up from 5 in the order of kinds.
    ASSERT_TRUE(WriteWholeFile(root / "ResourceScript.script",
                               "{ \"ResourceType\" : {" + types + "}, \"Resource\" : {" + resources + "} }"));
    ResourceManager manager;
    std::vector<std::unique_ptr<ResourcePlugin>> plugins = MakeGraphicsResourcePlugins();
    for (const std::unique_ptr<ResourcePlugin>& plugin : plugins)
        manager.LoadPlugin(plugin.get());
    manager.Initilize(root.Path());

    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        const std::filesystem::path file = root / kind.file;
        const std::string before = ReadWholeFile(file);
        // No entity is loaded yet, so setting one hands back nullptr.
        ASSERT_EQ(manager.SetResourceEntity(kind.handle, kind.entity(kind.type)), nullptr);
        {
            // The limit holds only inside this block; the dump at the end of the loop runs without
            // it.
            FileSizeLimit fullDisk(before.size() + 16);
            EXPECT_FALSE(manager.DumpResource(kind.handle, false, 1));
        }
        // A failed dump must leave the old bytes and no extra file in the kind's folder, which
        // holds only this file.
        EXPECT_EQ(ReadWholeFile(file), before);
        size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            ++entries;
        EXPECT_EQ(entries, 1u) << "nothing is left beside the file";

        EXPECT_TRUE(manager.DumpResource(kind.handle, false, 1));
        // The unlimited dump succeeds and writes more than the limited one was allowed, showing
        // the limit is what made it fail.
        EXPECT_GT(ReadWholeFile(file).size(), before.size() + 16);
    }
    manager.Uninitilize(true);
}

} // namespace
} // namespace ns_zarn::test
