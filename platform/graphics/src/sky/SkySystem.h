// SkySystem: the outer and the inner sky box and their rotation.
#pragma once

#include "SkyBox.h"

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

// The scene's sky: an outer box and an optional inner (second) box drawn inside it,
// see-through where its pictures are, each turning about the up axis at its own
// speed (radians per second) while rotation is on. The settings are kept from the
// root's construction on; the boxes exist between Start and Stop.
class SkySystem {
public:
    SkySystem();
    ~SkySystem();
    SkySystem(const SkySystem&) = delete;
    SkySystem& operator=(const SkySystem&) = delete;

    void Start(Ogre::SceneManager* scene);
    void Stop();

    // The outer box under a name, from one or six pictures; false (logged) when a
    // picture is not found or the root is not started.
    bool ShowOuter(const std::string& name, const std::vector<std::string>& faces, float distance);
    void HideOuter();
    // The inner box, at nine tenths of the outer one's distance (of the last one
    // shown, 500 before any).
    bool ShowInner(const std::vector<std::string>& faces);
    void HideInner();
    bool IsOuterShown() const;
    bool IsInnerShown() const;
    const std::string& GetOuterName() const { return m_OuterName; }
    std::vector<std::string> GetOuterFaces() const;
    std::vector<std::string> GetInnerFaces() const;
    float GetOuterDistance() const { return m_Distance; }

    void SetRotation(bool on, float outerSpeed, float innerSpeed);
    bool IsRotating() const { return m_Rotating; }
    float GetOuterSpeed() const { return m_OuterSpeed; }
    float GetInnerSpeed() const { return m_InnerSpeed; }
    float GetOuterAngle() const;
    // Turns the boxes by the time passed, while rotation is on.
    void Advance(float seconds);

    // The picture the sky shows ahead (the front face, or the wrapped picture);
    // empty without an outer box.
    std::string GetFrontPicture() const;
    // Whether a name is the outer box's name, or its pictures joined by ";".
    bool NamesOuter(const std::string& name) const;
    // Draws the boxes again from their pictures (after a picture changed).
    void Redraw();

    void PrepareWindow(bool preview, const Ogre::Vector3& camera, float farClip);

private:
    std::unique_ptr<SkyBox> m_Outer;
    std::unique_ptr<SkyBox> m_Inner;
    std::string m_OuterName;
    float m_Distance = 500.0f;
    bool m_Rotating = false;
    float m_OuterSpeed = 0.0f;
    float m_InnerSpeed = 0.0f;
    float m_OuterAngle = 0.0f;
    float m_InnerAngle = 0.0f;
};

} // namespace ns_zarn
