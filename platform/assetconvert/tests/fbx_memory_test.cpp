// The memory an FBX file's import is judged to take: a text file by its size, a binary
// one by the elements of its arrays, whatever their width and however they are stored.
#include "BinaryFbx.h"
#include "FbxMemory.h"

#include <gtest/gtest.h>

#include <string>

namespace ns_zarn {
namespace {

using test::BinaryFbx;

constexpr uint64_t IMPORTER = uint64_t{32} << 20;

uint64_t Judged(const std::string& bytes)
{
    return FbxImportMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The objects of a binary file: a geometry of raw doubles and deflated indices, and a
// model of a few floats, after the header; cut ends the file that many bytes early.
std::string BinaryFile(size_t cut = 0)
{
    const std::string geometryProperties = BinaryFbx::Id(1) + BinaryFbx::Array('d', 300, 300 * 8, false) +
                                           BinaryFbx::Array('i', 900, 20, true) + BinaryFbx::Text("Mesh");
    const std::string modelProperties = BinaryFbx::Id(2) + BinaryFbx::Array('f', 7, 7 * 4, false);
    const size_t objectsAt = 27;
    const size_t geometryAt = objectsAt + 13 + 7;
    const std::string geometry = BinaryFbx::Record(geometryAt, "Geometry", geometryProperties, 4);
    const std::string model = BinaryFbx::Record(geometryAt + geometry.size(), "Model", modelProperties, 2);
    const std::string file =
        BinaryFbx::Header() + BinaryFbx::Record(objectsAt, "Objects", "", 0, {geometry, model}) + std::string(13, '\0');
    return file.substr(0, file.size() - cut);
}

TEST(FbxImportMemory, ATextFileIsJudgedByItsSizeABinaryOneByItsArraysElements)
{
    const std::string binary = BinaryFile();
    const struct {
        const char* what;
        std::string bytes;
        uint64_t judged;
    } cases[] = {
        {"a text file", "; FBX 7.4.0 project file\n" + std::string(975, ' '), IMPORTER + 20 * 1000},
        {"an empty file", std::string(), IMPORTER},
        {"a binary file, its arrays raw and deflated", binary, IMPORTER + 80 * (300 + 900 + 7)},
        // Its records no longer fit: assimp refuses it before it reads an array.
        {"a binary file cut short", BinaryFile(60), IMPORTER},
        {"a binary header alone", BinaryFbx::Header(), IMPORTER},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Judged(c.bytes), c.judged) << c.what;
}

} // namespace
} // namespace ns_zarn
