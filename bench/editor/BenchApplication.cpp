// The benchmarks' QApplication.
#include "BenchApplication.h"

#include "QtApplication.h"
#include "TestFolder.h"

#include <QCoreApplication>
#include <QLoggingCategory>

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
    test::EnsureQtApplication();
    // The editor writes its diagnostics to Qt's debug stream; they are not measured.
    // Set as rules of the program: Qt read its environment's rules before main ran.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QCoreApplication::setOrganizationName("ZARN");
    QCoreApplication::setApplicationName("VELTANE3D");
}

} // namespace ns_zarn::bench
