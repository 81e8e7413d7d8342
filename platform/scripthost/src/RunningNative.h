// Which native of ours the isolate's thread is in, for the watchdog's words on a
// run held past its stop.
#pragma once

namespace ns_zarn {

// The name of the innermost native the isolate's thread is in; null while a script
// or V8's own code runs (a run a native makes runs no native until it calls one).
// The host marks it around each native's call and each run; any thread may ask, and
// the name lasts as long as the process.
const char* RunningNativeName();

} // namespace ns_zarn
