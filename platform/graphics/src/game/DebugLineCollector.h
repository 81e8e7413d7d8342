// DebugLineCollector: gathers the lines of Bullet's debug drawing.
#pragma once

#include "Vector3.h"

#include <LinearMath/btIDebugDraw.h>

#include <vector>

namespace ns_zarn {

// Gathers the lines Bullet draws for its debug view (wire frames of the shapes);
// the graphics root shows them. Points, texts and warnings are dropped.
class DebugLineCollector : public btIDebugDraw {
public:
    void drawLine(const btVector3& from, const btVector3& to, const btVector3&) override
    {
        m_Lines.emplace_back(from.x(), from.y(), from.z());
        m_Lines.emplace_back(to.x(), to.y(), to.z());
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { m_Mode = mode; }
    int getDebugMode() const override { return m_Mode; }

    std::vector<Vector3> TakeLines()
    {
        std::vector<Vector3> taken;
        taken.swap(m_Lines);
        return taken;
    }

private:
    std::vector<Vector3> m_Lines;
    int m_Mode = DBG_DrawWireframe;
};

} // namespace ns_zarn
