// The Qt GUI application of a test program, made on first use.
#include "QtGuiTestEnvironment.h"

#include <QGuiApplication>

namespace ns_zarn::test {

QGuiApplication& GuiApplication()
{
    static int argc = 1;
    static char name[] = "veltane-tests";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends, on purpose: destroyed among the static
    // objects it would outlive parts of Qt, and Qt's offscreen platform does not
    // free its screen when the application goes.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    return *application;
}

} // namespace ns_zarn::test
