// The script functions that read objects: classes, settings, properties, elements,
// sizes, whole objects, and the search for a value in an id array.
#include "ObjectEngineV8Interface.h"

#include "ImageShapes.h"
#include "ObjectImage.h"
#include "ObjectScriptBindingLog.h"
#include "ScriptArguments.h"
#include "ScriptHelpers.h"
#include "ScriptedObjects.h"
#include "PropertyValueConversion.h"

#include <cstring>
#include <cstdint>
#include <type_traits>

namespace ns_zarn {

namespace {

using Adapter = VeltaneJSDataAdapter;
using Value = Adapter::Value;

// The values an object's image begins with: id, setting, class, largest property id.
constexpr size_t OBJECT_HEAD_SIZE = 4;

// One element of an array property by the array's type.
Value ElementOf(const VeltaneObjectProperty& array, unsigned int index, const JsArguments& args)
{
    return ConvertArrayElement<Adapter>(array.GetPropertyType(), array[index], [&] { return Undefined(args); });
}

// The array property element (object id, property id, index) of a call names, after
// the checks of the element readers; null when one fails.
const VeltaneObjectProperty* CheckedArray(const NumberArguments& numbers)
{
    const unsigned int id = numbers[0];
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    const unsigned int index = numbers[2];
    const IObject* object = FindObjectWithProperty(id, property);
    if (!object)
        return nullptr;
    const VeltaneObjectProperty& array = (*object)[property];
    if (index >= array.Size()) {
        LogIndexOutOfRange(index, property);
        return nullptr;
    }
    return &array;
}

// The indices of the elements whose 32 bits equal the wanted value.
Value IndicesOf(const VeltaneObjectProperty& array, unsigned int wanted)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    std::vector<Value> indices;
    for (unsigned int i = 0; i < array.Size(); ++i)
        if (array[i].AsUint32() == wanted)
            indices.push_back(Adapter::ConvertUint32(i));
    return v8::Array::New(isolate, indices.data(), indices.size());
}

} // namespace

Value ObjectEngineV8Interface::ObjectGetProperty(const IObject& object, ENUM_OBJECT_PROPERTY property)
{
    return ConvertPropertyValue<Adapter>(object[property],
                                         [] { return Value(v8::Undefined(v8::Isolate::GetCurrent())); });
}

Value ObjectEngineV8Interface::GetArrayProperty(const JsArguments& args, const NumberArguments& numbers)
{
    const VeltaneObjectProperty* array = CheckedArray(numbers);
    return array ? ElementOf(*array, numbers[2], args) : Undefined(args);
}

Value ObjectEngineV8Interface::GetArrayPropertyString(const JsArguments& args, const NumberArguments& numbers)
{
    const VeltaneObjectProperty* array = CheckedArray(numbers);
    if (!array || array->GetPropertyType() != PROPERTY_TYPE_STRING_ARRAY)
        return Undefined(args);
    return Adapter::ConvertString((*array)[numbers[2]].AsString());
}

Value ObjectEngineV8Interface::GetClass(const JsArguments& args, const NumberArguments& numbers)
{
    const IObject* object = FindObject(numbers[0]);
    return object ? Adapter::ConvertUint32(object->GetClass()) : Undefined(args);
}

Value ObjectEngineV8Interface::GetSetting(const JsArguments& args, const NumberArguments& numbers)
{
    const IObject* object = FindObject(numbers[0]);
    return object ? Adapter::ConvertUint32(object->GetSetting()) : Undefined(args);
}

// "__getObject" is a script function made from this native (see MAKE_OBJECT_READER):
// the native writes the object's image, the script makes the object from it in
// compiled script, with no call from C++ into script.
Value ObjectEngineV8Interface::GetObjectImage(const JsArguments& args, const NumberArguments& numbers)
{
    const IObject* object = FindObject(numbers[0]);
    ScriptHelpers helpers;
    if (!object || !helpers.Find(args.GetIsolate()->GetCurrentContext()))
        return Undefined(args);
    // Kept from call to call: an image is copied out before the next call can begin.
    thread_local ObjectImage image __attribute__((tls_model("initial-exec")));
    image.structure.Clear();
    image.values.Clear();
    double* head = image.values.Room(OBJECT_HEAD_SIZE);
    head[0] = static_cast<int32_t>(object->GetId());
    head[1] = static_cast<int32_t>(object->GetSetting());
    head[2] = static_cast<int32_t>(object->GetClass());
    const unsigned int largestKey = AppendObjectImage(*object, image);
    const size_t structureSize = image.structure.Size(), valueCount = image.values.Size();
    // An isolate runs on the thread that made it, so a thread's shape numbers mean
    // the same in each of its contexts.
    thread_local ImageShapes shapes __attribute__((tls_model("initial-exec")));
    const ImageShapes::Sighting shape = shapes.See(image.structure.Data(), structureSize);
    uint32_t* structure = helpers.StructureScratch(structureSize + 1);
    double* values = helpers.Scratch(valueCount);
    if (structure == nullptr || values == nullptr)
        return Undefined(args);
    if (structureSize > 0)
        std::memcpy(structure, image.structure.Data(), structureSize * sizeof(uint32_t));
    structure[structureSize] = shape.often ? shape.number : ImageShapes::NONE;
    std::memcpy(values, image.values.Data(), valueCount * sizeof(double));
    values[3] = largestKey;
    return v8::Number::New(args.GetIsolate(), static_cast<double>(structureSize));
}

v8::MaybeLocal<v8::Function> ObjectEngineV8Interface::MakeGetObject(v8::Local<v8::Context> context,
                                                                    v8::Local<v8::Function> getObjectImage)
{
    ScriptHelpers helpers;
    v8::Local<v8::Function> reader;
    v8::Local<v8::Value> argument = getObjectImage;
    v8::Local<v8::Value> made;
    if (!helpers.Find(context) || !helpers.Function(MAKE_OBJECT_READER).ToLocal(&reader) ||
        !reader->Call(context, v8::Undefined(context->GetIsolate()), 1, &argument).ToLocal(&made) ||
        !made->IsFunction())
        return v8::MaybeLocal<v8::Function>();
    return made.As<v8::Function>();
}

Value ObjectEngineV8Interface::GetProperty(const JsArguments& args, const NumberArguments& numbers)
{
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    const IObject* object = FindObjectWithProperty(numbers[0], property);
    return object ? ObjectGetProperty(*object, property) : Undefined(args);
}

Value ObjectEngineV8Interface::GetPropertyString(const JsArguments& args, const NumberArguments& numbers)
{
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    const IObject* object = FindObjectWithProperty(numbers[0], property);
    if (!object)
        return Undefined(args);
    const VeltaneObjectProperty& value = (*object)[property];
    switch (value.GetPropertyType()) {
    case PROPERTY_TYPE_STRING:
        return Adapter::ConvertString(value.AsString());
    case PROPERTY_TYPE_STRING_ARRAY:
        return Adapter::ConvertStringArray(value);
    default:
        return Undefined(args);
    }
}

Value ObjectEngineV8Interface::GetPropertySize(const JsArguments& args, const NumberArguments& numbers)
{
    const unsigned int id = numbers[0];
    const ENUM_OBJECT_PROPERTY property = numbers.Property(1);
    const IObject* object = LookUpObject(id);
    // A property the object lacks reads as the engine's empty value, which is no array.
    const VeltaneObjectProperty* held = object ? LookUpValue(id, property) : nullptr;
    const VeltaneObjectProperty& value = held ? *held : VeltaneObjectProperty::EmptyValue();
    // Made in the call's isolate: this runs on every size a script loop asks for.
    if (value.IsArray())
        return ScriptUint32(args.GetIsolate(), value.Size());
    if (EngineDefines(property))
        return ScriptUint32(args.GetIsolate(), 0);
    if (!object)
        LogObjectMissing(id);
    else if (!object->HaveProperty(property))
        LogPropertyNotInEngine(property);
    else
        LogPropertyNotArray(property);
    return Undefined(args);
}

Value ObjectEngineV8Interface::HaveObject(const JsArguments&, const NumberArguments& numbers)
{
    return Adapter::ConvertBoolean(LookUpObject(numbers[0]) != nullptr);
}

Value ObjectEngineV8Interface::FindValue(const JsArguments& args)
{
    const unsigned int id = UintArgument(args, 0);
    const auto property = static_cast<ENUM_OBJECT_PROPERTY>(UintArgument(args, 1));
    // Read before the object is looked up: reading may run script code.
    const bool wantsNull = args[2]->IsNull();
    const unsigned int wanted = UintArgument(args, 2);
    const IObject* object = FindObjectWithProperty(id, property);
    if (!object)
        return Undefined(args);
    const VeltaneObjectProperty& array = (*object)[property];
    switch (array.GetPropertyType()) {
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        return IndicesOf(array, wantsNull ? NULL_OBJECT_ID : wanted);
    case PROPERTY_TYPE_INT_ARRAY:
    case PROPERTY_TYPE_UINT_ARRAY:
        return IndicesOf(array, wanted);
    default:
        return v8::Array::New(args.GetIsolate());
    }
}

} // namespace ns_zarn
