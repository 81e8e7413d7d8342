// The one QApplication of a test program, made on first use and kept to the end of the process.
#include "QtApplication.h"

#include <QApplication>

namespace ns_zarn::test {

QApplication& EnsureQtApplication()
{
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "veltane-tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *application;
}

} // namespace ns_zarn::test
