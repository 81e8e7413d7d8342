// The benchmarks' QApplication.
#include "BenchApplication.h"

#include "TestFolder.h"

#include <QApplication>

#include <cstdlib>

#include <unistd.h>

namespace ns_zarn::bench {

void EnsureEditorApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    // Scratch folders in memory where the machine has one: the synced saves of the
    // resource script and the documents then measure the editor, not the disk.
    if (access("/dev/shm", W_OK) == 0)
        setenv("TMPDIR", "/dev/shm", 1);
    static test::TestFolder home;
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor writes its diagnostics to Qt's debug stream; they are not measured.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    static int argc = 1;
    static char name[] = "editor_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("ZARN");
    QCoreApplication::setApplicationName("VELTANE3D");
}

} // namespace ns_zarn::bench
