// Files OGRE reads by path, opened only as the game's file gate allows and within the bound of their kind.
#pragma once

#include <OGRE/OgreDataStream.h>

#include <string>

namespace ns_zarn {

struct FileSizeBound;

// Opens the file at path for OGRE, as a stream named streamName, when the game's file
// gate (FileGate::Game()) lets it be read, a regular file inside the game's folders
// (in the editor, which serves no folders there, any regular file), it holds no more
// than the bound, and it is no picture whose header gives more pixels than a picture
// may have (PictureLimit.h). Checked on what was opened, before the file is decoded;
// a pipe is never waited on. Null with the reason otherwise.
Ogre::DataStreamPtr OpenGatedFile(const std::string& path, const std::string& streamName, const FileSizeBound& bound,
                                  std::string& why);

} // namespace ns_zarn
