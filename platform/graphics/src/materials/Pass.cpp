// The default pass of a material: colours, switches and texture units.
#include "Pass.h"

#include "Material.h"
#include "StoreSetting.h"
#include "TextureUnit.h"

#include <algorithm>

namespace ns_zarn {

// The owning material is held by reference, so it has to outlive the pass.
Pass::Pass(Material& owner) : m_Owner(owner) {}

Pass::~Pass() = default;

void Pass::Changed()
{
    // Every setter here, and the texture units through their own `m_Owner`, report changes to the
    // owning material.
    m_Owner.Changed();
}

bool Pass::SetAmbient(bool enabled, const Color& colour)
{
    // `StoreSetting` stores both the switch and the colour. `Changed` is called only when either
    // differs, so sending the same values again marks nothing.
    if (StoreSetting(m_AmbientEnabled, enabled, m_Ambient, colour))
        Changed();
    return true;
}

bool Pass::GetAmbient(Color& colour) const
{
    colour = m_Ambient;
    // The colour is written even when it is switched off. `ApplyColours` uses white in its place
    // when this returns false.
    return m_AmbientEnabled;
}

bool Pass::SetDiffuse(bool enabled, const Color& colour)
{
    if (StoreSetting(m_DiffuseEnabled, enabled, m_Diffuse, colour))
        Changed();
    return true;
}

bool Pass::GetDiffuse(Color& colour) const
{
    colour = m_Diffuse;
    return m_DiffuseEnabled;
}

bool Pass::SetSpecular(bool enabled, const Color& colour, float shininess)
{
    // The specular colour, its switch and the shininess are each stored even when an earlier one
    // already differed. `StoreSetting` stores the rest before combining the results.
    if (StoreSetting(m_SpecularEnabled, enabled, m_Specular, colour, m_Shininess, shininess))
        Changed();
    return true;
}

bool Pass::GetSpecular(Color& colour, float& shininess) const
{
    colour = m_Specular;
    shininess = m_Shininess;
    return m_SpecularEnabled;
}

bool Pass::SetLightAttenuation(bool on)
{
    if (StoreSetting(m_LightAttenuation, on))
        Changed();
    return true;
}

bool Pass::SetSpotLight(bool on)
{
    if (StoreSetting(m_SpotLight, on))
        Changed();
    return true;
}

bool Pass::SetShadow(bool on)
{
    if (StoreSetting(m_Shadow, on))
        Changed();
    return true;
}

bool Pass::SetTexturecoordScale(bool on)
{
    if (StoreSetting(m_TexturecoordScale, on))
        Changed();
    return true;
}

TextureUnit* Pass::SetTexture(bool show, const std::string& texture)
{
    // Units are matched by texture name only.
    auto shows = [&texture](const std::unique_ptr<TextureUnit>& unit) { return unit->GetTextureName() == texture; };
    if (!show) {
        // Hiding removes every unit that names the texture. `Changed` is called even when none
        // did.
        m_Units.erase(std::remove_if(m_Units.begin(), m_Units.end(), shows), m_Units.end());
        Changed();
        return nullptr;
    }
    auto found = std::find_if(m_Units.begin(), m_Units.end(), shows);
    // Showing a texture already shown returns its unit without adding a second one or marking a
    // change.
    if (found != m_Units.end())
        return found->get();
    m_Units.push_back(std::make_unique<TextureUnit>(*this, texture));
    Changed();
    return m_Units.back().get();
}

bool Pass::SetTexture(bool show, const std::vector<std::string>& textures)
{
    // Showing a list replaces all units with it. Hiding an empty list clears every unit. Hiding a
    // non-empty list removes only those named. For example, with units {a, b}, hiding {a} leaves
    // {b}, while hiding {} leaves none.
    if (show || textures.empty())
        m_Units.clear();
    for (const std::string& texture : textures)
        SetTexture(show, texture);
    // Called even when nothing changed, for example when hiding names that were not shown.
    Changed();
    return true;
}

std::vector<std::string> Pass::GetTexture() const
{
    std::vector<std::string> names;
    for (const auto& unit : m_Units)
        names.push_back(unit->GetTextureName());
    return names;
}

TextureUnit* Pass::GetTextureUnit(unsigned index) const
{
    // An index at or past the unit count gives null.
    return index < m_Units.size() ? m_Units[index].get() : nullptr;
}

} // namespace ns_zarn
