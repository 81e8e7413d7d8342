// The material document of a converted model.
#include "ModelMaterialDocument.h"

namespace ns_zarn {

namespace {
// The graphics library's code for blending by the colour's alpha.
const int ALPHA_BLENDING = 0;

// Builds {"enabled": flag, "colour": [r, g, b, a]} from the first four floats of rgba, so the
// caller must pass at least four.
Json::Value Colour(bool enabled, const float rgba[4])
{
    Json::Value value(Json::objectValue);
    value["enabled"] = enabled;
    Json::Value& channels = value["colour"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 4; ++i)
        channels.append(rgba[i]);
    return value;
}
} // namespace

Json::Value ModelMaterialDocument(const ModelMaterial& material, const std::string& texture)
{
    Json::Value document(Json::objectValue);
    document["diffuse"] = Colour(true, material.diffuse);
    document["ambient"] = Colour(true, material.ambient);
    document["specular"] = Colour(material.hasSpecular, material.specular);
    // The shininess goes inside the specular object even when specular is disabled, so that key is
    // always present.
    document["specular"]["shininess"] = material.shininess;
    // A diffuse alpha below 1, such as 0.5, marks the material as see-through: it gets alpha
    // blending and stops writing depth. An alpha of exactly 1 leaves both keys out.
    if (material.diffuse[3] < 1.0f) {
        document["blending"] = ALPHA_BLENDING;
        document["depthWrite"] = false;
    }
    if (!texture.empty()) {
        Json::Value unit(Json::objectValue);
        unit["name"] = texture;
        // Appending to the absent key turns "textures" into a JSON array that holds this one
        // texture unit.
        document["textures"].append(unit);
    }
    return document;
}

} // namespace ns_zarn
