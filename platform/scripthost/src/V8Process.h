// Starts V8 once per process.
#pragma once

namespace ns_zarn {

// ICU, the default platform and the engine, on the first call; later calls return
// at once. V8 cannot be started again once disposed, so it stays up to the end of
// the process.
void StartV8Once();

} // namespace ns_zarn
