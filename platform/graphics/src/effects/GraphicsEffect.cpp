// 2D effects: texture regions, sub-image sequences and their playing.
#include "GraphicsEffect.h"

#include "EffectValueCheck.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "GraphicsScene.h"
#include "JsonRead.h"
#include "JsonResource.h"
#include "OgreGuard.h"
#include "OgreTextureLoader.h"
#include "ResourceManager.h"

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace ns_zarn {

namespace {
// Whether both numbers are places on a texture inside their bounds (logged when not).
bool AcceptTexturePlace(const GraphicsEffect& effect, const char* what, float u, float v)
{
    // The && stops at a refused u, so v is then neither checked nor logged, and each call says at
    // most one refusal.
    return AcceptEffectValue(effect.GetResourceId(), effect.GetName(), what, VALUE_KIND::TEXTURE_PLACE, u) &&
           AcceptEffectValue(effect.GetResourceId(), effect.GetName(), what, VALUE_KIND::TEXTURE_PLACE, v);
}

// A pair of texture places from the settings; the pair stays as it was when the
// settings lack it or hold numbers past the bounds (logged).
void ReadPair(const GraphicsEffect& effect, const Json::Value& settings, const char* key, float* pair)
{
    // The pair is read into a temporary first, so the effect's own pair is written only when the
    // read succeeds and both numbers pass.
    float read[2];
    if (json::ReadFloats(settings, key, read, 2) && AcceptTexturePlace(effect, key, read[0], read[1])) {
        pair[0] = read[0];
        pair[1] = read[1];
    }
}

// A two-element JSON array, the form ReadPair reads back for "offset" and "extent".
Json::Value Pair(const float* pair)
{
    Json::Value value(Json::arrayValue);
    value.append(pair[0]);
    value.append(pair[1]);
    return value;
}

// An unlit, see-through material of the effect's own, with its texture.
void BuildMaterial(const std::string& name, const std::string& texture)
{
    GuardOgre("Showing an effect's texture", true, [&] {
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        // An existing material of this name is reused, so rebuilding it on each SetTexture keeps
        // one material per effect.
        Ogre::MaterialPtr material = materials.getByName(name, Ogre::RGN_DEFAULT);
        if (!material)
            material = materials.create(name, Ogre::RGN_DEFAULT);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        // Depth writes are off so a see-through effect does not hide what is drawn after it.
        // Culling is off so the back of a board and the inside of a cylinder show too.
        pass->setDepthWriteEnabled(false);
        pass->setCullingMode(Ogre::CULL_NONE);
        // Texture units are cleared before the optional new one is added, so an empty or
        // unloadable texture leaves the pass with none rather than the old one.
        pass->removeAllTextureUnitStates();
        if (!texture.empty() && EnsureOgreTexture(texture))
            pass->createTextureUnitState(texture)->setTextureAddressingMode(Ogre::TAM_CLAMP);
        material->load();
        return true;
    });
}
} // namespace

// The constructor reads texture, pair, sub-image and time settings before registering the
// animation and copying the places into the shown ones. Redraw is left to the shape classes'
// constructors.
GraphicsEffect::GraphicsEffect(GraphicsScene& scene, uint32_t id, ENUM_OBJECT_TYPE type, uint32_t mask, uint32_t owner,
                               uint32_t resourceId, const std::string& name, const Json::Value& settings)
    : GraphicsObject(scene, id, type, mask, owner, resourceId), m_Name(name),
      m_MaterialName(GraphicsScene::MakeName(id, "effect"))
{
    json::Read(settings, "texture", m_Texture);
    ReadPair(*this, settings, "offset", m_Offset);
    ReadPair(*this, settings, "extent", m_Extent);
    if (const Json::Value* images = GuardedJson::FindExisting(settings, "subImage")) {
        // The defaults are pixel sizes 0, one column, one row and one image; a missing key keeps
        // its default. A specification refused by SetSubImageSpecification is logged and not
        // applied.
        uint32_t spec[5] = {0, 0, 1, 1, 1};
        const char* keys[5] = {"pixelWidth", "pixelHeight", "columns", "rows", "count"};
        for (int i = 0; i < 5; ++i)
            json::Read(*images, keys[i], spec[i]);
        SetSubImageSpecification(spec[0], spec[1], spec[2], spec[3], spec[4]);
    }
    // The time starts as m_Time, so a missing or refused "time" keeps it. The animation is then
    // registered with whatever time results.
    float time = m_Time;
    if (json::Read(settings, "time", time))
        SetEffectTime(time);
    m_Animation.AddAnimation(m_Name, m_Time);
    // The shown places start equal to the set ones; later SetTextureOffset or SetTextureExtent
    // calls change only the set places until ApplyChange.
    std::copy(m_Offset, m_Offset + 2, m_ShownOffset);
    std::copy(m_Extent, m_Extent + 2, m_ShownExtent);
    BuildMaterial(m_MaterialName, m_Texture);
}

GraphicsEffect::~GraphicsEffect()
{
    // The check skips removal when OGRE's material manager no longer exists.
    if (Ogre::MaterialManager* materials = Ogre::MaterialManager::getSingletonPtr())
        materials->remove(m_MaterialName, Ogre::RGN_DEFAULT);
}

// The name is stored and the material rebuilt even when the texture cannot be found. The result is
// true for an empty name, a texture OGRE already knows, or one EnsureOgreTexture provides.
bool GraphicsEffect::SetTexture(const std::string& texture)
{
    m_Texture = texture;
    BuildMaterial(m_MaterialName, m_Texture);
    return texture.empty() || Ogre::TextureManager::getSingleton().resourceExists(texture, Ogre::RGN_DEFAULT) ||
           EnsureOgreTexture(texture);
}

std::string GraphicsEffect::GetTexture(uint32_t* width, uint32_t* height) const
{
    uint32_t w = 0, h = 0;
    GetTextureSize(w, h);
    if (width != nullptr)
        *width = w;
    if (height != nullptr)
        *height = h;
    return m_Texture;
}

// This returns false and leaves width and height untouched when there is no name, OGRE does not
// know the name, or loading fails; GetTexture then reports 0 for both.
bool GraphicsEffect::GetTextureSize(uint32_t& width, uint32_t& height) const
{
    Ogre::TexturePtr texture =
        m_Texture.empty() ? Ogre::TexturePtr() : Ogre::TextureManager::getSingleton().getByName(m_Texture);
    if (!texture)
        return false;
    if (!texture->isLoaded())
        GuardOgre("Loading a texture", false, [&texture] {
            texture->load();
            return true;
        });
    // A texture that does not load (its file refused, or no picture) has no size:
    // OGRE's placeholder numbers are none of its own.
    if (!texture->isLoaded())
        return false;
    width = static_cast<uint32_t>(texture->getWidth());
    height = static_cast<uint32_t>(texture->getHeight());
    return true;
}

void GraphicsEffect::SetTextureOffset(float u, float v)
{
    if (!AcceptTexturePlace(*this, "texture offset", u, v))
        return;
    m_Offset[0] = u;
    m_Offset[1] = v;
}

void GraphicsEffect::GetTextureOffset(float& u, float& v) const
{
    u = m_Offset[0];
    v = m_Offset[1];
}

void GraphicsEffect::SetTextureExtent(float u, float v)
{
    if (!AcceptTexturePlace(*this, "texture extent", u, v))
        return;
    m_Extent[0] = u;
    m_Extent[1] = v;
}

void GraphicsEffect::GetTextureExtent(float& u, float& v) const
{
    u = m_Extent[0];
    v = m_Extent[1];
}

// The pixel counts are turned in place into shares of the texture's size; 64 on a 256-wide texture
// becomes 0.25. On false, x and y are unchanged.
bool GraphicsEffect::PixelsToTextureCoordinates(float& x, float& y) const
{
    uint32_t width = 0, height = 0;
    GetTextureSize(width, height);
    if (width == 0 || height == 0) {
        VELTANE_LOG_DEBUG(GRAPHICS_LOGGER, "Effect %u: its texture has no size to count pixels in", GetId());
        return false;
    }
    x /= float(width);
    y /= float(height);
    return true;
}

// True means only that the conversion worked; SetTextureOffset's bounds check may still refuse the
// converted place.
bool GraphicsEffect::SetTextureOffsetInPixels(float x, float y)
{
    if (!PixelsToTextureCoordinates(x, y))
        return false;
    SetTextureOffset(x, y);
    return true;
}

bool GraphicsEffect::SetTextureExtentInPixels(float width, float height)
{
    if (!PixelsToTextureCoordinates(width, height))
        return false;
    SetTextureExtent(width, height);
    return true;
}

// A refusal leaves all five values as they were. The pixel sizes are stored and saved unchecked.
bool GraphicsEffect::SetSubImageSpecification(uint32_t pixelWidth, uint32_t pixelHeight, uint32_t columns,
                                              uint32_t rows, uint32_t count)
{
    const std::string refusal = SubImageRefusal(columns, rows, count);
    if (!refusal.empty()) {
        SayEffectRefusal(GetResourceId(), m_Name, "sub-images",
                         std::to_string(count) + " sub-images in " + std::to_string(columns) + " x " +
                             std::to_string(rows) + " are refused: " + refusal);
        return false;
    }
    m_PixelWidth = pixelWidth;
    m_PixelHeight = pixelHeight;
    m_Columns = columns;
    m_Rows = rows;
    m_Count = count;
    // The count is at least 1 once accepted, so count - 1 cannot wrap. For example, a shown image
    // 7 with a new count of 4 becomes 3.
    m_ShownImage = std::min(m_ShownImage, count - 1);
    return true;
}

void GraphicsEffect::GetSubImageSpecification(uint32_t& pixelWidth, uint32_t& pixelHeight, uint32_t& columns,
                                              uint32_t& rows, uint32_t& count) const
{
    pixelWidth = m_PixelWidth;
    pixelHeight = m_PixelHeight;
    columns = m_Columns;
    rows = m_Rows;
    count = m_Count;
}

// A refused time keeps the old one; an accepted time registers the animation again with its new
// length.
bool GraphicsEffect::SetEffectTime(float seconds)
{
    if (!AcceptEffectValue(GetResourceId(), m_Name, "time", VALUE_KIND::EFFECT_TIME, seconds))
        return false;
    m_Time = seconds;
    m_Animation.AddAnimation(m_Name, m_Time);
    return true;
}

// Offset and extent changes take effect only here, when they are copied to the shown places and
// drawn.
void GraphicsEffect::ApplyChange()
{
    std::copy(m_Offset, m_Offset + 2, m_ShownOffset);
    std::copy(m_Extent, m_Extent + 2, m_ShownExtent);
    Redraw();
}

void GraphicsEffect::PlayEffect(bool loop)
{
    m_Animation.PlayAnimation(m_Name, loop);
    // Playing restarts at the first sub-image and redraws at once; Update then advances it.
    m_ShownImage = 0;
    Redraw();
}

// The loop mode is set only when the animation state exists. m_LetGoAtEnd is what lets IsSpent
// report true once playing stops.
void GraphicsEffect::PlayOnceThenLetGo()
{
    // A game's animations loop unless their mode says otherwise.
    if (GraphicsAnimationState* state = m_Animation.GetAnimationState(m_Name))
        state->SetLoopMode(GraphicsTimeline::LOOP_MODE_ONCE);
    m_LetGoAtEnd = true;
    PlayEffect(false);
}

// This is always false for an effect started with PlayEffect alone.
bool GraphicsEffect::IsSpent() const
{
    return m_LetGoAtEnd && !m_Animation.IsPlaying(m_Name);
}

uint32_t GraphicsEffect::GetShownSubImage() const
{
    return m_ShownImage;
}

void GraphicsEffect::Redraw()
{
    // Sub-images are counted row by row from the region's top-left corner. With 4 columns and 2
    // rows over a 1 x 1 extent at offset 0, image 6 is column 2, row 1: a 0.25 x 0.5 cell from u
    // 0.5 to 0.75 and v 0.5 to 1.
    const uint32_t column = m_ShownImage % m_Columns, row = m_ShownImage / m_Columns;
    const float width = m_ShownExtent[0] / float(m_Columns), height = m_ShownExtent[1] / float(m_Rows);
    const float u0 = m_ShownOffset[0] + width * float(column), v0 = m_ShownOffset[1] + height * float(row);
    ShowRegion(u0, v0, u0 + width, v0 + height);
}

// Update advances the animation, then picks the sub-image from the elapsed share of the effect's
// time, redrawing only when the image changes.
void GraphicsEffect::Update(float seconds)
{
    m_Animation.Update(seconds);
    if (!m_Animation.IsPlaying(m_Name))
        return;
    const float share = m_Animation.GetTime(m_Name) / m_Time;
    // For example, a time of 2 s with 8 images at 0.9 s gives floor(0.45 * 8) = 3. The min keeps a
    // share of 1 at the very end on the last image.
    const uint32_t image = std::min(m_Count - 1, static_cast<uint32_t>(std::floor(share * float(m_Count))));
    if (image != m_ShownImage) {
        m_ShownImage = image;
        Redraw();
    }
}

// Saving happens only when the resource manager knows the id as an effect resource.
bool GraphicsEffect::SaveResource()
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr || !resources->HaveResource(GetResourceId()) ||
        resources->GetResourceTypeName(resources->GetResourceType(GetResourceId())) != RESOURCE_TYPE_EFFECT) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Effect %u has no resource to be saved in", GetId());
        return false;
    }
    // The new document holds the set places (not the shown ones), the sub-image specification and
    // the time. WriteSize adds the shape's own size keys.
    auto* resource = new JsonResource(RESOURCE_TYPE_EFFECT);
    Json::Value& settings = resource->GetDocument();
    settings["texture"] = m_Texture;
    settings["offset"] = Pair(m_Offset);
    settings["extent"] = Pair(m_Extent);
    Json::Value& images = settings["subImage"];
    images["pixelWidth"] = m_PixelWidth;
    images["pixelHeight"] = m_PixelHeight;
    images["columns"] = m_Columns;
    images["rows"] = m_Rows;
    images["count"] = m_Count;
    settings["time"] = m_Time;
    WriteSize(settings);
    // Whatever SetResourceEntity returns is deleted here once the new entity is in place.
    delete resources->SetResourceEntity(GetResourceId(), resource);
    return resources->DumpResource(GetResourceId(), false, 1);
}

// Values go through the copy's setters, so each is checked again. The shown places are copied
// directly, so the copy shows what this effect shows even with changes not yet applied. Common
// object state is copied last.
void GraphicsEffect::CopySettingsTo(GraphicsEffect& copy) const
{
    copy.SetTexture(m_Texture);
    copy.SetTextureOffset(m_Offset[0], m_Offset[1]);
    copy.SetTextureExtent(m_Extent[0], m_Extent[1]);
    copy.SetSubImageSpecification(m_PixelWidth, m_PixelHeight, m_Columns, m_Rows, m_Count);
    copy.SetEffectTime(m_Time);
    std::copy(m_ShownOffset, m_ShownOffset + 2, copy.m_ShownOffset);
    std::copy(m_ShownExtent, m_ShownExtent + 2, copy.m_ShownExtent);
    copy.Redraw();
    CopyCommonStateTo(copy);
}

#ifdef VELTANE_RUNTIME_BUILD
// This exists only in runtime builds and hands out the effect's own animation controller.
GraphicsAnimationController* GraphicsEffect::FindAnimationController()
{
    return &m_Animation;
}
#endif

} // namespace ns_zarn
