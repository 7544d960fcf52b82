// The automatic layering of thin plates without its window: the hand-over record between the model
// panel and the "Auto Layer for Thin Plates" dialog, the dialog's texts and its OK check.
//
// A model's layer count is 2^n; the dialog edits only n (Model.Layer_Exp). The panel fills
// AutoLayer_Request from the model, runs the dialog, and copies Exponent back into the model only
// when the dialog ends with 1. The dialog works on its own copy of n and writes Exponent only after
// an accepted check, so a cancelled or closed dialog leaves the record as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct AutoLayer_Request_Record {
    std::int32_t Document = 0; // MDI_Table id of the panel's document
    std::int8_t Exponent = 0;  // n of the 2^n layers (Model.Layer_Exp narrowed to a byte)
};

// One process-wide record; only one dialog runs at a time (it is modal).
extern AutoLayer_Request_Record AutoLayer_Request;

// Bounds of n: 1 to 512 layers.
constexpr std::int8_t AUTOLAYER_EXPONENT_MIN = 0;
constexpr std::int8_t AUTOLAYER_EXPONENT_MAX = 9;

// The most characters of the edit field that the check reads.
constexpr std::size_t AUTOLAYER_TEXT_MAX = 261;

// The OK check on the text of the edit field (its first AUTOLAYER_TEXT_MAX characters). An empty
// text shows "Enter n...!" as a task-modal error box through MsgBox and returns false with exponent
// unchanged, and so does a text that is no whole number from 0 to 9, with the message of the
// typed-number reader naming n. Such a number becomes exponent, and the check returns true.
bool AutoLayer_Check_Input(std::string_view text, std::int8_t& exponent);

// The texts of the dialog.
enum class AutoLayer_Text_Id { Caption, Group, Label, OK, Cancel };

// A text in the language: English for 0, 2, 3 and 4, Korean for 5, and the dialog's original texts
// (caption "AutoLayer for Thin Plate") for any other value. UTF-8.
std::string_view AutoLayer_Text(AutoLayer_Text_Id id, std::int32_t language);
