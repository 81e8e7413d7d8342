// The logger names of the core library, declared once for all of its parts.
#pragma once

#include "VeltaneLogSystem.h"

namespace ns_zarn {

// The logger every part of the core writes to.
inline const char* const CORE_LOGGER = "VeltaneCore";
// The thread work queue's own logger: it traces every request, so its lines go to
// a file of their own.
inline const char* const THREAD_QUEUE_LOGGER = "ThreadQueue";

} // namespace ns_zarn
