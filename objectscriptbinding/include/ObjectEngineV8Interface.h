// The object engine's 22 script functions, registered on a script host.
#pragma once

#include "IObjectEngineJsInterface.h"
#include "VeltaneJsInterface.h"

namespace ns_zarn {

class NumberArguments;

// Scripts create, read, change, size and destroy game-design objects through the
// functions "__addDefaultProperty" to "__setSetting". A function whose check fails
// logs one line on "ObjectEngineJsInterface" and returns undefined with nothing
// changed; ids and settings come back as signed 32-bit integers (-1 for the null
// object id and for an object without a setting). Ids and settings are read as
// integers from -2147483648 (the same 32 bits) to 4294967295, indices, classes and
// the type of "__setAtomicTypeNull" from 0, each given as a number or another plain value; anything else (NaN, a
// fraction, a number beyond 32 bits, a missing argument, an object) is refused with
// the function and the argument named, as is a class the engine does not define and
// a property value not of its property's shape, a number among them outside the
// range of its property's type or not finite. The lines the binding logs are bounded,
// counted anew at each registration (see src/ObjectScriptBindingLog.h).
class ObjectEngineV8Interface : public IObjectEngineJsInterface {
public:
    // The host is borrowed; it must outlive the binding's registration call.
    explicit ObjectEngineV8Interface(VeltaneJsInterface* host);
    ObjectEngineV8Interface(const ObjectEngineV8Interface&) = default;
    ObjectEngineV8Interface& operator=(const ObjectEngineV8Interface&) = default;
    ~ObjectEngineV8Interface() override;

    // Registers every function by name, in alphabetical order, before the host makes
    // its context. Each registered function checks the numbers it takes before it
    // runs. Reading an argument may run script code (a getter of an element or of a
    // member); a function called from there is refused (logged, undefined), so no
    // function can destroy an object another one is working on.
    void RegisterObjectEngineInterface() override;

    // A registered function: the call, and the numbers of its leading arguments,
    // read in their ranges before it runs.
    using Native = Value (*)(const JsArguments& args, const NumberArguments& numbers);

    static Value AddDefaultProperty(const JsArguments& args, const NumberArguments& numbers);
    static Value CreateDefaultObject(const JsArguments& args, const NumberArguments& numbers);
    static Value CreateObject(const JsArguments& args, const NumberArguments& numbers);
    static Value DeleteProperty(const JsArguments& args, const NumberArguments& numbers);
    static Value DestroyObject(const JsArguments& args, const NumberArguments& numbers);
    static Value Erase(const JsArguments& args, const NumberArguments& numbers);
    static Value GetArrayProperty(const JsArguments& args, const NumberArguments& numbers);
    static Value GetArrayPropertyString(const JsArguments& args, const NumberArguments& numbers);
    static Value GetClass(const JsArguments& args, const NumberArguments& numbers);
    // Writes the object's image for the script function "__getObject" is, which
    // MakeGetObject makes from it in each context.
    static Value GetObjectImage(const JsArguments& args, const NumberArguments& numbers);
    static v8::MaybeLocal<v8::Function> MakeGetObject(v8::Local<v8::Context> context,
                                                      v8::Local<v8::Function> getObjectImage);
    static Value GetProperty(const JsArguments& args, const NumberArguments& numbers);
    static Value GetPropertyString(const JsArguments& args, const NumberArguments& numbers);
    static Value GetSetting(const JsArguments& args, const NumberArguments& numbers);
    static Value GetPropertySize(const JsArguments& args, const NumberArguments& numbers);
    static Value HaveObject(const JsArguments& args, const NumberArguments& numbers);
    static Value Insert(const JsArguments& args, const NumberArguments& numbers);
    static Value PopBack(const JsArguments& args, const NumberArguments& numbers);
    static Value PushBack(const JsArguments& args, const NumberArguments& numbers);
    static Value SetArrayProperty(const JsArguments& args, const NumberArguments& numbers);
    static Value SetAtomicTypeNull(const JsArguments& args, const NumberArguments& numbers);
    static Value SetProperty(const JsArguments& args, const NumberArguments& numbers);
    static Value SetSetting(const JsArguments& args, const NumberArguments& numbers);
    // Not registered: the ascending indices of the elements of an id or integer array
    // equal to a value (object id, property id, value); an empty Array for other types.
    static Value FindValue(const JsArguments& args);

private:
    // A property's value by the type of the object's value.
    static Value ObjectGetProperty(const IObject& object, ENUM_OBJECT_PROPERTY property);

    VeltaneJsInterface* m_Host;
};

} // namespace ns_zarn
