// A material's settings as the JSON document of its resource, and back.
#pragma once

#include <json/value.h>

namespace ns_zarn {

class Material;

// A material's settings as the JSON document of its resource, and back. Writing sets
// every setting's member (members of no setting are left as they are); reading keeps
// the material's value of each member the document lacks or holds in another kind.
void WriteMaterialJson(const Material& material, Json::Value& document);
void ReadMaterialJson(const Json::Value& document, Material& material);

} // namespace ns_zarn
