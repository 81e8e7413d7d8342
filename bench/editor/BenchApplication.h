// The Qt application and private user folders the editor benchmarks run in.
#pragma once

namespace ns_zarn::bench {

// Makes the process's QApplication (off screen) with the editor's names and user
// settings in a temporary folder, once; temporary folders are made in memory from
// then on where the machine has it.
void EnsureEditorApplication();

} // namespace ns_zarn::bench
