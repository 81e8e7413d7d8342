// A wait with the event loop running: windows closed meanwhile are closed once it is over.
#include "waitunderway.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ns_zarn {

namespace {

// How often a held close looks again whether the event loop that began the waits
// runs, while a message or another loop opened after them still runs.
constexpr int LOOK_AGAIN_MS = 100;

// The windows' closes held back, one for the application, installed as its event
// filter while a wait is under way.
class HeldCloses : public QObject {
public:
    explicit HeldCloses(QObject* application) : QObject(application)
    {
        m_Delivery.setSingleShot(true);
        connect(&m_Delivery, &QTimer::timeout, this, [this] { deliver(); });
    }

    void begin()
    {
        if (m_Waits++ > 0)
            return;
        m_LoopLevel = QThread::currentThread()->loopLevel();
        parent()->installEventFilter(this);
    }

    void end()
    {
        if (m_Waits == 0 || --m_Waits > 0)
            return;
        parent()->removeEventFilter(this);
        if (!m_Windows.isEmpty())
            m_Delivery.start(0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return false;
        if (!m_Windows.contains(window))
            m_Windows.append(window);
        event->ignore();
        return true;
    }

private:
    void deliver()
    {
        if (m_Waits > 0)
            return; // the end of that wait delivers them
        if (QThread::currentThread()->loopLevel() > m_LoopLevel) {
            m_Delivery.start(LOOK_AGAIN_MS);
            return;
        }
        for (const QPointer<QWidget>& window : std::exchange(m_Windows, {}))
            if (window != nullptr)
                window->close();
    }

    int m_Waits = 0;
    int m_LoopLevel = 0;
    QList<QPointer<QWidget>> m_Windows;
    QTimer m_Delivery;
};

HeldCloses* heldCloses()
{
    static QPointer<HeldCloses> held;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() != application->thread())
        return nullptr;
    if (held == nullptr)
        held = new HeldCloses(application);
    return held;
}

} // namespace

WaitUnderWay::WaitUnderWay()
{
    if (HeldCloses* held = heldCloses()) {
        held->begin();
        m_Counted = true;
    }
}

WaitUnderWay::~WaitUnderWay()
{
    if (m_Counted)
        if (HeldCloses* held = heldCloses())
            held->end();
}

} // namespace ns_zarn
