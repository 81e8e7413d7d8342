// A script host for tests: its own factory, one host, and results read back as text.
#pragma once

#include "VeltaneJsInterface.h"
#include "VeltaneJsInterfaceFactory.h"

#include <functional>
#include <memory>
#include <string>

namespace ns_zarn::test {

// Makes a factory (with the heap bound given) and one host, lets the test register
// its natives, then creates the context and defines the script function "show",
// which writes any value as text: numbers as JavaScript prints them (NaN, -1),
// strings quoted, undefined as undefined, arrays as [a,b] and objects as {key:value}
// in key order.
class ScriptTestHost {
public:
    explicit ScriptTestHost(const std::function<void(VeltaneJsInterface&)>& registerNatives = {},
                            size_t heapBound = VeltaneJsInterfaceFactory::DEFAULT_HEAP_BOUND);
    ~ScriptTestHost();

    VeltaneJsInterface& Host() { return *m_Host; }
    v8::Isolate* Isolate() { return m_Host->GetIsolate(); }

    // Runs the statements; the value of the last one is dropped.
    void Run(const std::string& script);
    // The value of one expression, as "show" writes it.
    std::string Show(const std::string& expression);
    // The value of one expression, in the caller's handle scope.
    v8::Local<v8::Value> Evaluate(const std::string& expression);
    // What "show" writes of a value.
    std::string Show(v8::Local<v8::Value> value);

private:
    std::unique_ptr<VeltaneJsInterfaceFactory> m_Factory;
    VeltaneJsInterface* m_Host = nullptr;
};

} // namespace ns_zarn::test
