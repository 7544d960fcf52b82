// What the machine can still give: the available physical memory, for the routines that size their
// working storage by it.
#pragma once

#include <cstdint>
#include <string_view>

// The memory that can be given to a program without swapping, in bytes (MemAvailable of
// /proc/meminfo). False, with bytes 0, when the figure cannot be read.
bool Available_Memory_Bytes(std::uint64_t& bytes);

// The same figure taken from the text of /proc/meminfo ("MemAvailable:  123456 kB").
bool Available_Memory_From_Meminfo(std::string_view text, std::uint64_t& bytes);

// A 64-bit memory figure as a signed value; the value with every bit set, which the memory queries
// use for "unknown", becomes 0.
std::int64_t OS_Large_Integer_Copy(std::uint64_t value);
