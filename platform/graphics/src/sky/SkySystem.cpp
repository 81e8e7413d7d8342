// The outer and inner sky boxes, their rotation and what the rest of the scene asks of them.
#include "SkySystem.h"

#include "Angles.h"
#include "GraphicsLog.h"

#include <OGRE/OgreRenderQueue.h>

#include <cmath>

namespace ns_zarn {

namespace {
// The inner box stands at nine tenths of the outer box's distance, so it lies inside it. With the
// default distance of 500, the inner box is at 450.
const float INNER_SHARE = 0.9f;
// The index of the front picture in the six-face order right, left, top, bottom, front, back.
const size_t FRONT_FACE = 4;
} // namespace

SkySystem::SkySystem() = default;

SkySystem::~SkySystem() = default;

void SkySystem::Start(Ogre::SceneManager* scene)
{
    // The inner box is see-through and gets the next render queue, so it is drawn over the outer
    // one. Angles reached before Start are applied at once, so the boxes begin where rotation had
    // got to.
    m_Outer.reset(new SkyBox(scene, "zarn/sky/outer", Ogre::RENDER_QUEUE_SKIES_EARLY, false));
    m_Inner.reset(new SkyBox(scene, "zarn/sky/inner", Ogre::RENDER_QUEUE_SKIES_EARLY + 1, true));
    m_Outer->SetAngle(m_OuterAngle);
    m_Inner->SetAngle(m_InnerAngle);
}

void SkySystem::Stop()
{
    // Only the boxes and the outer name go here. The distance, speeds and angles stay for the next
    // Start.
    m_Inner.reset();
    m_Outer.reset();
    m_OuterName.clear();
}

bool SkySystem::ShowOuter(const std::string& name, const std::vector<std::string>& faces, float distance)
{
    if (!m_Outer) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No sky box %s before the graphics root is started", name.c_str());
        return false;
    }
    // The name and distance change only after the box has taken the pictures, so a failed call
    // leaves the previous sky and its name in place.
    if (!m_Outer->Show(faces, distance))
        return false;
    m_OuterName = name;
    m_Distance = distance;
    // A shown inner box is rebuilt at 0.9 of the new outer distance, so it stays inside the outer
    // box.
    if (m_Inner->IsShown())
        m_Inner->Show(m_Inner->GetFaces(), m_Distance * INNER_SHARE);
    return true;
}

void SkySystem::HideOuter()
{
    if (m_Outer)
        m_Outer->Hide();
    // The name is cleared even before Start, when there is no box to hide.
    m_OuterName.clear();
}

bool SkySystem::ShowInner(const std::vector<std::string>& faces)
{
    if (!m_Inner) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No inner sky box before the graphics root is started");
        return false;
    }
    // This uses the distance of the last outer box shown, even if that box has since been hidden.
    return m_Inner->Show(faces, m_Distance * INNER_SHARE);
}

void SkySystem::HideInner()
{
    if (m_Inner)
        m_Inner->Hide();
}

bool SkySystem::IsOuterShown() const
{
    return m_Outer && m_Outer->IsShown();
}

bool SkySystem::IsInnerShown() const
{
    return m_Inner && m_Inner->IsShown();
}

std::vector<std::string> SkySystem::GetOuterFaces() const
{
    return m_Outer ? m_Outer->GetFaces() : std::vector<std::string>();
}

std::vector<std::string> SkySystem::GetInnerFaces() const
{
    return m_Inner ? m_Inner->GetFaces() : std::vector<std::string>();
}

void SkySystem::SetRotation(bool on, float outerSpeed, float innerSpeed)
{
    m_Rotating = on;
    m_OuterSpeed = outerSpeed;
    m_InnerSpeed = innerSpeed;
}

float SkySystem::GetOuterAngle() const
{
    return m_OuterAngle;
}

void SkySystem::Advance(float seconds)
{
    if (!m_Rotating || seconds <= 0.0f)
        return;
    // fmod keeps each angle under a full turn. Its sign follows the sum, so a negative speed gives
    // angles between -2π and 0.
    m_OuterAngle = std::fmod(m_OuterAngle + m_OuterSpeed * seconds, TWO_PI);
    m_InnerAngle = std::fmod(m_InnerAngle + m_InnerSpeed * seconds, TWO_PI);
    // The angles advance even before Start. Both boxes are created and dropped together, so
    // checking the outer one covers the inner one too.
    if (m_Outer) {
        m_Outer->SetAngle(m_OuterAngle);
        m_Inner->SetAngle(m_InnerAngle);
    }
}

std::string SkySystem::GetFrontPicture() const
{
    if (!IsOuterShown())
        return std::string();
    const std::vector<std::string>& faces = m_Outer->GetFaces();
    // Six pictures give the front face. A single wrapped picture is returned as it is.
    return faces.size() > FRONT_FACE ? faces[FRONT_FACE] : faces.front();
}

bool SkySystem::NamesOuter(const std::string& name) const
{
    if (!IsOuterShown() || name.empty())
        return false;
    std::string joined;
    // For example, faces {"a", "b"} join to "a;b". An empty name never matches, even when the
    // stored name is empty.
    for (const std::string& face : m_Outer->GetFaces())
        joined += (joined.empty() ? "" : ";") + face;
    return name == m_OuterName || name == joined;
}

void SkySystem::Redraw()
{
    // Showing the same pictures at the same distance rebuilds each box from its pictures as they
    // are now.
    if (IsOuterShown())
        m_Outer->Show(m_Outer->GetFaces(), m_Outer->GetDistance());
    if (IsInnerShown())
        m_Inner->Show(m_Inner->GetFaces(), m_Inner->GetDistance());
}

void SkySystem::PrepareWindow(bool preview, const Ogre::Vector3& camera, float farClip)
{
    // There is nothing to prepare before Start.
    if (!m_Outer)
        return;
    m_Outer->PrepareWindow(preview, camera, farClip);
    m_Inner->PrepareWindow(preview, camera, farClip);
}

} // namespace ns_zarn
