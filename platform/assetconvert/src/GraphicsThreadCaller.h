// Work handed to the thread that uses the graphics library's GL context.
#pragma once

#include <functional>
#include <memory>

class QObject;

namespace ns_zarn {

// Runs work on the thread that made the caller: the thread whose GL context the
// graphics root renders with. From that thread the work runs at once; from another
// it is queued to that thread's Qt event loop and the caller goes on without
// waiting, so no thread ever blocks on the other. Queued work runs before anything
// the calling thread posts to that thread afterwards (Qt delivers a thread's posted
// events in order), and is dropped if the caller is destroyed first.
class GraphicsThreadCaller {
public:
    GraphicsThreadCaller();
    ~GraphicsThreadCaller();
    GraphicsThreadCaller(const GraphicsThreadCaller&) = delete;
    GraphicsThreadCaller& operator=(const GraphicsThreadCaller&) = delete;

    // False when the work cannot be handed over: there is no Qt application, so no
    // event loop would ever take it.
    bool Run(std::function<void()> work) const;

private:
    // Lives on the owning thread; queued work is delivered to it.
    std::unique_ptr<QObject> m_Anchor;
};

} // namespace ns_zarn
