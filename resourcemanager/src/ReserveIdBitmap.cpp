// ReserveIdBitmap: setting, clearing and finding free reserved ids.
#include "ReserveIdBitmap.h"

#include "VeltaneMath.h"

#include <cstring>

namespace ns_zarn {

const uint8_t ReserveIdBitmap::BIT_ARRAY[8] = {1, 2, 4, 8, 16, 32, 64, 128};

void ReserveIdBitmap::Reset()
{
    std::memset(m_Bits, 0, sizeof(m_Bits));
}

void ReserveIdBitmap::SetFilled(uint32_t id)
{
    if (id < RESERVE_RANGE)
        m_Bits[id / 8] |= BIT_ARRAY[id % 8];
}

void ReserveIdBitmap::SetUnfilled(uint32_t id)
{
    if (id < RESERVE_RANGE)
        m_Bits[id / 8] &= static_cast<uint8_t>(~BIT_ARRAY[id % 8]);
}

int32_t ReserveIdBitmap::GetUnfill() const
{
    // A word at a time: the first word that is not all ones holds the answer.
    for (uint32_t word = 0; word < RESERVE_RANGE / 32; ++word) {
        const uint8_t* bytes = m_Bits + word * 4;
        const uint32_t bits =
            uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
        if (bits != 0xFFFFFFFFu) {
            return static_cast<int32_t>(word * 32) + Math::GetFirstBitPosition(~bits);
        }
    }
    return -1;
}

int32_t ReserveIdBitmap::PopUnfill()
{
    const int32_t id = GetUnfill();
    if (id >= 0)
        SetFilled(static_cast<uint32_t>(id));
    return id;
}

} // namespace ns_zarn
