// A model's material as the JSON document of a graphics library material resource.
#pragma once

#include "FbxModel.h"

#include <json/value.h>

namespace ns_zarn {

// The model's colours as a material document: its diffuse colour, lit and in the
// shade alike (the ambient colours model files give are rarely meant), its
// specular colour when it has one, and alpha blending when it is see-through.
Json::Value ModelMaterialDocument(const ModelMaterial& material);

} // namespace ns_zarn
