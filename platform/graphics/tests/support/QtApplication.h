// Test helper: the process's QApplication.
#pragma once

namespace ns_zarn::test {

// Makes the process's QApplication on first use (widgets need one); it lives until
// the process ends.
void EnsureQtApplication();

} // namespace ns_zarn::test
