#include "platform/system_report.h"

#include "platform/log.h"
#include "platform/system_info.h"

Print_Module Print;

void Setup_Module_Print(int& mode) {
    if (mode == 0) Print = Print_Module();
    if (mode == 1) {
        Log_Write("No printer is used");
        return;
    }
    Log_Label(" Setup_Module_Print", mode);
}

void Setup_Module_All(int& mode) {
    if (mode == 0) {
        Setup_Module_OS(0);
        int print_mode = 0;
        Setup_Module_Print(print_mode);
        print_mode = 1;
        Setup_Module_Print(print_mode);
    }
    Log_Label(" Setup_Module_All", mode);
}
