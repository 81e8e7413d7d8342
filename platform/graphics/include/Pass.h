// Pass: the one pass of a material, its colours, lighting switches and texture units.
#pragma once

#include "Color.h"

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class Material;
class TextureUnit;

// The one pass of a material: its colours (each with an enabled flag), lighting
// switches and texture units. Getters of flagged values answer the flag and fill in
// the value; every change reaches the owning material.
class Pass {
public:
    explicit Pass(Material& owner);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    bool SetAmbient(bool enabled, const Color& colour);
    bool GetAmbient(Color& colour) const;
    bool SetDiffuse(bool enabled, const Color& colour);
    bool GetDiffuse(Color& colour) const;
    bool SetSpecular(bool enabled, const Color& colour, float shininess);
    bool GetSpecular(Color& colour, float& shininess) const;
    bool SetLightAttenuation(bool on);
    bool GetLightAttenuation() const { return m_LightAttenuation; }
    bool SetSpotLight(bool on);
    bool GetSpotLight() const { return m_SpotLight; }
    bool SetShadow(bool on);
    bool GetShadow() const { return m_Shadow; }
    // Whether the units' coordinate scales apply.
    bool SetTexturecoordScale(bool on);
    bool GetTexturecoordScale() const { return m_TexturecoordScale; }

    // True shows the texture (a unit is added unless one shows it already, which is
    // answered); false removes the units that show it (null is answered).
    TextureUnit* SetTexture(bool show, const std::string& texture);
    // True makes the list the pass's textures; false removes the listed textures,
    // every texture when the list is empty.
    bool SetTexture(bool show, const std::vector<std::string>& textures);
    std::vector<std::string> GetTexture() const;
    // Null past the last unit.
    TextureUnit* GetTextureUnit(unsigned index = 0) const;
    unsigned GetTextureUnitCount() const { return static_cast<unsigned>(m_Units.size()); }

    // Called by the texture units when they change.
    void Changed();

private:
    Material& m_Owner;
    bool m_AmbientEnabled = false;
    Color m_Ambient{0.5f, 0.5f, 0.5f, 1.0f};
    bool m_DiffuseEnabled = false;
    Color m_Diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    bool m_SpecularEnabled = false;
    Color m_Specular{0.0f, 0.0f, 0.0f, 1.0f};
    float m_Shininess = 0.0f;
    bool m_LightAttenuation = false;
    bool m_SpotLight = false;
    bool m_Shadow = false;
    bool m_TexturecoordScale = false;
    std::vector<std::unique_ptr<TextureUnit>> m_Units;
};

} // namespace ns_zarn
