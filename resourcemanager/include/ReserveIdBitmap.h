// ReserveIdBitmap: which of the reserved ids 0 to 1023 hold an object.
#pragma once

#include <cstdint>

namespace ns_zarn {

// One bit per reserved id (0 to 1023): set while the reserved id holds an object.
// Used by the resource collection and the group manager, which hand reserved ids
// out only on request.
class ReserveIdBitmap {
public:
    static constexpr uint32_t RESERVE_RANGE = 1024;

    ReserveIdBitmap() { Reset(); }

    void Reset();
    // Ids from RESERVE_RANGE up are ignored.
    void SetFilled(uint32_t id);
    void SetUnfilled(uint32_t id);
    // The lowest reserved id whose bit is clear, or -1.
    int32_t GetUnfill() const;
    // The same, also setting its bit.
    int32_t PopUnfill();

private:
    static const uint8_t BIT_ARRAY[8];
    uint8_t m_Bits[RESERVE_RANGE / 8];
};

} // namespace ns_zarn
