// A view for tests that keeps a copy of the last painted frame and records the
// calls the user interface makes on it.
#pragma once

#include "gameshared/IGameUIView.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn::test {

class CapturingView final : public IGameUIView {
public:
    void GetViewRect(VeltaneRect& out) override
    {
        calls.push_back("GetViewRect");
        out = rect;
    }
    unsigned int GetWidth() override { return static_cast<unsigned int>(rect.width); }
    unsigned int GetHeight() override { return static_cast<unsigned int>(rect.height); }
    // Copies what the contract promises: its own width x height x 4 bytes.
    bool UpdateCanvas(const void* pixels) override
    {
        const auto* bytes = static_cast<const uint8_t*>(pixels);
        frame.assign(bytes, bytes + static_cast<size_t>(GetWidth()) * GetHeight() * 4);
        frameWidth = rect.width;
        ++paints;
        return true;
    }
    void Resize(const VeltaneRect& newRect) override
    {
        calls.push_back("Resize");
        rect = newRect;
    }

    // Blue, green, red and alpha of one pixel of the last frame.
    std::array<uint8_t, 4> Pixel(int x, int y) const
    {
        const size_t at = (static_cast<size_t>(y) * frameWidth + x) * 4;
        return {frame.at(at), frame.at(at + 1), frame.at(at + 2), frame.at(at + 3)};
    }

    VeltaneRect rect{0, 0, 320, 240};
    std::vector<std::string> calls;
    std::vector<uint8_t> frame;
    int frameWidth = 0;
    int paints = 0;
};

} // namespace ns_zarn::test
