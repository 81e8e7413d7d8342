// Material: a material's name, index and settings.
#pragma once

#include "Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class Pass;

// A material: its name, its index (the handle of its "material" resource, or one
// of the library's own above 0x40000000) and its settings, kept in one default pass
// and here. Getters return what the setters stored; Reload makes the settings show
// in OGRE's material of the same name. A change marks the material's resource
// document out of date; the document is written again, once, before the resource
// is saved and when the material is forgotten, so that saving the resource saves
// the material as it is.
//
// Blending codes: -1 none, 0 alpha blending, 1 colour blending, 2 adding.
// Vertex lighting takes the colours from the vertices (as particles are coloured)
// instead of the scene's lights. Toon shading and normal maps are kept for the
// shader generator; the fixed-function materials do not show them.
class Material {
public:
    static constexpr int BLENDING_NONE = -1;

    Material(const std::string& name, uint32_t index);
    ~Material();
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    const std::string& GetName() const { return m_Name; }
    uint32_t GetIndex() const { return m_Index; }
    Pass* GetDefaultPass() const { return m_Pass.get(); }

    // Colours and lighting switches of the default pass.
    bool SetAmbient(bool enabled, const Color& colour);
    bool GetAmbient(Color& colour) const;
    bool SetDiffuse(bool enabled, const Color& colour);
    bool GetDiffuse(Color& colour) const;
    bool SetSpecular(bool enabled, const Color& colour, float shininess);
    bool GetSpecular(Color& colour, float& shininess) const;
    bool SetLightAttenuation(bool on);
    bool GetLightAttenuation() const;
    bool SetShadow(bool on);
    bool GetShadow() const;
    bool SetTexture(bool show, const std::string& texture);
    bool SetTexture(bool show, const std::vector<std::string>& textures);

    // 1 or more; smaller numbers are refused.
    bool SetLightNumber(int lights);
    int GetLightNumber() const { return m_LightNumber; }
    bool SetToonShading(bool enabled, float value);
    bool GetToonShading(float& value) const;
    bool SetNormalMap(bool enabled, const std::string& texture, bool flip);
    bool GetNormalMap(std::string& texture) const;
    bool SetAlphaTest(bool on);
    bool GetAlphaTest() const { return m_AlphaTest; }
    // Codes -1 to 2; other codes are refused. The flag form sets alpha blending or none.
    bool SetBlending(int code);
    bool SetBlending(bool on);
    int GetBlending() const { return m_Blending; }
    bool GetBlendingBoolean() const { return m_Blending != BLENDING_NONE; }
    bool SetDepthWrite(bool on);
    bool GetDepthWrite() const { return m_DepthWrite; }
    bool SetDepthCheck(bool on);
    bool GetDepthCheck() const { return m_DepthCheck; }
    bool SetVertexLighting(bool on);
    bool GetVertexLighting() const { return m_VertexLighting; }

    // The light-map bake's switches: the pass draws geometry at its light-map
    // coordinates and writes positions and normals into a G-buffer.
    void SetUvUnwrap(bool unwrap, bool flipV);
    bool IsUvUnwrap() const { return m_UvUnwrap; }
    void SetCreateGBufferPosNormal(bool create);
    bool IsCreateGBufferPosNormal() const { return m_GbufferPosNormal; }
    // Counts the users that keep the material.
    void Retain() { ++m_RetainCount; }
    uint32_t GetRetainCount() const { return m_RetainCount; }

    // Shows the settings in OGRE's material of this name (made when missing) when
    // OGRE runs; false (logged) when OGRE refuses them.
    bool Reload();
    bool IsLoaded() const { return m_Loaded; }
    // Back to the settings of a new material.
    void ResetSettings();

    // Called by the pass when it changes.
    void Changed();
    // Writes the settings into the material's resource document when they changed
    // since it was last written (and the resource is loaded).
    void WriteChangesIntoResource();

private:
    std::string m_Name;
    uint32_t m_Index;
    std::unique_ptr<Pass> m_Pass;
    int m_LightNumber = 4;
    bool m_ToonEnabled = false;
    float m_Toon = 0.0f;
    bool m_NormalMapEnabled = false;
    std::string m_NormalMap;
    bool m_NormalMapFlip = false;
    bool m_AlphaTest = false;
    int m_Blending = BLENDING_NONE;
    bool m_DepthWrite = true;
    bool m_DepthCheck = true;
    bool m_VertexLighting = false;
    bool m_UvUnwrap = false;
    bool m_FlipV = false;
    bool m_GbufferPosNormal = false;
    bool m_Loaded = false;
    // The settings changed since they were last written into the resource document.
    bool m_DocumentOutOfDate = false;
    uint32_t m_RetainCount = 0;
};

} // namespace ns_zarn
