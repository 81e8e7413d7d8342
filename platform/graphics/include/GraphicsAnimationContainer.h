// GraphicsAnimationContainer and GraphicsAnimationCtrl: an object's animations taken by name to play (runtime build).
#pragma once

#include <map>
#include <memory>
#include <string>

namespace ns_zarn {

class GraphicsAnimationController;

// One named animation of an object, to play and stop.
class GraphicsAnimationCtrl {
public:
    GraphicsAnimationCtrl(GraphicsAnimationController& animations, const std::string& name);

    const std::string& GetName() const { return m_Name; }
    // Plays the animation from its start, looping or once; false when the object
    // no longer has it.
    bool Play(bool loop);
    bool Stop();
    bool IsPlaying() const;

private:
    GraphicsAnimationController& m_Animations;
    std::string m_Name;
};

// The animations of an object (GraphicsObject::GetAnimationContainer), handed out
// as one control per name. The object owns the container, the container its
// controls.
class GraphicsAnimationContainer {
public:
    explicit GraphicsAnimationContainer(GraphicsAnimationController& animations);
    ~GraphicsAnimationContainer();
    GraphicsAnimationContainer(const GraphicsAnimationContainer&) = delete;
    GraphicsAnimationContainer& operator=(const GraphicsAnimationContainer&) = delete;

    // The control of the named animation, the same one for every ask; null (logged)
    // when the object has no animation of that name.
    GraphicsAnimationCtrl* CreateAnimCtrl(const std::string& name);

private:
    GraphicsAnimationController& m_Animations;
    std::map<std::string, std::unique_ptr<GraphicsAnimationCtrl>> m_Controls;
};

} // namespace ns_zarn
