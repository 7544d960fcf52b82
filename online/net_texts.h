// The network library's texts in the five user-interface languages: its numbered messages (1013 to
// 1057, from the library's own table) and the fixed texts of its progress dialogs. A language
// without a version of its own shows the English text.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The library's message `number` in a language (Language_Index values); empty for a number the
// library has no text for.
std::string_view VEQ_Net_Text(int number, std::int32_t language);

// The fixed texts of the progress dialogs.
enum VEQ_Dialog_Text_Id : int {
    VEQ_TEXT_TRANSFER_CAPTION, // dialog 1000
    VEQ_TEXT_DOWNLOAD_CAPTION, // dialog 1002
    VEQ_TEXT_CANCEL,
    VEQ_TEXT_FILE,           // the label before the file name
    VEQ_TEXT_MOVED,          // dialog 1000: the label before the bytes moved
    VEQ_TEXT_MOVED_DOWNLOAD, // dialog 1002: the same
    VEQ_TEXT_OF,             // between the bytes moved and the total
    VEQ_TEXT_SAVE_PATH,      // dialog 1002: the label over the save path
    VEQ_DIALOG_TEXT_COUNT
};

std::string_view VEQ_Dialog_Text(VEQ_Dialog_Text_Id id, std::int32_t language);

// The numbers VEQ_Net_Text has a text for, in increasing order.
std::span<const int> VEQ_Net_Text_Numbers();
