// Test helper: the one Qt application of a test program.
#pragma once

class QApplication;

namespace ns_zarn::test {

// The test program's QApplication, made by the first call, off screen unless
// QT_QPA_PLATFORM says otherwise; widgets, windows and Qt WebKit pages all run under
// it. Call it before making any of them (a fixture's SetUp or SetUpTestSuite, or a
// global test environment). It lives until EndQtApplication or the end of the
// process: it is never destroyed among the static objects, where it would outlive
// parts of Qt it still uses, and never made twice, as Qt's offscreen platform does not
// free its screen when the application goes. A program whose tests need no
// application, or must run without one, never calls it.
QApplication& EnsureQtApplication();

// Destroys the application, as a program's main ends its own before returning: its
// destruction runs Qt's post routines, which stop the threads Qt started for it (the
// network bearer thread that Qt WebKit's network access starts, the global thread
// pool), so none of them still runs while the process's static objects are destroyed.
// For a global test environment's TearDown, after the last test; no Qt object may be
// used after it. Does nothing when no application was made.
void EndQtApplication();

} // namespace ns_zarn::test
