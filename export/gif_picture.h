// GIF files of rendered pictures: a single picture (GIF_Save_DC) or the frames of an animated GIF,
// one call per frame (GIF_Save_Frames). Each picture gets a 256-entry palette of its own with black at
// index 0 and white at 255: its exact colours when it has at most 254 besides black and white, else
// the colours merged in 2 x 2 x 2 blocks; when those still number 255 or more, a picture of at most
// 1024 colours keeps 254 of them, chosen by count and distance (the rest shown as the nearest of them,
// no dithering), and any other gets a palette by box splitting, moved by a few Lloyd passes to the
// weighted means of the blocks nearest each entry, with Floyd-Steinberg dithering. With the
// Transparent background (File_Names.Background below 0, the view drawn on white) index 255 is transparent.
//
// Both write into an open Replacing_File, which the caller commits, and return 0 when written, the
// errno of the failed write (nothing written after it), or -1 when the picture was refused
// (Picture_Capture_Check; also a side above GIF_MAX_SIDE, which a GIF cannot hold) or its working
// memory could not be had; then nothing is written. Nothing is shown to the user: the caller tells.
// Every call makes and frees its own working arrays (among them the 32 MiB colour histogram).
#pragma once

#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"

#include <cstdint>
#include <vector>

// A picture turned into palette indices: row y (0 = top) holds its indices in its first Width bytes,
// rows Stride bytes apart; Palette holds 256 entries red, green, blue.
struct GIF_Index_Picture {
    std::int32_t Width = 0, Height = 0;
    std::int64_t Stride = 0;
    std::vector<std::uint8_t> Pixels;
    std::uint8_t Palette[768] = {};
};

// Counts the picture's colours, chooses its palette and maps its pixels (progress non-zero: the
// palette and mapping steps report 0 .. 100 per cent). 0, or -1 as the writers refuse.
int GIF_Make_Index_Picture(const Picture_Buffer& picture, std::int32_t progress, GIF_Index_Picture& out);

// The delay of frame k of t in hundredths of a second for a movie of `run_time` seconds: the run time
// shared out evenly over the t frames, each R / t to the nearest hundredth (a half down) and the
// remainders spread so that the t delays add up to the run time exactly (R = 100 run_time). A delay
// is at least GIF_SHORTEST_DELAY, the shortest time a frame is shown, so a run time shorter than
// that for every frame plays longer; and at most GIF_LONGEST_DELAY, what a frame's delay field
// holds. 0 for a frame outside 1 .. t.
constexpr std::int32_t GIF_SHORTEST_DELAY = 7, GIF_LONGEST_DELAY = 65535;
std::int32_t GIF_Frame_Delay(std::int32_t frame, std::int32_t total, std::int32_t run_time);

// A single-picture GIF of `picture`.
int GIF_Save_DC(Replacing_File& file, std::int32_t progress, const Picture_Buffer& picture);

// Frame `frame` of `total` (1 <= frame <= total, else refused with -1) of an animated GIF looping for
// ever, delays by GIF_Frame_Delay with File_Names.Run_Time. Frame 1 writes the header, the screen
// descriptor (of its size, no global table) and the looping extension first; the last frame writes
// the trailer after it, also when it is frame 1. Call for frames 1 .. total in order, on one file.
int GIF_Save_Frames(Replacing_File& file, std::int32_t progress, const Picture_Buffer& picture,
                    std::int32_t frame, std::int32_t total);
