// A character resource's JSON document, read and written.
#pragma once

#include <json/value.h>

namespace ns_zarn {

class CharacterClipSet;
class CharacterResourceData;

// A character resource's JSON document: components with their parts and the part
// in use, the main component, the clips and the main clip. Reading skips what is
// missing or of another kind.
void WriteCharacterJson(const CharacterResourceData& data, const CharacterClipSet& clips, Json::Value& document);
void ReadCharacterJson(const Json::Value& document, CharacterResourceData& data, CharacterClipSet& clips);

} // namespace ns_zarn
