/*
 * Fills the print record from an installable default-printer query and runs the start-up sequence
 * of system report and print set-up. The query is shared state in this unit: Setup_Module_Print
 * calls it in mode 1 and takes the paper size and keys from its answer.
 */
#include "platform/system_report.h"

#include "platform/hook_registry.h"
#include "platform/log.h"
#include "platform/system_info.h"

#include <utility>

Print_Module Print;

namespace {

Print_Default_Printer_Query Default_Printer_Query;

// The first callback tells whether a query is installed; the second removes it by installing an
// empty one.
const Hook_Registration Install_Default_Printer_Query_Registration(
    "Install_Default_Printer_Query", [] { return static_cast<bool>(Default_Printer_Query); },
    [] { Install_Default_Printer_Query(nullptr); });

constexpr std::size_t PRINTER_NAME_BYTES = 127;

} // namespace

void Install_Default_Printer_Query(Print_Default_Printer_Query query) {
    Default_Printer_Query = std::move(query);
}

std::string Print_Setup_Printer_Name(const std::string& name) {
    std::string text = name.substr(0, name.find(','));
    if (text.size() > PRINTER_NAME_BYTES) {
        // text[end] is the first byte to be dropped. If a two-byte UTF-8 character fills bytes 126
        // and 127, the cut moves back to 126.
        std::size_t end = PRINTER_NAME_BYTES;
        // Back to the first byte of the character that would be cut.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.resize(end);
    }
    return text;
}

void Setup_Module_Print(int& mode) {
    if (mode == 0) Print = Print_Module();
    if (mode == 1) {
        Print_Default_Printer printer;
        // The query receives the record's orientation and duplex mode, so mode 0 must have set
        // them before.
        if (!Default_Printer_Query || !Default_Printer_Query(Print.Orientation, Print.Duplex, printer))
            return;
        Log_Write("PrinterName " + Print_Setup_Printer_Name(printer.Name));
        Log_Write_Values("PD.hDC", {static_cast<double>(printer.Device)});
        Print.hDevMode = printer.Dev_Mode;
        Print.hDevNames = printer.Dev_Names;
        // The division is done in integers: width 287 and offset 118 give 287 + 11 - 2 = 296.
        Print.PaperSize.cx = printer.Horz_Size + printer.Offset_X / 10 - 2;
        Print.PaperSize.cy = printer.Vert_Size + printer.Offset_Y / 10 - 2;
        Log_Write_Values("Print.PaperSize.cx-Print.PaperSize.cy",
                         {double(Print.PaperSize.cx), double(Print.PaperSize.cy)});
        Log_Write_Values("Print.hDevMode-Print.hDevNames",
                         {static_cast<double>(Print.hDevMode), static_cast<double>(Print.hDevNames)});
    }
    Log_Label(" Setup_Module_Print", mode);
}

void Setup_Module_All(int& mode) {
    if (mode == 0) {
        Setup_Module_OS(0);
        // Setup_Module_Print takes its mode by reference, so a variable is needed.
        int print_mode = 0;
        Setup_Module_Print(print_mode);
        print_mode = 1;
        Setup_Module_Print(print_mode);
    }
    Log_Label(" Setup_Module_All", mode);
}
