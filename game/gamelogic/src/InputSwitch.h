// Message 2, which the system and the logic handlers both carry out.
#pragma once

#include <string>

namespace ns_zarn {

class VeltaneGameLogic;

// "true" turns mouse and keyboard input of the game input on, "false" off (and
// resets the game input); any other text changes nothing.
void ApplyInputSwitch(VeltaneGameLogic& logic, const std::string& info);

} // namespace ns_zarn
