// A material's settings as the JSON document of its resource, and back.
#pragma once

#include <json/value.h>

namespace ns_zarn {

class Material;

// A material's settings as the JSON document of its resource, and back. Members
// the document lacks or holds in another kind keep the material's values.
void WriteMaterialJson(const Material& material, Json::Value& document);
void ReadMaterialJson(const Json::Value& document, Material& material);

} // namespace ns_zarn
