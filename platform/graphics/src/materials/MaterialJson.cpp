// Materials in and out of their resources' JSON documents.
#include "MaterialJson.h"

#include "JsonRead.h"
#include "Material.h"
#include "Pass.h"
#include "TextureUnit.h"

namespace ns_zarn {

namespace {
// The member under key, made a value of the type when it is something else. A save
// writes into the members the document already has: rebuilding the document would
// allocate every member again.
Json::Value& Member(Json::Value& parent, const char* key, Json::ValueType type)
{
    Json::Value& member = parent[key];
    // A member of another type is replaced whole. Example: an array stored under "ambient" becomes
    // an empty object before its fields are written.
    if (member.type() != type)
        member = Json::Value(type);
    return member;
}

// An array of exactly count elements.
Json::Value& ArrayMember(Json::Value& parent, const char* key, Json::ArrayIndex count)
{
    Json::Value& array = Member(parent, key, Json::arrayValue);
    // resize drops trailing elements or appends null ones, so the array ends up holding exactly
    // count elements.
    array.resize(count);
    return array;
}

void WriteColour(Json::Value& document, const char* key, bool enabled, const Color& colour)
{
    Json::Value& value = Member(document, key, Json::objectValue);
    value["enabled"] = enabled;
    Json::Value& rgba = ArrayMember(value, "colour", 4);
    Json::ArrayIndex channel = 0;
    // The channels go in r, g, b, a order, which is the order ReadColour passes back to the Color
    // constructor.
    for (float level : {colour.r, colour.g, colour.b, colour.a})
        rgba[channel++] = level;
}

// The enabled flag and colour of a member; false when it is not there whole.
bool ReadColour(const Json::Value& document, const char* key, bool& enabled, Color& colour)
{
    const Json::Value* value = GuardedJson::FindExisting(document, key);
    float rgba[4];
    // When either field is missing or unreadable, the caller's enabled and colour are left as they
    // were, and the caller skips that setter.
    if (value == nullptr || !json::Read(*value, "enabled", enabled) || !json::ReadFloats(*value, "colour", rgba, 4))
        return false;
    colour = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
    return true;
}
} // namespace

void WriteMaterialJson(const Material& material, Json::Value& document)
{
    const Pass& pass = *material.GetDefaultPass();
    // A document that is null or of any other type is replaced by an empty object before members
    // are written into it.
    if (!document.isObject())
        document = Json::Value(Json::objectValue);
    Color colour;
    float shininess = 0.0f;
    WriteColour(document, "ambient", pass.GetAmbient(colour), colour);
    WriteColour(document, "diffuse", pass.GetDiffuse(colour), colour);
    WriteColour(document, "specular", pass.GetSpecular(colour, shininess), colour);
    // This comes after WriteColour, which has already made "specular" an object, so indexing it as
    // an object is valid here.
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
    // The array is sized to the pass's unit count, so entries left over from an earlier save with
    // more units are dropped.
    Json::Value& textures = ArrayMember(document, "textures", pass.GetTextureUnitCount());
    for (unsigned i = 0; i < pass.GetTextureUnitCount(); ++i) {
        const TextureUnit& unit = *pass.GetTextureUnit(i);
        Json::Value& entry = textures[i];
        // An entry that is not an object is replaced. An existing object keeps any other members
        // it has.
        if (!entry.isObject())
            entry = Json::Value(Json::objectValue);
        entry["name"] = unit.GetTextureName();
        Json::Value& scale = ArrayMember(entry, "scale", 2);
        scale[0] = unit.GetTexturecoordScale().x;
        scale[1] = unit.GetTexturecoordScale().y;
        entry["addressing"] = unit.GetAddressingMode();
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
    // The && short-circuits, so specular is dereferenced only after ReadColour has found the
    // member. An incomplete colour therefore leaves the specular settings, including shininess,
    // unchanged.
    if (ReadColour(document, "specular", enabled, colour) && json::Read(*specular, "shininess", shininess))
        pass.SetSpecular(enabled, colour, shininess);
    float toon = 0.0f;
    // Both members are needed; a document holding only one of them leaves the toon setting
    // unchanged.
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
    // The pass's coordinate-scale setting is stored and read as a boolean, unlike the per-unit
    // scale pairs.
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
    // These values pass through the material's validating setters: a light number below 1 or a
    // blending code out of range is logged and refused.
    if (json::Read(document, "lightNumber", number))
        material.SetLightNumber(number);
    if (json::Read(document, "blending", number))
        material.SetBlending(number);
    for (const Json::Value& entry : json::ArrayOf(document, "textures")) {
        std::string name;
        // Entries without a readable name are skipped, and the rest are still processed.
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
