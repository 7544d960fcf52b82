// The start-up set-up of the machine records: the print set-up record and the system report.
// No printer is set up at start: the print set-up keeps its defaults, which the print commands'
// page layout and the off-screen picture capture read, and the report says that no printer is used;
// the printer itself is chosen in the print dialog.
#pragma once

#include <cstdint>

constexpr std::int32_t PRINT_PORTRAIT = 1;
constexpr std::int32_t PRINT_LANDSCAPE = 2;
constexpr std::int32_t PRINT_DUPLEX_HORIZONTAL = 3;

struct Print_Paper_Size {
    std::int32_t cx = 297; // millimetres
    std::int32_t cy = 210;
};

struct Print_Module {
    std::intptr_t hDevMode = 0;  // the printer's device settings; 0 while no printer is used
    std::intptr_t hDevNames = 0; // the printer's names; 0 while no printer is used
    std::int32_t Orientation = PRINT_LANDSCAPE;
    std::int32_t Duplex = PRINT_DUPLEX_HORIZONTAL;
    std::int32_t Margin[4] = {};          // left, top, right, bottom in millimetres
    Print_Paper_Size PaperSize;           // A4 landscape
    std::int32_t Bitmap_Limit = 51200000; // largest off-screen capture, bytes
    std::int32_t Rendering = 0;           // 1 while the capture renders for a print
    // Print_Background_Option: non-zero asks for dark legend texts (as on a white page); 0 by default.
    std::int32_t Background_Option = 0;
};

extern Print_Module Print;

// Mode 0: every field of Print to its default. Mode 1 (the default printer): no printer is used, so
// it logs "No printer is used" and leaves Print as it is, without a closing line. Modes other than
// 1 end with the line " Setup_Module_Print" and the mode.
void Setup_Module_Print(int& mode);

// Mode 0: Setup_Module_OS (0), Setup_Module_Print (0), Setup_Module_Print (1). Every mode then logs
// " Setup_Module_All" with the mode.
void Setup_Module_All(int& mode);
