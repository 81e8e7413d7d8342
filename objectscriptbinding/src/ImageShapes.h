// The shapes of object images seen on one thread, numbered in the order they were
// first seen. An image's shape is its structure run (ObjectImage.h): while an object
// keeps its property ids, their types and its arrays' sizes, it keeps its shape, and
// a script function made for the shape makes the object from the values alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ns_zarn {

class ImageShapes {
public:
    static constexpr uint32_t NONE = 0xFFFFFFFF;
    // Shapes beyond this many keep NONE, so a thread that sees ever new shapes (an
    // array growing element by element) does not keep them all.
    static constexpr uint32_t MOST = 512;
    // Longer structures (objects of some seven hundred properties and more) keep
    // NONE too: the table and the functions written for shapes stay small.
    static constexpr size_t MOST_WORDS = 2048;
    // How often a shape is seen before it counts as often seen.
    static constexpr uint32_t OFTEN = 8;

    struct Sighting {
        uint32_t number; // NONE when the shape has no number
        bool often;      // seen OFTEN times or more, this time included
    };

    // Numbers the shape of the structure (size words) on its first sighting.
    Sighting See(const uint32_t* structure, size_t size);

private:
    struct Shape {
        uint64_t hash;
        size_t begin; // in m_Words
        size_t size;
        uint32_t seen; // counted up to OFTEN
    };
    static constexpr size_t SLOT_COUNT = 2 * MOST; // a power of two: a half-empty table

    bool HasWords(const Shape& shape, const uint32_t* structure, size_t size) const;
    Sighting Count(uint32_t number);

    std::vector<Shape> m_Shapes;   // by number
    std::vector<uint32_t> m_Words; // every numbered structure, one after another
    std::vector<uint32_t> m_Slots = std::vector<uint32_t>(SLOT_COUNT, NONE); // shape numbers by hash
    // Tried first, without a hash: a loop over objects of one class sees one shape.
    uint32_t m_Last = NONE;
};

} // namespace ns_zarn
