// File, Print Preview and Print of a document window on the toolkit's printer: the print dialog or
// the preview, then the window printed on one page through the core's print path
// (export/print_page.h). The printer (its name, paper, orientation, output file) is kept for the
// session, so a second print starts from the first one's choices; its first page layout comes from
// the print set-up record (Print: orientation and margins).
//
// The preview window has the print popup on its right button: Exit closes the preview, Print
// prints the previewed page as the Print command does; Pan and Zoom are greyed.
#pragma once

#include "base/window_key.h"
#include "platform/menu.h"
#include "platform/system_report.h"

#include <cstdint>
#include <functional>

class QPrinter;
class QWidget;

// The commands of the print popup.
constexpr std::int32_t PRINTER_POPUP_EXIT = 16951;
constexpr std::int32_t PRINTER_POPUP_PRINT = 16952;
constexpr std::int32_t PRINTER_POPUP_PAN = 16953;
constexpr std::int32_t PRINTER_POPUP_ZOOM = 16954;

// The session's printer, made on first use with the page layout of the print set-up and released
// before the application goes.
QPrinter& Program_Printer();

// Sets `printer` to the print set-up's orientation and, where the printer offers it, its duplex mode
// (PRINT_...), and describes it for the set-up: name, the printer as its keys, the printable page in
// millimetres and its offset from the paper's edges in device pixels. Always true.
bool Print_Setup_Describe(QPrinter& printer, std::int32_t orientation, std::int32_t duplex,
                          Print_Default_Printer& out);

// The program's default-printer query (Install_Default_Printer_Query): the system's default printer
// becomes the session's printer, set up and described by Print_Setup_Describe; false, with nothing
// changed, when the system has no printer.
bool Print_Default_Printer_Setup(std::int32_t orientation, std::int32_t duplex, Print_Default_Printer& out);

// Prints document window `id` on one page of `printer`: opens the document and page, prints the
// window's picture (Print_Window_Offscreen) and closes them. False when the printer cannot be opened
// (the user is told) or no picture was printed.
bool Print_Document_Window(QPrinter& printer, std::int32_t id);

// File, Print (2192): the print dialog on the session's printer, then the window printed when the
// dialog is accepted. Nothing for an id that is no document.
void Print_Command(std::int32_t id);

// File, Print Preview (2191): the preview of the window's page on the session's printer, modal.
void Print_Preview_Command(std::int32_t id);

// The print popup "Popup Menu - Printer" in the user-interface language: Exit, Print, a separator,
// Pan and Zoom greyed. The caller destroys it.
Menu_Handle Printer_Popup_Menu_Create(std::int32_t language);

// Shows the print popup for `window` at a point in its client coordinates and returns the command
// chosen, 0 when it was dismissed.
std::int32_t Show_Menu_Popup_Printer(Window_Key window, int x, int y);
