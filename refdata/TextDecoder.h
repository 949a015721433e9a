#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace YARQ::ReferenceTable {

// The text of a table entry as UTF-8. A byte-order mark at the very start selects UTF-8,
// UTF-16 or UTF-32 (either byte order) and is dropped; without one the bytes are UTF-8.
// Sequences that are not valid in the chosen encoding become U+FFFD.
std::string DecodeTableText(std::span<const std::uint8_t> bytes);

}  // namespace YARQ::ReferenceTable
