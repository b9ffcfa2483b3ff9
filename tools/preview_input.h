// Reads the printer stream the print preview draws: a regular file or standard
// input, never more than a bound, so a device or an endless pipe cannot make the
// program grow or wait on open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qz {

// A screen print is about 35 KB and a page of the largest paper the reader takes
// (17 x 120 inches, fed a pass at a time) about 2.2 MB; 16 MiB holds any real
// stream with room to spare.
inline constexpr std::size_t maxStreamBytes = std::size_t{16} << 20;

// The whole stream of a regular file, or of standard input for "-". Throws
// PreviewFileError for a file that cannot be read, is not a regular file, or is
// larger than maxStreamBytes.
std::vector<std::uint8_t> readPrinterStream(const std::string& name);

}  // namespace qz
