// The one QApplication of a test program: made on first use, ended after the last test.
#include "QtApplication.h"

#include <QApplication>

namespace ns_zarn::test {

namespace {
QApplication* g_Application = nullptr;
} // namespace

QApplication& EnsureQtApplication()
{
    if (g_Application == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "veltane-tests";
        static char* argv[] = {name, nullptr};
        g_Application = new QApplication(argc, argv);
    }
    return *g_Application;
}

void EndQtApplication()
{
    delete g_Application;
    g_Application = nullptr;
}

} // namespace ns_zarn::test
