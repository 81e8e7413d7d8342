// The Qt GUI application that the tests of window input need.
#pragma once

class QGuiApplication;

namespace ns_zarn::test {

// Made by the first call; call it before making any window.
QGuiApplication& GuiApplication();

} // namespace ns_zarn::test
