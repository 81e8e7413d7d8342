// The options one conversion batch hands to every convertor it calls.
#pragma once

#include <functional>

namespace ns_zarn {

// Default-constructed by the caller; the editor sets the character-part flag and the
// stop of its model imports.
struct ConvertParam {
    // True when the parts of a character component are imported, false for a model.
    bool isCharacterPart = false;
    // Asked, from the converting thread, at a conversion's safe points: before its file
    // is read, and once it is read, before anything of it is stored. True gives the
    // conversion up there, leaving the resources as they were. None: never stopped.
    std::function<bool()> stopped;
};

} // namespace ns_zarn
