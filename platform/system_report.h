// The start-up set-up of the machine records: the print set-up record and the system report.
// The print set-up takes the system's default printer through the default-printer query that the
// program installs (the toolkit's print support): its name and paper go into the record and the log,
// and the printer keeps the set-up's orientation and duplex mode for the print commands. Without a
// printer (or without the query) the record keeps its defaults, which the print commands' page
// layout and the off-screen picture capture read, and the log says nothing of a printer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
    std::int32_t Margin[4] = {}; // left, top, right, bottom in millimetres
    Print_Paper_Size PaperSize;  // A4 landscape
    // Largest off-screen capture in units of 1024 bytes (52 GB: the machine's own budget rules,
    // Offscreen_Budget_Of).
    std::int32_t Bitmap_Limit = 51200000;
    std::int32_t Rendering = 0; // 1 while the capture renders for a print
    // Print_Background_Option: non-zero asks for dark legend texts (as on a white page); 0 by default.
    std::int32_t Background_Option = 0;
};

extern Print_Module Print;

// What the default-printer query tells of the printer it set up.
struct Print_Default_Printer {
    std::string Name;            // the printer's name as the system lists it
    std::intptr_t Dev_Mode = 0;  // the printer's settings as the program keeps them (a key, not 0)
    std::intptr_t Dev_Names = 0; // the printer's names as the program keeps them (a key, not 0)
    std::intptr_t Device = 0;    // the printer's drawing device (a key), logged as "PD.hDC"
    std::int32_t Horz_Size = 0;  // printable width of the page, millimetres
    std::int32_t Vert_Size = 0;  // printable height of the page, millimetres
    std::int32_t Offset_X = 0;   // offset of the printable area from the paper's left edge, device pixels
    std::int32_t Offset_Y = 0;   // and from its top edge
};

// The default-printer query: sets up the system's default printer with the orientation and, where
// the printer has it, the duplex mode (PRINT_...), and describes it in `printer`; false when the
// system has no printer. The program installs it at start; without one there is no printer.
using Print_Default_Printer_Query =
    std::function<bool(std::int32_t orientation, std::int32_t duplex, Print_Default_Printer& printer)>;
void Install_Default_Printer_Query(Print_Default_Printer_Query query);

// The printer name as the set-up keeps it: the text before the first comma (the whole text without
// one), at most 127 bytes, cut at a character boundary.
std::string Print_Setup_Printer_Name(const std::string& name);

// Mode 0: every field of Print to its default. Mode 1 (the default printer): asks the query; with no
// printer it returns at once and writes nothing. Otherwise it logs "PrinterName " with the name and
// "PD.hDC" with the device, keeps the printer's two keys in hDevMode and hDevNames, takes the paper
// size cx = width + offset x / 10 - 2 and cy = height + offset y / 10 - 2 (millimetres, the offsets'
// division truncating), and logs "Print.PaperSize.cx-Print.PaperSize.cy " and
// "Print.hDevMode-Print.hDevNames " with the values. Every mode but a mode 1 without printer ends with
// the line " Setup_Module_Print" and the mode.
void Setup_Module_Print(int& mode);

// Mode 0: Setup_Module_OS (0), Setup_Module_Print (0), Setup_Module_Print (1). Every mode then logs
// " Setup_Module_All" with the mode.
void Setup_Module_All(int& mode);
