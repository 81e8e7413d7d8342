// Test helper: a started graphics root with small frames.
#pragma once

#include "GraphicsRoot.h"
#include "QtApplication.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace ns_zarn::test {

// A started graphics root with small frames. Needs an X display (xvfb-run).
class RenderFixture : public ::testing::Test {
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 240;

protected:
    RenderFixture()
    {
        EnsureQtApplication();
        m_Started = m_Root.Init("test", 1, WIDTH, HEIGHT, false, false);
    }

    void SetUp() override { ASSERT_TRUE(m_Started) << "OGRE did not start: is there an X display?"; }

    // A colour of the frame as 8-bit channels.
    static QColor PixelAt(const QImage& frame, int x, int y) { return QColor(frame.pixel(x, y)); }
    static bool Near(const QColor& colour, int r, int g, int b, int tolerance = 2)
    {
        return std::abs(colour.red() - r) <= tolerance && std::abs(colour.green() - g) <= tolerance &&
               std::abs(colour.blue() - b) <= tolerance;
    }

    GraphicsRoot m_Root;
    bool m_Started = false;
};

} // namespace ns_zarn::test
