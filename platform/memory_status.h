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

// Keeps the large blocks of a frame (the renderer's per-frame vertex buffers of a body of 10^6
// triangles) in the heap once freed, so that the next frame reuses them instead of mapping and
// faulting in fresh pages: blocks up to 512 MB come from the heap and up to 1 GB of free heap is kept.
// Called once at start, before any window draws. False when the allocator refused a setting.
bool Keep_Frame_Blocks_In_Heap();
