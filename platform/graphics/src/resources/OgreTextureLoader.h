// Makes OGRE find the textures of texture resources.
#pragma once

#include "PictureWaiter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// Makes sure OGRE can show the texture of that name: one it knows or finds in its
// resource folders, else the file of a texture resource of that name (any type
// "texture/..."), decoded by OGRE's codec. The file is read only when the game's file
// gate lets it be read and it holds no more than a picture may (ResourceFileBounds.h),
// and decoded only when its header gives no more pixels than a picture may have
// (PictureLimit.h). False (logged, a refused file once) when there is none.
bool EnsureOgreTexture(const std::string& name);
// Whether OGRE knows the texture of that name or finds it in its resource folders,
// nothing loaded.
bool OgreTextureKnown(const std::string& name);

// Loads the texture of that name again from where it was found.
bool ReloadOgreTexture(const std::string& name);

// Lets go of those textures among names (the ones a material no longer shows) that
// were made of texture resources' pictures and that nothing shows any more: no
// material of OGRE's names them and nothing else holds them. A picture of a gigabyte
// leaves memory once it is no longer shown, and is loaded again when it is shown again.
void ReleaseUnshownTextures(const std::vector<std::string>& names);

// A texture resource's picture of more than this many pixels takes a second and more
// to decode: it is decoded through the host's waiter.
constexpr uint64_t LARGE_PICTURE_PIXELS = uint64_t(4096) * 4096;

// The host's waiter for large pictures, so that it may handle its events while one is
// decoded; none (the default): decoded in place. While it waits no frame is rendered
// (PictureWaitUnderWay), and a picture asked for meanwhile is decoded in place.
void SetPictureWaiter(PictureWaiter waiter);
bool PictureWaitUnderWay();

// Whether OGRE's image codec of the file's suffix decodes the file as a picture;
// false with the reason when it does not, or when the file is no regular file, is
// empty, is larger than a picture may be or its header gives more pixels than a
// picture may have, which is not decoded (OGRE's plug-ins must be loaded).
bool DecodesAsTexture(const std::string& path, std::string& why);

} // namespace ns_zarn
