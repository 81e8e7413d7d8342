// TextureUnit: one texture a pass shows.
#pragma once

#include "Vector2.h"

#include <string>

namespace ns_zarn {

class Pass;

// One texture a pass shows: its name, the scale of its coordinates (how often it
// repeats) and OGRE's addressing mode (0 wrap, 1 mirror, 2 clamp, 3 border).
class TextureUnit {
public:
    TextureUnit(Pass& owner, const std::string& texture) : m_Owner(owner), m_Texture(texture) {}
    TextureUnit(const TextureUnit&) = delete;
    TextureUnit& operator=(const TextureUnit&) = delete;

    const std::string& GetTextureName() const { return m_Texture; }
    // Both components above 0; other scales are refused.
    bool SetTexturecoordScale(const Vector2& scale);
    const Vector2& GetTexturecoordScale() const { return m_Scale; }
    // 0 to 3; other modes are refused.
    bool SetAddressingMode(int mode);
    int GetAddressingMode() const { return m_AddressingMode; }

private:
    Pass& m_Owner;
    std::string m_Texture;
    Vector2 m_Scale{1.0f, 1.0f};
    int m_AddressingMode = 0;
};

} // namespace ns_zarn
