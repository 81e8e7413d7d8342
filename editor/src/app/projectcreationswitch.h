// The switch that offers New Project until a project has been created once.
#pragma once

namespace ns_zarn {

// The INI file "projectcreateconfig/createstate.config" below the working folder,
// key "Project/CreateState": true (also when the file or key is missing) while no
// project has been created. Only a regular file (also through a link) is read or
// written: anything else under the name (a pipe, which Qt's settings would wait on
// for good, a device, a folder) is left as it is, with a line in the log, and the
// switch reads as true.
class ProjectCreationSwitch {
public:
    static bool canCreate();
    // Written after a successful New Project, never through a link; a failed write
    // is not reported.
    static void recordCreated();
};

} // namespace ns_zarn
