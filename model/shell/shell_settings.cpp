#include "model/shell/shell_settings.h"

std::int32_t Language_Index = LANGUAGE_ENGLISH;
Pane_Layout_Record Pane_Layout;
Dialog_Placement_Record Dialog_Placement;

bool Language_Index_Known(std::int32_t index) {
    return index == LANGUAGE_ENGLISH || index == LANGUAGE_CHINESE_SIMPLIFIED ||
           index == LANGUAGE_CHINESE_TRADITIONAL || index == LANGUAGE_JAPANESE || index == LANGUAGE_KOREAN;
}

Support_Contact_Record Support_Contact;
