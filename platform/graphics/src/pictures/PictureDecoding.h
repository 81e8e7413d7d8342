// Decoding a picture with OGRE's image codecs, with the true reason when it fails.
#pragma once

#include "PictureHeader.h"

#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreImage.h>

#include <string>

namespace ns_zarn {

// The picture's size as the header of what the stream holds gives it, the stream
// back at its start; zero when there is no header to read.
PictureSize StreamPictureSize(const Ogre::DataStreamPtr& stream);

// Decodes the picture the stream holds (a file whose name ends in suffix) into image.
// False with why when the decode would take more memory than the process may still
// take (MemoryShortfall, both figures named: the file and twice its pixels at four bytes
// each), before the codec is asked; or when it holds no picture or the codec fails: the
// codec's own words, or, when the memory the decoded pixels take cannot be had, that
// memory ran short. A codec out of memory does not say so: it tries its other formats,
// and the last one's complaint ("no SOI") is all it tells.
bool DecodePicture(const Ogre::DataStreamPtr& stream, const std::string& suffix, Ogre::Image& image, std::string& why);

} // namespace ns_zarn
