// The options one conversion batch hands to every convertor it calls.
#pragma once

#include <functional>

namespace ns_zarn {

// Default-constructed by the caller; the editor sets the character-part flag and the
// stop of its model imports.
struct ConvertParam {
    // True when the parts of a character component are imported, false for a model.
    bool isCharacterPart = false;
    // Asked, from the converting thread, before the conversion's file is read: true
    // gives the conversion up there. None: never stopped there.
    std::function<bool()> stopped;
    // Asked, from the converting thread, once the file is read, right before the
    // conversion's first change to the resources: until then it has touched nothing
    // but its own memory and the files it reads. False gives the conversion up there,
    // leaving the resources as they were; true lets it store what it read, which it
    // then does whole. None: always let.
    std::function<bool()> mayStore;
};

} // namespace ns_zarn
