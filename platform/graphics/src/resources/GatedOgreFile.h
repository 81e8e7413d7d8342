// Files OGRE reads by path, opened only as the game's file gate allows and within the bound of their kind.
#pragma once

#include <OGRE/OgreDataStream.h>

#include <string>

namespace ns_zarn {

struct ResourceFileBound;

// Opens the file at path for OGRE, as a stream named streamName, when the game's file
// gate (FileGate::Game()) lets it be read, a regular file inside the game's folders
// (in the editor, which serves no folders there, any regular file), and it holds no
// more than the bound. Checked on what was opened, before a byte is read; a pipe is
// never waited on. Null with the reason otherwise.
Ogre::DataStreamPtr OpenGatedFile(const std::string& path, const std::string& streamName,
                                  const ResourceFileBound& bound, std::string& why);

} // namespace ns_zarn
