// An object's properties as one run of numbers, which the script helper MAKE_OBJECT
// turns into the object "__getObject" gives.
#pragma once

#include "IObject.h"

#include <cstddef>
#include <vector>

namespace ns_zarn {

// The numbers of an image, written in place: room is made once per property
// rather than checked per number, and kept from image to image.
class ImageNumbers {
public:
    // Room for count more numbers at the end, to be written by the caller.
    double* Room(size_t count)
    {
        if (m_Size + count > m_Storage.size())
            Grow(m_Size + count);
        double* room = m_Storage.data() + m_Size;
        m_Size += count;
        return room;
    }
    const double* Data() const { return m_Storage.data(); }
    size_t Size() const { return m_Size; }
    void Clear() { m_Size = 0; }

private:
    void Grow(size_t size);

    std::vector<double> m_Storage; // its size is the room made so far
    size_t m_Size = 0;
};

// Appends, for each property of the object in the object's own order, the property
// id, a kind and the values as a script reads them (ids and settings as signed
// 32-bit numbers, string values as their ids, the null object id as NaN):
//   0 number, 1 boolean (0 or 1), 2 object id: one value;
//   3 vector: k, then k components;
//   4 numbers, 5 object ids, 6 booleans: count, then count values;
//   7 vectors: count, k, then count * k components;
//   8 no value the script can read (undefined).
// Returns the largest property id (0 for an object without properties).
unsigned int AppendObjectImage(const IObject& object, ImageNumbers& image);

} // namespace ns_zarn
