// A model's material as the JSON document of a graphics library material resource.
#pragma once

#include "FbxModel.h"

#include <json/value.h>

#include <string>

namespace ns_zarn {

// The model's colours as a material document: its diffuse and ambient colours, its
// specular colour when it has one, alpha blending when it is see-through, and the
// texture resource of that name when the name is not empty.
Json::Value ModelMaterialDocument(const ModelMaterial& material, const std::string& texture);

} // namespace ns_zarn
