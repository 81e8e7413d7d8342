// Test helper: the one Qt application of a test program.
#pragma once

class QApplication;

namespace ns_zarn::test {

// The test program's QApplication, made by the first call, off screen unless
// QT_QPA_PLATFORM says otherwise; widgets, windows and Qt WebKit pages all run under
// it. Call it before making any of them (a fixture's SetUp or SetUpTestSuite, or a
// global test environment). It lives until the process ends and is never destroyed:
// destroyed among the static objects it would outlive parts of Qt it still uses, and
// Qt's offscreen platform does not free its screen when the application goes. A
// program whose tests need no application, or must run without one, never calls it.
QApplication& EnsureQtApplication();

} // namespace ns_zarn::test
