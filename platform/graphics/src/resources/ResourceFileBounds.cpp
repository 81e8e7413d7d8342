// The largest file the library reads for each kind of resource.
#include "ResourceFileBounds.h"

#include "GraphicsResourceTypes.h"
#include "StringHelper.h"

namespace ns_zarn {

namespace {

constexpr uint64_t MIB = uint64_t(1) << 20;

// Each a generous multiple of the largest file of its kind a game has use for.
// A mesh of a million triangles with normals, tangents, texture coordinates and bone
// weights takes some 80 MiB.
const FileSizeBound MESH_FILE{"a mesh", 256 * MIB};
// 256 bones (the most a skeleton may have) keyed 30 times a second through a minute
// of animation take some 25 MiB.
const FileSizeBound SKELETON_FILE{"a skeleton", 128 * MIB};
// An 8192 x 8192 picture with an alpha channel, stored without compression, takes
// 256 MiB: no picture file larger is a texture OGRE can show.
const FileSizeBound PICTURE_FILE{"a picture", 256 * MIB};
// A photo is a 128 x 128 picture the library renders of a model.
const FileSizeBound PHOTO_FILE{"a photo", 16 * MIB};
// The largest terrain there is (2049 x 2049 heights, eight 2048 x 2048 blend maps)
// takes some 50 MiB.
const FileSizeBound TERRAIN_FILE{"a terrain", 128 * MIB};
// Materials, particle-system templates, characters and 2D effects are documents of
// a few KiB; shaders are program texts of a few more.
const FileSizeBound DOCUMENT_FILE{"a document", 16 * MIB};
const FileSizeBound SHADER_FILE{"a shader", 16 * MIB};
// Any other file OGRE reads from its folders: material and program scripts, fonts.
const FileSizeBound OTHER_FILE{"a file of OGRE's resource folders", 64 * MIB};

} // namespace

const FileSizeBound& FileBoundOfType(const std::string& typeName)
{
    if (typeName == RESOURCE_TYPE_MESH)
        return MESH_FILE;
    if (typeName == RESOURCE_TYPE_SKELETON)
        return SKELETON_FILE;
    if (typeName == RESOURCE_TYPE_PHOTO)
        return PHOTO_FILE;
    if (typeName == RESOURCE_TYPE_TERRAIN)
        return TERRAIN_FILE;
    if (typeName == RESOURCE_TYPE_SHADER)
        return SHADER_FILE;
    for (const char* document :
         {RESOURCE_TYPE_MATERIAL, RESOURCE_TYPE_PARTICLE, RESOURCE_TYPE_EFFECT, RESOURCE_TYPE_CHARACTER})
        if (typeName == document)
            return DOCUMENT_FILE;
    return PICTURE_FILE;
}

const FileSizeBound& FileBoundOfName(const std::string& fileName)
{
    // Extensions in any case: OGRE's own file names are matched so too.
    const auto endsWith = [&fileName](const char* end) { return StringHelper::EndWith(fileName, end, false); };
    if (endsWith(".mesh"))
        return MESH_FILE;
    if (endsWith(".skeleton"))
        return SKELETON_FILE;
    for (const char* picture : {".png", ".jpg", ".jpeg", ".tga", ".bmp", ".gif", ".dds", ".psd", ".hdr", ".pic", ".pnm",
                                ".pgm", ".ppm", ".ktx", ".pkm", ".astc"})
        if (endsWith(picture))
            return PICTURE_FILE;
    return OTHER_FILE;
}

} // namespace ns_zarn
