// What the graphics library knows of a character resource: its components, parts and animations.
#pragma once

#include <QStringList>

namespace ns_zarn {

class CharacterResourceData;

// Reads a character resource through a hidden character object of the editor's
// graphics root (render window 0), removed again before returning. The resource is
// loaded when it is not, and stays loaded. GUI thread only.
class CharacterResourceReader {
public:
    // False when the handle names no character resource or the graphics root is not
    // started; the data is then left as it was.
    static bool readData(unsigned int characterResource, CharacterResourceData& data);
    // The animation names in the controller's order; empty on the same failures.
    static QStringList animationNames(unsigned int characterResource);
};

} // namespace ns_zarn
