// The texture units of a pass.
#include "TextureUnit.h"

#include "GraphicsLog.h"
#include "Pass.h"

namespace ns_zarn {

bool TextureUnit::SetTexturecoordScale(const Vector2& scale)
{
    // The test is written as a negated conjunction so that zero, negative and NaN components are
    // all refused. `ApplyTextures` divides by both components.
    if (!(scale.x > 0.0f && scale.y > 0.0f)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Texture %s: coordinate scale (%f, %f) is refused", m_Texture.c_str(),
                          double(scale.x), double(scale.y));
        return false;
    }
    m_Scale = scale;
    m_Owner.Changed();
    return true;
}

bool TextureUnit::SetAddressingMode(int mode)
{
    // Only modes 0 to 3 are kept. `ApplyTextures` casts the stored int directly to OGRE's
    // addressing mode.
    if (mode < 0 || mode > 3) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Texture %s: addressing mode %d is refused", m_Texture.c_str(), mode);
        return false;
    }
    m_AddressingMode = mode;
    m_Owner.Changed();
    return true;
}

} // namespace ns_zarn
