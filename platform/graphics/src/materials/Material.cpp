// Materials: settings, the default pass, and their OGRE and resource mirrors.
#include "Material.h"

#include "GraphicsLog.h"
#include "JsonResource.h"
#include "MaterialJson.h"
#include "MaterialManager.h"
#include "OgreMaterialBuilder.h"
#include "Pass.h"
#include "ResourceManager.h"
#include "StoreSetting.h"

namespace ns_zarn {

// Every material owns a default Pass that is bound to it from construction on, so the forwarding
// setters below always have a pass to call.
Material::Material(const std::string& name, uint32_t index) : m_Name(name), m_Index(index), m_Pass(new Pass(*this)) {}

Material::~Material() = default;

// Only materials whose index lies below OWN_INDEX_BASE, that is those with a resource handle, are
// ever marked. Materials numbered from the manager's own counter never get a document to write.
void Material::Changed()
{
    // An editor's save sets every setting in turn: the document is written once, later.
    m_DocumentOutOfDate = m_Index < MaterialManager::OWN_INDEX_BASE;
}

// The flag is cleared only after a successful write. With no resource manager, or an entity that
// is not a JsonResource, it stays set, so a later call tries again.
void Material::WriteChangesIntoResource()
{
    if (!m_DocumentOutOfDate)
        return;
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    auto* settings =
        resources != nullptr ? dynamic_cast<JsonResource*>(resources->GetResourceEntity(m_Index)) : nullptr;
    if (settings == nullptr)
        return;
    WriteMaterialJson(*this, settings->GetDocument());
    m_DocumentOutOfDate = false;
}

void Material::ResetSettings()
{
    // The pass is replaced, not cleared, so pointers into the old pass or its texture units no
    // longer point into this material. The UV unwrap, flip, G-buffer and loaded flags are left as
    // they were.
    m_Pass.reset(new Pass(*this));
    m_LightNumber = 4;
    m_ToonEnabled = false;
    m_Toon = 0.0f;
    m_NormalMapEnabled = false;
    m_NormalMap.clear();
    m_NormalMapFlip = false;
    m_AlphaTest = false;
    m_Blending = BLENDING_NONE;
    m_DepthWrite = true;
    m_DepthCheck = true;
    m_VertexLighting = false;
    Changed();
}

bool Material::SetAmbient(bool enabled, const Color& colour)
{
    return m_Pass->SetAmbient(enabled, colour);
}

bool Material::GetAmbient(Color& colour) const
{
    return m_Pass->GetAmbient(colour);
}

bool Material::SetDiffuse(bool enabled, const Color& colour)
{
    return m_Pass->SetDiffuse(enabled, colour);
}

bool Material::GetDiffuse(Color& colour) const
{
    return m_Pass->GetDiffuse(colour);
}

bool Material::SetSpecular(bool enabled, const Color& colour, float shininess)
{
    return m_Pass->SetSpecular(enabled, colour, shininess);
}

bool Material::GetSpecular(Color& colour, float& shininess) const
{
    return m_Pass->GetSpecular(colour, shininess);
}

bool Material::SetLightAttenuation(bool on)
{
    return m_Pass->SetLightAttenuation(on);
}

bool Material::GetLightAttenuation() const
{
    return m_Pass->GetLightAttenuation();
}

bool Material::SetShadow(bool on)
{
    return m_Pass->SetShadow(on);
}

bool Material::GetShadow() const
{
    return m_Pass->GetShadow();
}

bool Material::SetTexture(bool show, const std::string& texture)
{
    // Hiding the texture counts as success whatever the pass returns. Showing it succeeds only
    // when the pass hands back a texture unit.
    return m_Pass->SetTexture(show, texture) != nullptr || !show;
}

bool Material::SetTexture(bool show, const std::vector<std::string>& textures)
{
    return m_Pass->SetTexture(show, textures);
}

bool Material::SetLightNumber(int lights)
{
    // Zero or negative counts, for example 0, are logged and leave the current number unchanged.
    if (lights < 1) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Material %s: %d lights are refused", m_Name.c_str(), lights);
        return false;
    }
    // Changed is called only when StoreSetting returns true. The same pattern is used by every
    // setter below that calls it.
    if (StoreSetting(m_LightNumber, lights))
        Changed();
    return true;
}

bool Material::SetToonShading(bool enabled, float value)
{
    if (StoreSetting(m_ToonEnabled, enabled, m_Toon, value))
        Changed();
    return true;
}

bool Material::GetToonShading(float& value) const
{
    value = m_Toon;
    return m_ToonEnabled;
}

bool Material::SetNormalMap(bool enabled, const std::string& texture, bool flip)
{
    if (StoreSetting(m_NormalMapEnabled, enabled, m_NormalMap, texture, m_NormalMapFlip, flip))
        Changed();
    return true;
}

bool Material::GetNormalMap(std::string& texture) const
{
    texture = m_NormalMap;
    return m_NormalMapEnabled;
}

bool Material::SetAlphaTest(bool on)
{
    if (StoreSetting(m_AlphaTest, on))
        Changed();
    return true;
}

bool Material::SetBlending(int code)
{
    // Codes from BLENDING_NONE through 2 are accepted. Anything else is logged and refused without
    // changing m_Blending.
    if (code < BLENDING_NONE || code > 2) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Material %s: blending %d is refused", m_Name.c_str(), code);
        return false;
    }
    if (StoreSetting(m_Blending, code))
        Changed();
    return true;
}

bool Material::SetBlending(bool on)
{
    // Turning blending on always selects code 0, even when another accepted code was set before.
    return SetBlending(on ? 0 : BLENDING_NONE);
}

bool Material::SetDepthWrite(bool on)
{
    if (StoreSetting(m_DepthWrite, on))
        Changed();
    return true;
}

bool Material::SetDepthCheck(bool on)
{
    if (StoreSetting(m_DepthCheck, on))
        Changed();
    return true;
}

bool Material::SetVertexLighting(bool on)
{
    if (StoreSetting(m_VertexLighting, on))
        Changed();
    return true;
}

// This setter and SetCreateGBufferPosNormal do not call Changed, so these settings never mark the
// document out of date and are not written into it.
void Material::SetUvUnwrap(bool unwrap, bool flipV)
{
    m_UvUnwrap = unwrap;
    m_FlipV = flipV;
}

void Material::SetCreateGBufferPosNormal(bool create)
{
    m_GbufferPosNormal = create;
}

bool Material::Reload()
{
    // The loaded flag is set before the build, so it stays true even when BuildOgreMaterial fails.
    m_Loaded = true;
    return BuildOgreMaterial(*this);
}

} // namespace ns_zarn
