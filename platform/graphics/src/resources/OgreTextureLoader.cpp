// Textures for OGRE: from its resource folders or from texture resources.
#include "OgreTextureLoader.h"

#include "GraphicsLog.h"
#include "OgreGuard.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "VeltaneFileSystem.h"

#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreImage.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreTextureManager.h>

#include <filesystem>
#include <fstream>

namespace ns_zarn {

namespace {
// The largest picture file taken as a texture.
constexpr uintmax_t TEXTURE_FILE_LIMIT = uintmax_t(256) << 20;

// The file of a texture resource of that name, empty when there is none.
std::string TextureResourceFile(const std::string& name)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr)
        return std::string();
    for (uint32_t handle : resources->GetResourceByName(name)) {
        const std::string type = resources->GetResourceTypeName(resources->GetResourceType(handle));
        Resource* resource = resources->GetResource(handle);
        if (type.compare(0, 8, "texture/") == 0 && resource != nullptr && resource->HaveFile())
            return resource->GetFileAbsolutePath();
    }
    return std::string();
}

// Whether the file may be read as a picture at all, before a byte of it is read:
// OGRE's file stream takes its size from the end of what it opens, which for a
// folder is no size, and opening a pipe waits for a writer.
bool FitsAsPictureFile(const std::string& path, std::string& why)
{
    if (!VeltaneFileSystem::IsRegularFileOrAbsent(path)) {
        why = "it is not a regular file";
        return false;
    }
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        why = "the file cannot be read";
        return false;
    }
    if (size == 0) {
        why = "the file is empty";
        return false;
    }
    if (size > TEXTURE_FILE_LIMIT) {
        why = "the file is larger than " + std::to_string(TEXTURE_FILE_LIMIT >> 20) + " MiB";
        return false;
    }
    return true;
}

bool LoadFromResource(const std::string& name)
{
    const std::string path = TextureResourceFile(name);
    if (path.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No texture named %s", name.c_str());
        return false;
    }
    std::string why;
    if (!FitsAsPictureFile(path, why)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The texture %s (%s) is refused: %s", name.c_str(), path.c_str(),
                          why.c_str());
        return false;
    }
    return GuardOgre("Loading a texture resource", false, [&] {
        auto* file = new std::ifstream(path, std::ios::binary);
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(path, file, true));
        Ogre::Image image;
        image.load(stream, path.substr(path.find_last_of('.') + 1));
        Ogre::TextureManager::getSingleton().loadImage(name, Ogre::RGN_DEFAULT, image);
        return true;
    });
}
} // namespace

bool DecodesAsTexture(const std::string& path, std::string& why)
{
    if (!FitsAsPictureFile(path, why))
        return false;
    std::string suffix = std::filesystem::path(path).extension().string();
    suffix = suffix.empty() ? suffix : suffix.substr(1);
    try {
        auto* file = new std::ifstream(path, std::ios::binary);
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(path, file, true));
        Ogre::Image image;
        image.load(stream, suffix);
        if (image.getWidth() > 0 && image.getHeight() > 0)
            return true;
        why = "it holds no picture";
    } catch (const Ogre::Exception& failure) {
        why = "the image codec cannot read it as a picture (" + failure.getDescription() + ")";
    } catch (const std::exception& failure) {
        why = std::string("the image codec cannot read it as a picture (") + failure.what() + ")";
    }
    return false;
}

bool EnsureOgreTexture(const std::string& name)
{
    if (Ogre::TextureManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT) ||
        Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(name))
        return true;
    return LoadFromResource(name);
}

bool ReloadOgreTexture(const std::string& name)
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    Ogre::TexturePtr known = textures.getByName(name, Ogre::RGN_DEFAULT);
    if (known && Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(name))
        return GuardOgre("Reloading a texture", false, [&known] {
            known->reload();
            return true;
        });
    if (known)
        textures.remove(known);
    return LoadFromResource(name);
}

} // namespace ns_zarn
