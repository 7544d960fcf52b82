// The current drawing colour and the 48 basic colours of the colour dialog. Every operation that
// creates a body record takes its colour from here at the moment it creates it; the colour dialog
// writes the chosen colour back. Colour values are 0x00BBGGRR (red in the low byte).
#pragma once

#include <cstdint>

struct Color_Module {
    std::uint32_t Basic[49] = {}; // basic colours 1..48; entry 0 is never used and stays 0
    std::int32_t Index = 0;       // number of the current colour (basic colour i is number i + 9)
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    std::int32_t Alpha = 0;   // opacity; its low byte is the fourth colour byte of a body
    std::int32_t Chosen = 0;  // 1 after the colour dialog was confirmed, 0 after it was cancelled
    std::uint32_t Result = 0; // the colour value last returned by the colour dialog; never reset
};

extern Color_Module Color;

// Mode 0 restores the basic colours, the current colour green (0, 255, 0) with alpha 50, number 28
// and Chosen 0; other modes change nothing. Every mode writes its label and the mode to the log.
void Init_Module_Color(int mode);

// Basic colour n (1..48) as 0x00BBGGRR; 0 for any other n.
std::uint32_t Body_Color_Table(int n);

// Red, green, blue and the low byte of alpha of the current colour, as a new body takes them.
void Current_Color_Bytes(std::uint8_t rgba[4]);

// Colour of the n-th body imported into an array: basic colour n mod 49 (1 when the remainder is 0,
// n taken as 1 when below 1) with the current alpha byte.
void Import_Color_Bytes(int n, std::uint8_t rgba[4]);
