// Handing work to the graphics thread through Qt's queued calls.
#include "GraphicsThreadCaller.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace ns_zarn {

GraphicsThreadCaller::GraphicsThreadCaller() : m_Anchor(std::make_unique<QObject>()) {}

GraphicsThreadCaller::~GraphicsThreadCaller() = default;

bool GraphicsThreadCaller::Run(std::function<void()> work) const
{
    // On the anchor's thread the work runs now, before Run returns.
    if (QThread::currentThread() == m_Anchor->thread()) {
        work();
        return true;
    }
    if (QCoreApplication::instance() == nullptr)
        return false;
    // Qt posts the functor to the anchor's thread; false when it cannot be queued.
    return QMetaObject::invokeMethod(m_Anchor.get(), std::move(work), Qt::QueuedConnection);
}

} // namespace ns_zarn
