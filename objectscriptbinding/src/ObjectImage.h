// An object's properties as runs of numbers, which the binding's object reader
// (MAKE_OBJECT_READER) turns into the object "__getObject" gives.
#pragma once

#include "IObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ns_zarn {

// A run of numbers written in place: room is made once per property rather than
// checked per number, and kept from image to image.
template <typename T>
class ImageRun {
public:
    // Room for count more numbers at the end, to be written by the caller.
    T* Room(size_t count)
    {
        T* room = Reserve(count);
        m_Size += count;
        return room;
    }
    // Room for up to count more numbers, which stay outside the run until Keep.
    T* Reserve(size_t count)
    {
        if (m_Size + count > m_Storage.size())
            m_Storage.resize(std::max(2 * m_Storage.size(), m_Size + count));
        return m_Storage.data() + m_Size;
    }
    // The room made after the run.
    size_t Spare() const { return m_Storage.size() - m_Size; }
    // Keeps the numbers written in reserved room up to end.
    void Keep(const T* end) { m_Size = static_cast<size_t>(end - m_Storage.data()); }
    const T* Data() const { return m_Storage.data(); }
    size_t Size() const { return m_Size; }
    void Clear() { m_Size = 0; }

private:
    std::vector<T> m_Storage; // its size is the room made so far
    size_t m_Size = 0;
};

// The image of an object's properties in two runs: the structure (integers, read by
// a script without conversion) and the values.
struct ObjectImage {
    ImageRun<uint32_t> structure;
    ImageRun<double> values;
};

// Appends, for each property of the object in the object's own order, to the
// structure the property id, a kind and its counts, and to the values what the
// script reads (ids and settings as signed 32-bit numbers, string values as their
// ids, the null object id as NaN):
//   0 number, 1 boolean (0 or 1), 2 object id: one value;
//   3 vector: structure k, then k values;
//   4 numbers, 5 object ids, 6 booleans: structure count, then count values;
//   7 vectors: structure count and k, then count * k values;
//   8 no value the script can read (undefined).
// Returns the largest property id (0 for an object without properties).
unsigned int AppendObjectImage(const IObject& object, ObjectImage& image);

} // namespace ns_zarn
