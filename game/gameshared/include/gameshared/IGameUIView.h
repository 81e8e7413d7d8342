// The view a host gives the game user interface: where pages are laid out and
// where their painted frames go.
#pragma once

#include "gameshared/VeltaneRect.h"

namespace ns_zarn {

// Called on the host's frame-loop thread only.
class IGameUIView {
public:
    virtual void GetViewRect(VeltaneRect& rect) = 0;
    virtual unsigned int GetWidth() = 0;
    virtual unsigned int GetHeight() = 0;
    // One painted frame: GetWidth() x GetHeight() pixels of 4 bytes, BGRA (or the
    // byte order the host's render was made for) with premultiplied alpha (transparent where the page paints nothing),
    // rows top to bottom without gaps. Valid during the call only.
    virtual bool UpdateCanvas(const void* pixels) = 0;
    // Adopts the rectangle before the page is told of the new size.
    virtual void Resize(const VeltaneRect& rect) = 0;

protected:
    // Views are owned by their host.
    ~IGameUIView() = default;
};

} // namespace ns_zarn
