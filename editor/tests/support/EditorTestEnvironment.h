// The process every editor test runs in: the test program's QApplication
// (QtApplication.h: off screen, ended after the last test) named like the editor,
// with user settings and data in a temporary folder of the process's own.
#pragma once

#include <QString>

namespace ns_zarn::test {

// Made before the first test by a global test environment; the user settings are
// emptied before each test by the fixtures that use them (ClearUserSettings).
void ClearUserSettings();

// Folders of the repository and the build the tests read from.
QString SourceResourceScript();
QString SourceTemplateFolder();
// The built-in wall, floor, terrain and water pictures of the folder "Model".
QString SourceModelPictures();
QString SampleProjectFolder();

} // namespace ns_zarn::test
