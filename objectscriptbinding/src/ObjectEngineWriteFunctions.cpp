// The script functions that make, change and destroy objects and their properties.
#include "ObjectEngineV8Interface.h"

#include "ObjectScriptBindingLog.h"
#include "ScriptArguments.h"
#include "ScriptPropertyValue.h"
#include "ScriptedObjects.h"

#include <string>
#include <vector>

namespace ns_zarn {

namespace {

using Adapter = VeltaneJSDataAdapter;
using Value = Adapter::Value;

// A member of an object; undefined when it is missing or its getter throws.
Value Member(v8::Local<v8::Object> object, v8::Local<v8::Context> context, Value key)
{
    Value member;
    if (!object->Get(context, key).ToLocal(&member))
        return v8::Undefined(context->GetIsolate());
    return member;
}

Value Member(v8::Local<v8::Object> object, v8::Local<v8::Context> context, uint32_t index)
{
    return Member(object, context, v8::Integer::NewFromUnsigned(context->GetIsolate(), index));
}

// A property of a new object and the value read for it.
struct DescribedProperty {
    ENUM_OBJECT_PROPERTY property;
    PropertyValue value;
};

// Reads the description's properties (its key 3): each name a property id, each value
// of the shape of the engine's type of it. A property the engine does not define is
// logged and left out. False, with the refusal logged, when a name is no 32-bit
// number or a value not of its property's shape.
bool ReadDescribedProperties(v8::Local<v8::Object> properties, v8::Local<v8::Context> context,
                             std::vector<DescribedProperty>& read)
{
    v8::Local<v8::Array> names;
    if (!properties->GetPropertyNames(context).ToLocal(&names))
        return true;
    for (uint32_t i = 0; i < names->Length(); ++i) {
        const Value name = Member(names, context, i);
        unsigned int property = 0;
        if (!ReadScriptNumber(name, ScriptNumber::PROPERTY_ID, "a name in key 3 of argument 1", property))
            return false;
        if (!EngineDefines(property)) {
            LogPropertyNotInEngine(property);
            continue;
        }
        read.push_back({static_cast<ENUM_OBJECT_PROPERTY>(property), {}});
        if (!ReadPropertyValue(read.back().property, Member(properties, context, name), read.back().value))
            return false;
    }
    return true;
}

// Whether the engine has a class of that id (the default object every class of the
// metadata has); the refusal is logged.
bool EngineHasClass(unsigned int cls, Value given, const char* where)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    if (engine && engine->GetObjectManager()->IsDefaultObject(cls))
        return true;
    LogValueRefused(std::string(where) + " (class id)", given, "a class the engine defines");
    return false;
}

} // namespace

Value ObjectEngineV8Interface::AddDefaultProperty(const JsArguments& args, const NumberArguments& numbers)
{
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    IObject* object = FindObject(numbers[0]);
    if (!object)
        return Undefined(args);
    if (!EngineDefines(property)) {
        LogPropertyNotInEngine(property);
        return Undefined(args);
    }
    return Adapter::ConvertBoolean(object->AddDefaultProperty(property));
}

Value ObjectEngineV8Interface::CreateDefaultObject(const JsArguments& args, const NumberArguments& numbers)
{
    const auto cls = static_cast<ENUM_OBJECT_CLASS>(numbers[0]);
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    if (!engine || !EngineHasClass(cls, args[0], "argument 1"))
        return Undefined(args);
    return Adapter::ConvertUint32(engine->CreateIObject(cls, false, OBJECT_PARTY_GAME).GetId());
}

// Every part of the description is read, and refused, before the object is made:
// a refused call makes nothing.
Value ObjectEngineV8Interface::CreateObject(const JsArguments& args, const NumberArguments&)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    if (!args[0]->IsObject()) {
        LogDescriptionNotObject();
        return Undefined(args);
    }
    if (!engine)
        return Undefined(args);
    v8::Local<v8::Context> context = args.GetIsolate()->GetCurrentContext();
    v8::Local<v8::Object> description = args[0].As<v8::Object>();
    const Value classGiven = Member(description, context, 2);
    unsigned int cls = 0;
    if (!ReadScriptNumber(classGiven, ScriptNumber::CLASS_ID, "key 2 of argument 1", cls) ||
        !EngineHasClass(cls, classGiven, "key 2 of argument 1"))
        return Undefined(args);
    // A description without a setting makes an object of setting 0.
    const Value settingGiven = Member(description, context, 1);
    unsigned int setting = 0;
    if (!settingGiven->IsUndefined() &&
        !ReadScriptNumber(settingGiven, ScriptNumber::SETTING, "key 1 of argument 1", setting))
        return Undefined(args);
    const Value properties = Member(description, context, 3);
    std::vector<DescribedProperty> described;
    if (properties->IsObject() && !ReadDescribedProperties(properties.As<v8::Object>(), context, described))
        return Undefined(args);
    IObject& object = engine->CreateIObject(static_cast<ENUM_OBJECT_CLASS>(cls), true, OBJECT_PARTY_GAME);
    object.SetSetting(setting);
    const unsigned int id = object.GetId();
    // Looked up again for each write: a write tells listeners, which may change objects.
    for (const DescribedProperty& one : described)
        WritePropertyValue(LookUpObject(id), one.property, one.value);
    return Adapter::ConvertUint32(id);
}

Value ObjectEngineV8Interface::DeleteProperty(const JsArguments& args, const NumberArguments& numbers)
{
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    if (IObject* object = FindObjectWithProperty(numbers[0], property))
        object->DeleteProperty(property);
    return Undefined(args);
}

Value ObjectEngineV8Interface::DestroyObject(const JsArguments& args, const NumberArguments& numbers)
{
    const unsigned int id = numbers[0];
    if (FindObject(id))
        VeltaneObjectEngine::GetSingleton().DestoryIObject(id);
    return Undefined(args);
}

Value ObjectEngineV8Interface::Erase(const JsArguments& args, const NumberArguments& numbers)
{
    const unsigned int id = numbers[0];
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    const unsigned int index = numbers[2];
    IObject* object = FindObjectWithProperty(id, property);
    if (!object)
        return Undefined(args);
    if (index >= (*object)[property].Size())
        LogIndexOutOfRange(index, property);
    else
        object->Erase(property, index);
    return Undefined(args);
}

Value ObjectEngineV8Interface::Insert(const JsArguments& args, const NumberArguments& numbers)
{
    InsertProperty(numbers[0], numbers.Property(1), numbers[2], args[3]);
    return Undefined(args);
}

Value ObjectEngineV8Interface::PopBack(const JsArguments& args, const NumberArguments& numbers)
{
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    IObject* object = FindObjectWithProperty(numbers[0], property);
    if (object && (*object)[property].Size() > 0)
        object->PopBack(property);
    return Undefined(args);
}

Value ObjectEngineV8Interface::PushBack(const JsArguments& args, const NumberArguments& numbers)
{
    PushBackProperty(numbers[0], numbers.Property(1), args[2]);
    return Undefined(args);
}

Value ObjectEngineV8Interface::SetArrayProperty(const JsArguments& args, const NumberArguments& numbers)
{
    const unsigned int id = numbers[0];
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    const unsigned int index = numbers[2];
    IObject* object = FindObjectForWriting(id, property);
    if (!object)
        return Undefined(args);
    // Padding stops at a fixed bound: a script's -1 (4294967295) must not ask for
    // billions of elements.
    if (!CanPadTo((*object)[property].Size(), index)) {
        LogIndexOutOfRange(index, property);
        return Undefined(args);
    }
    ObjectSetArrayProperty(object, property, index, args[3], EngineTypeOf(property));
    return Undefined(args);
}

Value ObjectEngineV8Interface::SetAtomicTypeNull(const JsArguments& args, const NumberArguments& numbers)
{
    SetTypeNull(numbers[0], args[1]);
    return Undefined(args);
}

Value ObjectEngineV8Interface::SetProperty(const JsArguments& args, const NumberArguments& numbers)
{
    const unsigned int id = numbers[0];
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    IObject* object = FindObject(id);
    if (!object)
        return Undefined(args);
    if (!EngineDefines(property)) {
        LogObjectPropertyNotInEngine(property, id);
        return Undefined(args);
    }
    ObjectSetProperty(object, property, args[2]);
    return Undefined(args);
}

Value ObjectEngineV8Interface::SetSetting(const JsArguments& args, const NumberArguments& numbers)
{
    const unsigned int setting = numbers[1];
    if (IObject* object = FindObject(numbers[0]))
        object->SetSetting(setting);
    return Undefined(args);
}

} // namespace ns_zarn
