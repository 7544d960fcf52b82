// The palette of a picture with too many colours for a GIF: the colour cube is cut again and again
// into octants, the box of highest priority first, keeping the octants that hold colours; each box
// gets a representative colour and a spread, and the representatives become the palette, which
// Palette_Box_Refine then moves nearer the colours.
#pragma once

#include <cstdint>
#include <vector>

// A box of the colour cube, bounds inclusive, red, green, blue.
struct Palette_Box {
    std::uint8_t Lo[3] = {0, 0, 0};
    std::uint8_t Hi[3] = {255, 255, 255};
    std::uint8_t Colour[3] = {0, 0, 0}; // representative
    std::int8_t Level = 0;              // cuts that made it
    std::int64_t Spread = 0;
};

// Examines a box of the histogram (256 x 256 x 256 counts, red fastest) at every `step`-th level of
// each axis: returns the number of occupied cells (0 when the box is dropped: empty, or its
// representative lies near black or near white, which every GIF palette holds anyway), and sets the
// box's spread and representative.
std::int32_t Palette_Box_Stats(Palette_Box& box, const std::uint16_t* histogram, std::int32_t step);

// Fills up to n palette entries (red, green, blue bytes) with the representatives of the boxes,
// highest priority first; entries beyond the boxes found stay as they are. With `progress` non-zero
// the cutting reports 0 .. 10 per cent. A box that cannot be cut further ends the cutting with the
// log line "nSub > 7", its level and the number of boxes. `occupied`, when given, lists every cell
// whose count is not 0 (red | green << 8 | blue << 16, in any order): where they are few, the first
// octants read those instead of scanning the histogram (the same palette).
void Palette_Box_Split(const std::uint16_t* histogram, std::uint8_t* palette, std::int32_t n,
                       std::int32_t step, std::int32_t progress,
                       const std::vector<std::uint32_t>* occupied = nullptr);

// Moves the first n - 2 palette entries (the box representatives) by `passes` weighted Lloyd passes
// over the histogram's occupied cells (`step` 1, or 2 where the cells of even levels count the 2 x 2
// x 2 levels from them and stand at their middle): each cell goes to its nearest entry, black and
// white (the last two entries, set here) included, and each of the moved entries becomes the mean of
// its cells, weighted by their counts, rounded; an entry without cells stays. The passes run on the
// threads, with integer sums, so the palette is the same on any number of them.
void Palette_Box_Refine(const std::uint16_t* histogram, std::uint8_t* palette, std::int32_t n,
                        std::int32_t step, std::int32_t passes);

// For tests only: off, every box is examined by scanning the histogram; on (as at the start), a box
// cut from one already examined reads only that one's occupied cells (the same palette). Returns the
// setting before.
bool Palette_Box_Allow_Lists(bool on);
