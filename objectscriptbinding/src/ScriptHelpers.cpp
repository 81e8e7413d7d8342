// The binding's helper functions, compiled once per script context. They use no
// global of the script, so a script that replaces a built-in cannot change them.
#include "ScriptHelpers.h"

#include "HostArrayBuffer.h"
#include "VeltaneJsInterface.h"

#include <algorithm>

namespace ns_zarn {

namespace {

// The internal fields of the helpers' holder: the functions by ScriptHelper, the
// object the object reader finds the scratch arrays in, then the scratch arrays.
// Internal fields are read without a property look-up.
constexpr int FUNCTION_COUNT = MAKE_OBJECT_READER + 1;
// Holds the script's scratch object, the {s, d} the object reader takes its arrays from; ScratchIn
// sets each new typed array on it under its key.
constexpr int SCRATCH_HOLDER_SLOT = FUNCTION_COUNT;
// Each ScratchSlots takes three consecutive internal fields, for the typed array and the start and
// end of its memory. It also carries the key the scratch object shows the array under: "d" for the
// Float64Array of values and "s" for the Uint32Array of structure.
constexpr ScriptHelpers::ScratchSlots VALUE_SCRATCH = {FUNCTION_COUNT + 1, FUNCTION_COUNT + 2, FUNCTION_COUNT + 3, "d"};
constexpr ScriptHelpers::ScratchSlots STRUCTURE_SCRATCH = {FUNCTION_COUNT + 4, FUNCTION_COUNT + 5, FUNCTION_COUNT + 6,
                                                           "s"};
// Find recognises a kept holder by this exact field count.
constexpr int SLOT_COUNT = FUNCTION_COUNT + 7;

// A function called with compile (source), which compiles source as a script of the
// context and gives its value: the makers of object shapes are compiled through it,
// out of reach of whatever a script did to its globals.
const char* const HELPERS_SOURCE = R"((function (compile) {
  // The arrays the C++ side writes the object reader's image into; it replaces one
  // that is too small.
  var scratch = {s: null, d: null};
  // The makers of often read shapes by shape number (null: none could be made). An
  // own look-up: no prototype a script could change is asked.
  var shapeMakers = {__proto__: null};
  var NO_SHAPE = 4294967295, LONG_ARRAY = 8;
  return [
    function (a, t, n, k, check) {
      if (!check) { for (var i = 0; i < n; ++i) t[i] = a[i]; return n; }
      return checked(a, n, function (e, i) { if (!plain(e)) return false; t[i] = e; return true; });
    },
    function (a, t, n, k, check) {
      if (!check) { for (var i = 0; i < n; ++i) { var e = a[i]; t[i] = e === null ? -1 : e; } return n; }
      return checked(a, n, function (e, i) { if (!plain(e)) return false; t[i] = e === null ? -1 : e; return true; });
    },
    function (a, t, n, k, check) {
      if (!check) { for (var i = 0; i < n; ++i) t[i] = a[i] ? 1 : 0; return n; }
      return checked(a, n, function (e, i) { if (!plain(e)) return false; t[i] = e ? 1 : 0; return true; });
    },
    function (a, t, n, k, check) {
      if (!check) {
        for (var i = 0, o = 0; i < n; ++i, o += k) {
          var e = a[i];
          var isObject = e !== null && (typeof e === 'object' || typeof e === 'function');
          for (var j = 0; j < k; ++j) t[o + j] = isObject ? e[j] : 0 / 0;
        }
        return n;
      }
      return checked(a, n, function (e, i) {
        if (e === null || (typeof e !== 'object' && typeof e !== 'function')) return false;
        for (var j = 0; j < k; ++j) {
          var c = e[j];
          if (!plain(c)) return false;
          t[i * k + j] = c;
        }
        return true;
      });
    },
    objectReader,
    scratch
  ];

  function plain(e) {
    var kind = typeof e;
    return e === null || kind === 'number' || kind === 'string' || kind === 'boolean';
  }
  // The index of the first of n elements that store (e, i) refuses or whose reading
  // throws; n when it takes every one.
  function checked(a, n, store) {
    var i = 0;
    try {
      for (; i < n; ++i)
        if (!store(a[i], i)) return i;
    } catch (e) {
      return i;
    }
    return n;
  }
  function vector(d, p, k) {
    return k === 2 ? [d[p], d[p + 1]] : k === 3 ? [d[p], d[p + 1], d[p + 2]] : [d[p], d[p + 1], d[p + 2], d[p + 3]];
  }
  function id(x) { return x !== x ? null : x; }
  // One maker per kind of array, so each store site sees one kind of element.
  // Arrays of up to four elements are made at their size at once; longer ones
  // element by element (no Array or push: the script may have replaced them).
  function numbers(d, p, n) {
    switch (n) {
    case 1: return [d[p]];
    case 2: return [d[p], d[p + 1]];
    case 3: return [d[p], d[p + 1], d[p + 2]];
    case 4: return [d[p], d[p + 1], d[p + 2], d[p + 3]];
    }
    var a = [];
    for (var i = 0; i < n; ++i) a[i] = d[p + i];
    return a;
  }
  function ids(d, p, n) {
    switch (n) {
    case 1: return [id(d[p])];
    case 2: return [id(d[p]), id(d[p + 1])];
    case 3: return [id(d[p]), id(d[p + 1]), id(d[p + 2])];
    case 4: return [id(d[p]), id(d[p + 1]), id(d[p + 2]), id(d[p + 3])];
    }
    var a = [];
    for (var i = 0; i < n; ++i) a[i] = id(d[p + i]);
    return a;
  }
  function booleans(d, p, n) {
    switch (n) {
    case 1: return [d[p] !== 0];
    case 2: return [d[p] !== 0, d[p + 1] !== 0];
    case 3: return [d[p] !== 0, d[p + 1] !== 0, d[p + 2] !== 0];
    case 4: return [d[p] !== 0, d[p + 1] !== 0, d[p + 2] !== 0, d[p + 3] !== 0];
    }
    var a = [];
    for (var i = 0; i < n; ++i) a[i] = d[p + i] !== 0;
    return a;
  }
  function vectors(d, p, n, k) {
    switch (n) {
    case 1: return [vector(d, p, k)];
    case 2: return [vector(d, p, k), vector(d, p + k, k)];
    case 3: return [vector(d, p, k), vector(d, p + k, k), vector(d, p + 2 * k, k)];
    case 4: return [vector(d, p, k), vector(d, p + k, k), vector(d, p + 2 * k, k), vector(d, p + 3 * k, k)];
    }
    var a = [];
    for (var i = 0; i < n; ++i, p += k) a[i] = vector(d, p, k);
    return a;
  }

  // The structure s (ids, kinds and counts, n words) read property by property, as
  // integers that need no conversion: at.key, at.kind, at.p (the offset of its first
  // value in the values), at.count (its elements, 1 for a single value, 0 for none)
  // and at.k (each element's components, 1 for a number). False after the last.
  function structureReader() { return {i: 0, p: 4, key: 0, kind: 0, count: 0, k: 1}; }
  function nextProperty(s, n, at) {
    at.p += at.count * at.k;
    if (at.i >= n) return false;
    var kind = s[at.i + 1];
    at.key = s[at.i];
    at.kind = kind;
    at.count = 1;
    at.k = 1;
    at.i += 2;
    if (kind === 3) {
      at.k = s[at.i++];
    } else if (kind === 4 || kind === 5 || kind === 6) {
      at.count = s[at.i++];
    } else if (kind === 7) {
      at.count = s[at.i];
      at.k = s[at.i + 1];
      at.i += 2;
    } else if (kind === 8) {
      at.count = 0;
    }
    return true;
  }

  // Property ids are element keys, which a script always sees in ascending order:
  // storing the largest first sizes the object's elements once instead of growing
  // them key by key, and the store it overwrites later changes nothing visible.
  function makeObject(s, n, d) {
    var properties = {};
    if (n > 0) properties[d[3]] = undefined;
    for (var at = structureReader(); nextProperty(s, n, at);) {
      var p = at.p, value;
      switch (at.kind) {
      case 0: value = d[p]; break;
      case 1: value = d[p] !== 0; break;
      case 2: value = id(d[p]); break;
      case 3: value = vector(d, p, at.k); break;
      case 4: value = numbers(d, p, at.count); break;
      case 5: value = ids(d, p, at.count); break;
      case 6: value = booleans(d, p, at.count); break;
      case 7: value = vectors(d, p, at.count, at.k); break;
      default: value = undefined;
      }
      properties[at.key] = value;
    }
    return {0: d[0], 1: d[1], 2: d[2], 3: properties};
  }

  // The text of elements count of the values from offset p on, each written by
  // element (offset), step values apart.
  function listSource(element, p, count, step) {
    var text = '[';
    for (var i = 0; i < count; ++i, p += step) text += (i === 0 ? '' : ', ') + element(p);
    return text + ']';
  }
  function numberSource(p) { return 'd[' + p + ']'; }
  function idSource(p) { return 'id(d[' + p + '])'; }
  function booleanSource(p) { return 'd[' + p + '] !== 0'; }
  function vectorSource(k) {
    return function (p) { return listSource(numberSource, p, k, 1); };
  }
  // The source of a function (d) that makes the object of the structure s (n words)
  // from its values d alone: every offset is known when the shape is, so the object
  // is one literal, which V8 makes at its full size at once. Short arrays are
  // written out; longer ones are made by the makers above.
  function shapeSource(s, n) {
    var properties = '';
    for (var at = structureReader(); nextProperty(s, n, at);) {
      var p = at.p, count = at.count, k = at.k, value;
      switch (at.kind) {
      case 0: value = numberSource(p); break;
      case 1: value = booleanSource(p); break;
      case 2: value = idSource(p); break;
      case 3: value = listSource(numberSource, p, k, 1); break;
      case 4: case 5: case 6:
        value = count > LONG_ARRAY ? ['numbers', 'ids', 'booleans'][at.kind - 4] + '(d, ' + p + ', ' + count + ')' :
                listSource([numberSource, idSource, booleanSource][at.kind - 4], p, count, 1);
        break;
      case 7:
        value = count > LONG_ARRAY ? 'vectors(d, ' + p + ', ' + count + ', ' + k + ')' :
                listSource(vectorSource(k), p, count, k);
        break;
      default: value = 'void 0';
      }
      properties += (properties === '' ? '' : ',\n') + at.key + ': ' + value;
    }
    return '(function (numbers, ids, booleans, vectors, id) {\nreturn function (d) {\n' +
           'return {0: d[0], 1: d[1], 2: d[2], 3: {' + properties + '}};\n};\n})';
  }
  function shapeMaker(s, n) {
    try {
      return compile(shapeSource(s, n))(numbers, ids, booleans, vectors, id);
    } catch (e) {
      return null;
    }
  }

  // The fill writes after the structure the number of its shape when the shape is
  // read often (NO_SHAPE when not); such a shape gets a maker of its own.
  function objectReader(fill) {
    return function (objectId) {
      var n = fill(objectId);
      if (n === undefined) return undefined;
      var s = scratch.s, d = scratch.d, shape = s[n];
      if (shape !== NO_SHAPE) {
        var maker = shapeMakers[shape];
        if (maker === undefined) maker = shapeMakers[shape] = shapeMaker(s, n);
        if (maker !== null) return maker(d);
      }
      return makeObject(s, n, d);
    };
  }
}))";

// Compiles the one string argument as a script of the current context and gives the
// script's value; a syntax error is thrown to the caller.
void CompileSource(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    // Sets no return value when the call is not one string, or when compiling or running fails, so
    // the script gets undefined or the thrown error. Either way shapeMaker's try ends in null, and
    // makeObject reads that shape from then on.
    v8::Local<v8::Context> context = info.GetIsolate()->GetCurrentContext();
    v8::Local<v8::Script> script;
    v8::Local<v8::Value> value;
    if (info.Length() == 1 && info[0]->IsString() &&
        v8::Script::Compile(context, info[0].As<v8::String>()).ToLocal(&script) && script->Run(context).ToLocal(&value))
        info.GetReturnValue().Set(value);
}

// Runs HELPERS_SOURCE to get its outer function and calls it with CompileSource as compile. The
// returned array holds four copying functions, the object reader maker and the scratch object.
// Each copier (a, t, n, k, check) copies n elements of script array a into typed array t, k
// components apiece for vectors. Unchecked, it converts (a null id to -1, booleans to 1 or 0, a
// non-object vector to NaN components) and returns n. Checked, it returns the index of the first
// element that is not null, a number, a string or a boolean, or whose reading throws: [1, {}, 3]
// gives 1.
v8::MaybeLocal<v8::Object> MakeHelpers(v8::Local<v8::Context> context)
{
    v8::Isolate* isolate = context->GetIsolate();
    v8::Local<v8::String> source;
    v8::Local<v8::Script> script;
    v8::Local<v8::Value> outer;
    v8::Local<v8::Value> compile;
    v8::Local<v8::Value> functions;
    // The holder gets SLOT_COUNT internal fields, enough for the returned functions, the scratch
    // object and both ScratchSlots.
    v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
    shape->SetInternalFieldCount(SLOT_COUNT);
    v8::Local<v8::Object> holder;
    // Any step that fails returns an empty handle, which Find reports as false.
    if (!v8::String::NewFromUtf8(isolate, HELPERS_SOURCE).ToLocal(&source) ||
        !v8::Script::Compile(context, source).ToLocal(&script) || !script->Run(context).ToLocal(&outer) ||
        !outer->IsFunction() || !v8::Function::New(context, CompileSource).ToLocal(&compile) ||
        !outer.As<v8::Function>()->Call(context, v8::Undefined(isolate), 1, &compile).ToLocal(&functions) ||
        !functions->IsArray() || !shape->NewInstance(context).ToLocal(&holder))
        return v8::MaybeLocal<v8::Object>();
    // Elements 0 through SCRATCH_HOLDER_SLOT go to the fields of the same number. The returned
    // array must therefore list the functions in ScriptHelper order, with the scratch object right
    // after the reader.
    for (int i = 0; i <= SCRATCH_HOLDER_SLOT; ++i) {
        v8::Local<v8::Value> made;
        if (!functions.As<v8::Array>()->Get(context, i).ToLocal(&made))
            return v8::MaybeLocal<v8::Object>();
        holder->SetInternalField(i, made);
    }
    // Null pointers mean no scratch memory yet, so the first ScratchIn for each finds none kept
    // and makes an array.
    for (const ScriptHelpers::ScratchSlots& scratch : {VALUE_SCRATCH, STRUCTURE_SCRATCH}) {
        holder->SetAlignedPointerInInternalField(scratch.data, nullptr);
        holder->SetAlignedPointerInInternalField(scratch.end, nullptr);
    }
    return holder;
}

} // namespace

// Helpers are made once per context and kept in its embedder data slot. m_Context is set before
// anything else, since ScratchIn allocates through it.
bool ScriptHelpers::Find(v8::Local<v8::Context> context)
{
    constexpr int SLOT = JS_CONTEXT_SLOT_OBJECT_ENGINE_HELPERS;
    m_Context = context;
    // A slot of the context's own is read without a look-up; one past the
    // context's slots must not be read at all.
    if (context->GetNumberOfEmbedderDataFields() > SLOT) {
        v8::Local<v8::Value> kept = context->GetEmbedderData(SLOT);
        // Any object with exactly SLOT_COUNT internal fields is taken for a kept holder.
        if (kept->IsObject() && kept.As<v8::Object>()->InternalFieldCount() == SLOT_COUNT) {
            m_Helpers = kept.As<v8::Object>();
            return true;
        }
    }
    // When making fails, the slot is left as it was and Find gives false.
    if (!MakeHelpers(context).ToLocal(&m_Helpers))
        return false;
    context->SetEmbedderData(SLOT, m_Helpers);
    return true;
}

// Gives an empty handle when the field holds no function, which callers see as ToLocal returning
// false.
v8::MaybeLocal<v8::Function> ScriptHelpers::Function(ScriptHelper helper) const
{
    v8::Local<v8::Value> function = m_Helpers->GetInternalField(helper);
    if (!function->IsFunction())
        return v8::MaybeLocal<v8::Function>();
    return function.As<v8::Function>();
}

// Reuses the memory when it holds at least count elements; otherwise it makes a buffer of
// max(count, 2 * kept) elements. With 100 kept, a request for 150 makes 200; with none kept, a
// request for 30 makes 30. The new array goes in its internal field, its memory is recorded as
// data and end, and it is set on the scratch object under its key. The object reader thus reads
// the memory C++ writes. After a regrowth, writes through a pointer from an earlier call no longer
// reach the scratch object, so only the latest pointer may be used.
template <typename ARRAY, typename T>
T* ScriptHelpers::ScratchIn(const ScratchSlots& slots, size_t count) const
{
    T* data = static_cast<T*>(m_Helpers->GetAlignedPointerFromInternalField(slots.data));
    T* end = static_cast<T*>(m_Helpers->GetAlignedPointerFromInternalField(slots.end));
    // With no memory yet, both pointers are null and kept is 0.
    const size_t kept = static_cast<size_t>(end - data);
    if (data && kept >= count)
        return data;
    const size_t length = std::max(count, 2 * kept);
    v8::Local<v8::ArrayBuffer> buffer;
    // Returns null when the buffer cannot be made; the old array and its pointers stay in place.
    if (!NewHostArrayBuffer(m_Context->GetIsolate(), length * sizeof(T)).ToLocal(&buffer))
        return nullptr;
    v8::Local<ARRAY> array = ARRAY::New(buffer, 0, length);
    data = static_cast<T*>(buffer->Data());
    m_Helpers->SetInternalField(slots.array, array);
    m_Helpers->SetAlignedPointerInInternalField(slots.data, data);
    m_Helpers->SetAlignedPointerInInternalField(slots.end, data + length);
    // The object reader reads scratch.s and scratch.d on every call, so its next read already uses
    // the new array.
    v8::Local<v8::Value> holder = m_Helpers->GetInternalField(SCRATCH_HOLDER_SLOT);
    v8::Local<v8::String> key;
    if (holder->IsObject() && v8::String::NewFromUtf8(m_Context->GetIsolate(), slots.key).ToLocal(&key))
        holder.As<v8::Object>()->CreateDataProperty(m_Context, key, array).FromMaybe(false);
    return data;
}

// In the values image, d[0] to d[2] become the object's fields 0 to 2 and d[3] is the largest
// property id. The reader stores that id first so the properties are sized once, and each
// property's values follow from offset 4 in structure order.
double* ScriptHelpers::Scratch(size_t count) const
{
    return ScratchIn<v8::Float64Array, double>(VALUE_SCRATCH, count);
}

// In the structure image, the word at index n, after the n words the reader's fill reports, is the
// shape number. The object reader compiles one maker per often-read shape through compile and
// caches it, null included. A failed compile is therefore not retried, and makeObject reads that
// shape instead.
uint32_t* ScriptHelpers::StructureScratch(size_t count) const
{
    return ScratchIn<v8::Uint32Array, uint32_t>(STRUCTURE_SCRATCH, count);
}

} // namespace ns_zarn
