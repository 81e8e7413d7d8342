// The options one conversion batch hands to every convertor it calls.
#pragma once

namespace ns_zarn {

// Default-constructed by the caller; the editor sets only the character-part flag.
struct ConvertParam {
    // True when the parts of a character component are imported, false for a model.
    bool isCharacterPart = false;
};

} // namespace ns_zarn
