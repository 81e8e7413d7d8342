// GraphicsEffect: a 2D effect, a picture or a sequence of pictures shown on a shape.
#pragma once

#include "GraphicsAnimationController.h"
#include "GraphicsObject.h"

#include <json/value.h>

#include <cstdint>
#include <string>

namespace ns_zarn {

// A 2D effect: a picture (a texture, or a region of it between an offset and an
// extent in texture coordinates) shown on a shape, optionally as a sequence of
// sub-images laid out in columns and rows and played over the effect time. The
// effect's one animation is named after the effect (its resource's name). Changes
// of offset, extent and sub-images show after ApplyChange; texture, sizes and time
// show at once.
class GraphicsEffect : public GraphicsObject {
public:
    ~GraphicsEffect() override;

    const std::string& GetName() const { return m_Name; }

    // An empty name shows no texture.
    bool SetTexture(const std::string& texture);
    // The texture's name; its size in pixels goes to the pointers given (0 when it
    // has none or OGRE does not know it).
    std::string GetTexture(uint32_t* width, uint32_t* height) const;
    // Numbers past the bounds of a place on a texture (a million widths or heights of
    // it), or not finite, are refused (logged).
    void SetTextureOffset(float u, float v);
    void GetTextureOffset(float& u, float& v) const;
    void SetTextureExtent(float u, float v);
    void GetTextureExtent(float& u, float& v) const;
    // Offset and extent counted in pixels of the texture, as design records and the
    // effect editor count them; false, the effect unchanged, while the texture has no
    // size.
    bool SetTextureOffsetInPixels(float x, float y);
    bool SetTextureExtentInPixels(float width, float height);
    // Columns and rows from 1 to 255, the count from 1 to columns times rows; other
    // layouts are refused (said with the effect's file). The pixel sizes are kept for
    // the editor.
    bool SetSubImageSpecification(uint32_t pixelWidth, uint32_t pixelHeight, uint32_t columns, uint32_t rows,
                                  uint32_t count);
    void GetSubImageSpecification(uint32_t& pixelWidth, uint32_t& pixelHeight, uint32_t& columns, uint32_t& rows,
                                  uint32_t& count) const;
    // Seconds above 0 and up to the bound of an effect's time (a billion); other times
    // are refused (logged).
    bool SetEffectTime(float seconds);
    float GetEffectTime() const { return m_Time; }
    // Shows offset, extent and sub-images as set.
    void ApplyChange();

    // Plays the effect's animation from its start.
    void PlayEffect(bool loop = true);
    // Plays the effect's animation once from its start, whatever its loop mode; once it
    // has ended the root lets the effect go (its id then names nothing).
    void PlayOnceThenLetGo();
    // The sub-image shown now, from 0.
    uint32_t GetShownSubImage() const;
    GraphicsAnimationController& GetAnimationController() { return m_Animation; }

    // Writes the effect's settings into its resource.
    bool SaveResource();

    void Update(float seconds) override;
    bool NeedsUpdates() const override { return true; }
    bool IsSpent() const override;
    bool GetTextureSize(uint32_t& width, uint32_t& height) const override;

protected:
    GraphicsEffect(GraphicsScene& scene, uint32_t id, ENUM_OBJECT_TYPE type, uint32_t mask, uint32_t owner,
                   uint32_t resourceId, const std::string& name, const Json::Value& settings);
    // Shows the region (u0, v0)-(u1, v1) of the texture on the shape.
    virtual void ShowRegion(float u0, float v0, float u1, float v1) = 0;
    // The settings of the kind's size, written into and read from the resource.
    virtual void WriteSize(Json::Value& settings) const = 0;
    // Shows the current sub-image; kinds call it when their shape changed.
    void Redraw();
    const std::string& GetMaterialName() const { return m_MaterialName; }
    void CopySettingsTo(GraphicsEffect& copy) const;

private:
    // Divides a pair of pixel counts by the texture's size; false while it has none.
    bool PixelsToTextureCoordinates(float& x, float& y) const;

    std::string m_Name;
    std::string m_MaterialName;
    std::string m_Texture;
    float m_Offset[2] = {0.0f, 0.0f};
    float m_Extent[2] = {1.0f, 1.0f};
    float m_ShownOffset[2] = {0.0f, 0.0f};
    float m_ShownExtent[2] = {1.0f, 1.0f};
    uint32_t m_PixelWidth = 0;
    uint32_t m_PixelHeight = 0;
    uint32_t m_Columns = 1;
    uint32_t m_Rows = 1;
    uint32_t m_Count = 1;
    float m_Time = 1.0f;
    uint32_t m_ShownImage = 0;
    GraphicsAnimationController m_Animation;
    bool m_LetGoAtEnd = false;

#ifdef VELTANE_RUNTIME_BUILD
public:
    GraphicsAnimationController* FindAnimationController() override;
#endif
};

} // namespace ns_zarn
