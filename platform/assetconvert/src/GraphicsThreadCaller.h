// Work handed to the thread that uses the graphics library's GL context.
#pragma once

#include <functional>
#include <memory>

class QObject;

namespace ns_zarn {

// Runs work on the thread that made the caller: the thread whose GL context the
// graphics root renders with. From that thread the work runs at once; from another
// the work is queued to it and the caller waits, so that thread must run its Qt
// event loop meanwhile (the editor's GUI thread does).
class GraphicsThreadCaller {
public:
    GraphicsThreadCaller();
    ~GraphicsThreadCaller();
    GraphicsThreadCaller(const GraphicsThreadCaller&) = delete;
    GraphicsThreadCaller& operator=(const GraphicsThreadCaller&) = delete;

    // False when the work could not be handed over: no Qt application, so no event
    // loop would ever take it.
    bool Run(const std::function<void()>& work) const;

private:
    // Lives on the owning thread; queued work is delivered to it.
    std::unique_ptr<QObject> m_Anchor;
};

} // namespace ns_zarn
