// The switch that offers New Project until a project has been created once.
#pragma once

#include <QCoreApplication>

namespace ns_zarn {

// The INI file "projectcreateconfig/createstate.config" below the working folder,
// key "Project/CreateState": true (also when the file or key is missing) while no
// project has been created. Only a file Qt's settings can use without waiting
// (SettingsFileCheck: a regular file, also through a link, within the bound of a
// settings file, whose lock files are regular files too) is read or written: anything
// else (a pipe, which Qt's settings would wait on for good, a device, a folder) is left
// as it is, with a line in the log, and the switch reads as true.
class ProjectCreationSwitch {
    Q_DECLARE_TR_FUNCTIONS(ProjectCreationSwitch)

public:
    static bool canCreate();
    // Written after a successful New Project, never through a link: neither under the
    // file's name nor where its folder leads out of the working folder (the designer
    // is told, and nothing is written). A failed write is not reported.
    static void recordCreated();
};

} // namespace ns_zarn
