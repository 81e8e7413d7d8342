// QueuedTextBillboard: texts shown one after another on a billboard (runtime build).
#pragma once

#include "GraphicsObject.h"
#include "Vector4.h"

#include <OGRE/OgreTexture.h>

#include <deque>
#include <string>

namespace Ogre {
class BillboardSet;
}

namespace ns_zarn {

// Texts shown one after another on a billboard that faces the camera, over
// everything else: each queued text shows for the show time, then the next; when the
// queue runs out the billboard hides. Colours are (red, green, blue, alpha) from 0 to
// 1. A text is one line; the billboard is as wide as its characters.
class QueuedTextBillboard : public GraphicsObject {
public:
    QueuedTextBillboard(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, const std::string& font);
    ~QueuedTextBillboard() override;

    // The font asked for; texts are drawn with the system's font.
    const std::string& GetFontName() const { return m_Font; }
    // Numbers that are not finite are refused (logged).
    //
    // The width of one character and the height of the line, in world units; both
    // above 0, other sizes are refused (logged).
    bool SetSize(float characterWidth, float height);
    float GetCharacterWidth() const { return m_CharacterWidth; }
    float GetLineHeight() const { return m_Height; }
    // Seconds each text shows; above 0, other times are refused (logged).
    bool SetShowTime(float seconds);
    float GetShowTime() const { return m_ShowTime; }
    // The colour of texts queued without one (or with one not finite).
    void SetDefaultColor(const Vector4& colour);
    const Vector4& GetDefaultColor() const { return m_DefaultColour; }
    void QueueText(const std::string& text);
    void QueueText(const std::string& text, const Vector4& colour);
    // Every text waiting in the queue takes the colour.
    void SetTextColor(const Vector4& colour);
    // Starts showing the queue (a billboard showing already goes on).
    void Show();
    bool IsShowing() const { return m_Showing; }
    // The text shown now (empty when none) and its colour; the texts still waiting.
    const std::string& GetShownText() const { return m_Shown.text; }
    const Vector4& GetShownColor() const { return m_Shown.colour; }
    size_t GetQueuedCount() const { return m_Queue.size(); }

    void Update(float seconds) override;
    bool NeedsUpdates() const override { return true; }

protected:
    bool IsMovableShown(const Ogre::MovableObject*) const override { return m_Showing; }

private:
    struct Text {
        std::string text;
        Vector4 colour;
    };
    // Shows the next text of the queue, or hides the billboard when there is none.
    void Next();
    // Draws the shown text into the texture and sizes the billboard to it.
    void Draw();

    std::string m_Font;
    Ogre::BillboardSet* m_Board;
    Ogre::TexturePtr m_Texture;
    std::string m_MaterialName;
    float m_CharacterWidth = 0.2f;
    float m_Height = 0.4f;
    float m_ShowTime = 2.0f;
    Vector4 m_DefaultColour{1.0f, 1.0f, 1.0f, 1.0f};
    std::deque<Text> m_Queue;
    Text m_Shown;
    float m_ShownFor = 0.0f;
    bool m_Showing = false;
};

} // namespace ns_zarn
