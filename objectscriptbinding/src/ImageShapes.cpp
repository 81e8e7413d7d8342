// Image shapes by a hash of their words, kept in an open-addressed table.
#include "ImageShapes.h"

#include <cstring>

namespace ns_zarn {

namespace {

uint64_t Mix(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

// Four lanes of two words each, so a structure of a few hundred words hashes without
// waiting on one long chain of multiplications; the table compares the words in full.
uint64_t HashOf(const uint32_t* words, size_t size)
{
    constexpr uint64_t K = 0x9e3779b97f4a7c15ULL;
    uint64_t lanes[4] = {size, 1, 2, 3};
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        for (int lane = 0; lane < 4; ++lane) {
            uint64_t pair;
            std::memcpy(&pair, words + i + 2 * lane, sizeof pair);
            lanes[lane] = (lanes[lane] ^ pair) * K;
        }
    }
    for (; i < size; ++i)
        lanes[i % 4] = (lanes[i % 4] ^ words[i]) * K;
    return Mix(lanes[0] ^ Mix(lanes[1]) ^ Mix(lanes[2] + K) ^ Mix(lanes[3] + 2 * K));
}

} // namespace

bool ImageShapes::HasWords(const Shape& shape, const uint32_t* structure, size_t size) const
{
    return shape.size == size &&
           (size == 0 || std::memcmp(m_Words.data() + shape.begin, structure, size * sizeof(uint32_t)) == 0);
}

ImageShapes::Sighting ImageShapes::Count(uint32_t number)
{
    Shape& shape = m_Shapes[number];
    if (shape.seen < OFTEN)
        ++shape.seen;
    m_Last = number;
    return {number, shape.seen >= OFTEN};
}

ImageShapes::Sighting ImageShapes::See(const uint32_t* structure, size_t size)
{
    if (size > MOST_WORDS)
        return {NONE, false};
    if (m_Last != NONE && HasWords(m_Shapes[m_Last], structure, size))
        return Count(m_Last);
    const uint64_t hash = HashOf(structure, size);
    for (size_t slot = hash & (SLOT_COUNT - 1);; slot = (slot + 1) & (SLOT_COUNT - 1)) {
        const uint32_t number = m_Slots[slot];
        if (number == NONE) {
            if (m_Shapes.size() >= MOST)
                return {NONE, false};
            m_Slots[slot] = static_cast<uint32_t>(m_Shapes.size());
            m_Shapes.push_back({hash, m_Words.size(), size, 0});
            m_Words.insert(m_Words.end(), structure, structure + size);
            return Count(m_Slots[slot]);
        }
        if (m_Shapes[number].hash == hash && HasWords(m_Shapes[number], structure, size))
            return Count(number);
    }
}

} // namespace ns_zarn
