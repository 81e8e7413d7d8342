// Test helper: a started root with the sample resources and two windows.
#pragma once

#include "RenderFixture.h"
#include "SampleResourceRoot.h"

#include <memory>

namespace ns_zarn::test {

// A started root with the sample resources, a world-editor window and a preview
// window, both WIDTH x HEIGHT; the world editor's camera looks at the origin.
class SceneFixture : public RenderFixture {
protected:
    SceneFixture()
    {
        if (!m_Started)
            return;
        m_Resources.reset(new SampleResourceRoot());
        m_Editor = m_Root.CreateRenderWindow("101", VISIABLE_MASK_WORLD_EDITOR, false, false);
        m_Preview = m_Root.CreateRenderWindow("102", VISIABLE_MASK_ALL, true, true);
        m_Root.InitialiseResource();
        m_Root.SetWindowBackground(Color::BLACK, m_Editor);
        m_Root.SetWindowBackground(Color::BLACK, m_Preview);
    }
    ~SceneFixture() override
    {
        // Objects hold OGRE meshes made from the resources: the root goes first.
        m_Root.ShutDown();
    }

    QImage Frame(uint32_t window)
    {
        EXPECT_TRUE(m_Root.RenderOneFrame(window));
        return m_Root.GetFrameImage(window);
    }
    static bool IsBlack(const QColor& colour) { return Near(colour, 0, 0, 0, 3); }

    std::unique_ptr<SampleResourceRoot> m_Resources;
    uint32_t m_Editor = GRAPHICS_NONE_ID;
    uint32_t m_Preview = GRAPHICS_NONE_ID;
};

} // namespace ns_zarn::test
