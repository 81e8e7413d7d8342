// The QApplication the graphics tests paint views in.
#include "QtApplication.h"

#include <QApplication>

namespace ns_zarn::test {

void EnsureQtApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    // Views paint off screen; OGRE alone needs the X display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "graphics_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

} // namespace ns_zarn::test
