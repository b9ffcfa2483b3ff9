// The fixed tables of the screen dump: the bit weights of a 16-bit word and the
// frame bytes that open and close every printed graphics row.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qz {

// Entry i is 2 to the power i; entry 15 is the bit pattern 8000 hexadecimal.
std::array<std::int16_t, 16> buildBitMask();

// One byte 255 followed by 17 bytes 0.
std::string buildPrintFrameLeft();
// 17 bytes 0 followed by one byte 255.
std::string buildPrintFrameRight();

}  // namespace qz
