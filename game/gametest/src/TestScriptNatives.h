// The context the test player's natives read (TestScriptHost.h).
#pragma once

namespace ns_zarn::testplayer {

struct TestScriptContext;

// The natives read this context from now on; null leaves them without one.
void UseScriptContext(TestScriptContext* context);

} // namespace ns_zarn::testplayer
