// Small functions of the binding's own that run inside a script context: they read
// whole script arrays and make whole objects in compiled script, where C++ would
// make one V8 call per element.
#pragma once

#include <v8.h>

#include <cstddef>
#include <cstdint>

namespace ns_zarn {

// Each reader takes (array, typed array, element count, components, check) and
// stores element i of the array into the typed array, whose own conversion
// (ToInt32, ToUint32, float rounding) is the number conversion of the element. It
// returns the element count, or with check the index of the first element that is
// not of the shape asked for or cannot be read (a getter that throws), before
// which it stops. A plain value is a number, a string, a boolean or null: one that
// converts without running script code.
enum ScriptHelper {
    // t[i] = a[i]; with check each element plain
    READ_NUMBERS,
    // t[i] = a[i], with null stored as -1 (the null object id in a Uint32Array);
    // with check each element plain
    READ_OBJECT_IDS,
    // t[i] = ToBoolean(a[i]) as 0 or 1; with check each element plain
    READ_BOOLEANS,
    // k components of each element: its elements 0 to k-1 when it is an object, else
    // NaN; with check each element an object and each component plain
    READ_VECTORS,
    // (fill): the function "__getObject" is. It calls fill with the object id, which
    // writes the object's image (ObjectImage.h) into the scratch arrays and returns
    // the structure's length (undefined when there is no such object), and makes the
    // object from them. The values begin with the object's id, setting and class (as
    // signed 32-bit numbers) and its largest property id, then the image's values.
    // The structure is followed by the number of its shape (ImageShapes) when that
    // shape is read often, else by ImageShapes::NONE: an object of such a shape is
    // made by a function written for the shape, once per context.
    MAKE_OBJECT_READER,
};

// The helpers of one script context, made on their first use there and kept in the
// internal fields of an object in the context's embedder data, where no script sees
// them.
class ScriptHelpers {
public:
    // False when they cannot be made in the context.
    bool Find(v8::Local<v8::Context> context);
    v8::MaybeLocal<v8::Function> Function(ScriptHelper helper) const;
    // Room for at least count numbers in the scratch the object reader reads, kept
    // in the context for the next call with what earlier calls left in it. The room
    // lasts until the next call asks for more; null when the memory cannot be had.
    double* Scratch(size_t count) const;
    // The same in 32-bit unsigned integers, kept apart.
    uint32_t* StructureScratch(size_t count) const;

    // The slots of a scratch array in the holder's internal fields.
    struct ScratchSlots {
        int array; // the array itself, kept alive here
        // Its first and past-the-end elements as aligned pointers, read without a
        // call into V8: its memory is outside V8's heap and does not move.
        int data;
        int end;
        const char* key; // its property on the object reader's scratch holder
    };

private:
    template <typename ARRAY, typename T>
    T* ScratchIn(const ScratchSlots& slots, size_t count) const;

    v8::Local<v8::Context> m_Context;
    v8::Local<v8::Object> m_Helpers;
};

} // namespace ns_zarn
