// Reading values out of a player's script host in tests.
#pragma once

#include "VeltaneJsInterface.h"

#include <string>

#include <v8.h>

namespace ns_zarn::test {

// Runs the statements in the host and answers JSON.stringify of the value they
// return; "<none>" when there is none.
inline std::string RunAsJson(VeltaneJsInterface& host, const std::string& statements)
{
    v8::Isolate* isolate = host.GetIsolate();
    v8::HandleScope scope(isolate);
    v8::Local<v8::Value> value = host.RunScript("JSON.stringify((function(){ " + statements + " })())");
    v8::String::Utf8Value text(isolate, value);
    return *text != nullptr ? std::string(*text) : std::string("<none>");
}

} // namespace ns_zarn::test
