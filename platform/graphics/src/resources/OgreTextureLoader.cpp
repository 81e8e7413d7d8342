// Textures for OGRE: from its resource folders or from texture resources.
#include "OgreTextureLoader.h"

#include "FileGate.h"
#include "GatedOgreFile.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "OgreGuard.h"
#include "PictureDecoding.h"
#include "Resource.h"
#include "ResourceFileBounds.h"
#include "ResourceManager.h"

#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreImage.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreTextureUnitState.h>

#include <filesystem>
#include <set>
#include <utility>

namespace ns_zarn {

namespace {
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

// The picture file, opened before a byte of it is read only when the game's file gate
// lets it be read (a regular file: OGRE's file stream takes its size from the end of
// what it opens, which for a folder is no size, and opening a pipe waits for a
// writer) and it is not empty, larger than a picture may be nor a picture of more
// pixels than a picture may have. Null with the reason otherwise.
Ogre::DataStreamPtr OpenPictureFile(const std::string& path, std::string& why)
{
    Ogre::DataStreamPtr stream = OpenGatedFile(path, path, FileBoundOfType(RESOURCE_TYPE_TEXTURE_PNG), why);
    if (stream && stream->size() == 0) {
        why = "the file is empty";
        return Ogre::DataStreamPtr();
    }
    return stream;
}

// The textures made of texture resources' pictures, by name: OGRE finds them nowhere
// else, and they are let go once nothing shows them. GUI thread only, as OGRE is.
std::set<std::string>& TexturesOfResources()
{
    static std::set<std::string> names;
    return names;
}

// Whether a material of OGRE's, loaded or not, names the texture in one of its units.
bool NamedByAMaterial(const std::string& name)
{
    Ogre::ResourceManager::ResourceMapIterator materials = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (materials.hasMoreElements()) {
        const auto* material = static_cast<const Ogre::Material*>(materials.getNext().get());
        for (const Ogre::Technique* technique : material->getTechniques())
            for (const Ogre::Pass* pass : technique->getPasses())
                for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                    if (unit->getTextureName() == name)
                        return true;
    }
    return false;
}

std::string SuffixOf(const std::string& path)
{
    const std::string suffix = std::filesystem::path(path).extension().string();
    return suffix.empty() ? suffix : suffix.substr(1);
}

// The host's waiter, and whether it waits now. GUI thread only.
PictureWaiter& Waiter()
{
    static PictureWaiter waiter;
    return waiter;
}
bool g_PictureWaitUnderWay = false;

// Decodes the picture into image (DecodePicture): a large one through the host's waiter.
bool DecodeWaitedFor(const std::string& path, const Ogre::DataStreamPtr& stream, Ogre::Image& image, std::string& why)
{
    const auto decode = [&] { return DecodePicture(stream, SuffixOf(path), image, why); };
    const PictureSize size = StreamPictureSize(stream);
    if (!Waiter() || g_PictureWaitUnderWay || size.width * size.height * size.depth <= LARGE_PICTURE_PIXELS)
        return decode();
    bool decoded = false;
    g_PictureWaitUnderWay = true;
    Waiter()(path, [&] { decoded = decode(); });
    g_PictureWaitUnderWay = false;
    return decoded;
}

bool LoadFromResource(const std::string& name)
{
    const std::string path = TextureResourceFile(name);
    if (path.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No texture named %s", name.c_str());
        return false;
    }
    std::string why;
    Ogre::DataStreamPtr stream = OpenPictureFile(path, why);
    if (!stream) {
        FileGate::SayRefusal(GRAPHICS_LOGGER, path, "The texture %s (%s) is refused: %s", name.c_str(), path.c_str(),
                             why.c_str());
        return false;
    }
    Ogre::Image image;
    if (!DecodeWaitedFor(path, stream, image, why)) {
        FileGate::SayRefusal(GRAPHICS_LOGGER, path, "The texture %s (%s) is not shown: %s", name.c_str(), path.c_str(),
                             why.c_str());
        return false;
    }
    // While the host waited, its events may have asked for the texture again, which then
    // was decoded in place and loaded: OGRE refuses to load it twice.
    if (Ogre::TextureManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT))
        return true;
    return GuardOgre("Loading a texture resource", false, [&] {
        Ogre::TextureManager::getSingleton().loadImage(name, Ogre::RGN_DEFAULT, image);
        TexturesOfResources().insert(name);
        return true;
    });
}
} // namespace

bool DecodesAsTexture(const std::string& path, std::string& why)
{
    Ogre::DataStreamPtr stream = OpenPictureFile(path, why);
    Ogre::Image image;
    return stream && DecodePicture(stream, SuffixOf(path), image, why);
}

bool OgreTextureKnown(const std::string& name)
{
    return Ogre::TextureManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT) ||
           Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(name);
}

bool EnsureOgreTexture(const std::string& name)
{
    return OgreTextureKnown(name) || LoadFromResource(name);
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

void SetPictureWaiter(PictureWaiter waiter)
{
    Waiter() = std::move(waiter);
}

bool PictureWaitUnderWay()
{
    return g_PictureWaitUnderWay;
}

void ReleaseUnshownTextures(const std::vector<std::string>& names)
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    for (const std::string& name : names) {
        if (TexturesOfResources().count(name) == 0)
            continue;
        Ogre::TexturePtr texture = textures.getByName(name, Ogre::RGN_DEFAULT);
        // The resource system holds references of its own; this one is one more.
        if (texture && (texture.use_count() > Ogre::ResourceGroupManager::RESOURCE_SYSTEM_NUM_REFERENCE_COUNTS + 1 ||
                        NamedByAMaterial(name)))
            continue;
        if (texture)
            textures.remove(texture);
        TexturesOfResources().erase(name);
    }
}

} // namespace ns_zarn
