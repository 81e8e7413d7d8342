// Materials in and out of their resources' JSON documents.
#include "MaterialJson.h"

#include "JsonRead.h"
#include "Material.h"
#include "Pass.h"
#include "TextureUnit.h"

namespace ns_zarn {

namespace {
Json::Value ColourValue(bool enabled, const Color& colour)
{
    Json::Value value(Json::objectValue);
    value["enabled"] = enabled;
    Json::Value& rgba = value["colour"] = Json::Value(Json::arrayValue);
    for (float channel : {colour.r, colour.g, colour.b, colour.a})
        rgba.append(channel);
    return value;
}

// The enabled flag and colour of a member; false when it is not there whole.
bool ReadColour(const Json::Value& document, const char* key, bool& enabled, Color& colour)
{
    const Json::Value* value = GuardedJson::FindExisting(document, key);
    float rgba[4];
    if (value == nullptr || !json::Read(*value, "enabled", enabled) || !json::ReadFloats(*value, "colour", rgba, 4))
        return false;
    colour = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
    return true;
}
} // namespace

void WriteMaterialJson(const Material& material, Json::Value& document)
{
    const Pass& pass = *material.GetDefaultPass();
    document = Json::Value(Json::objectValue);
    Color colour;
    float shininess = 0.0f;
    document["ambient"] = ColourValue(pass.GetAmbient(colour), colour);
    document["diffuse"] = ColourValue(pass.GetDiffuse(colour), colour);
    document["specular"] = ColourValue(pass.GetSpecular(colour, shininess), colour);
    document["specular"]["shininess"] = shininess;
    float toon = 0.0f;
    document["toonEnabled"] = material.GetToonShading(toon);
    document["toon"] = toon;
    std::string normalMap;
    document["normalMapEnabled"] = material.GetNormalMap(normalMap);
    document["normalMap"] = normalMap;
    document["lightAttenuation"] = pass.GetLightAttenuation();
    document["spotLight"] = pass.GetSpotLight();
    document["shadow"] = pass.GetShadow();
    document["texturecoordScale"] = pass.GetTexturecoordScale();
    document["lightNumber"] = material.GetLightNumber();
    document["alphaTest"] = material.GetAlphaTest();
    document["blending"] = material.GetBlending();
    document["depthWrite"] = material.GetDepthWrite();
    document["depthCheck"] = material.GetDepthCheck();
    document["vertexLighting"] = material.GetVertexLighting();
    Json::Value& textures = document["textures"] = Json::Value(Json::arrayValue);
    for (unsigned i = 0; i < pass.GetTextureUnitCount(); ++i) {
        const TextureUnit& unit = *pass.GetTextureUnit(i);
        Json::Value entry(Json::objectValue);
        entry["name"] = unit.GetTextureName();
        entry["scale"].append(unit.GetTexturecoordScale().x);
        entry["scale"].append(unit.GetTexturecoordScale().y);
        entry["addressing"] = unit.GetAddressingMode();
        textures.append(entry);
    }
}

void ReadMaterialJson(const Json::Value& document, Material& material)
{
    Pass& pass = *material.GetDefaultPass();
    bool enabled = false;
    Color colour;
    if (ReadColour(document, "ambient", enabled, colour))
        pass.SetAmbient(enabled, colour);
    if (ReadColour(document, "diffuse", enabled, colour))
        pass.SetDiffuse(enabled, colour);
    float shininess = 0.0f;
    const Json::Value* specular = GuardedJson::FindExisting(document, "specular");
    if (ReadColour(document, "specular", enabled, colour) && json::Read(*specular, "shininess", shininess))
        pass.SetSpecular(enabled, colour, shininess);
    float toon = 0.0f;
    if (json::Read(document, "toonEnabled", enabled) && json::Read(document, "toon", toon))
        material.SetToonShading(enabled, toon);
    std::string normalMap;
    if (json::Read(document, "normalMapEnabled", enabled) && json::Read(document, "normalMap", normalMap))
        material.SetNormalMap(enabled, normalMap, false);
    bool flag = false;
    if (json::Read(document, "lightAttenuation", flag))
        pass.SetLightAttenuation(flag);
    if (json::Read(document, "spotLight", flag))
        pass.SetSpotLight(flag);
    if (json::Read(document, "shadow", flag))
        pass.SetShadow(flag);
    if (json::Read(document, "texturecoordScale", flag))
        pass.SetTexturecoordScale(flag);
    if (json::Read(document, "alphaTest", flag))
        material.SetAlphaTest(flag);
    if (json::Read(document, "depthWrite", flag))
        material.SetDepthWrite(flag);
    if (json::Read(document, "depthCheck", flag))
        material.SetDepthCheck(flag);
    if (json::Read(document, "vertexLighting", flag))
        material.SetVertexLighting(flag);
    int number = 0;
    if (json::Read(document, "lightNumber", number))
        material.SetLightNumber(number);
    if (json::Read(document, "blending", number))
        material.SetBlending(number);
    for (const Json::Value& entry : json::ArrayOf(document, "textures")) {
        std::string name;
        if (!json::Read(entry, "name", name))
            continue;
        TextureUnit* unit = pass.SetTexture(true, name);
        float scale[2];
        if (json::ReadFloats(entry, "scale", scale, 2))
            unit->SetTexturecoordScale(Vector2(scale[0], scale[1]));
        if (json::Read(entry, "addressing", number))
            unit->SetAddressingMode(number);
    }
}

} // namespace ns_zarn
