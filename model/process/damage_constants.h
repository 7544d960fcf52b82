// The damage models the solver can accumulate during forming (expert parameter I6 of the process
// record) and the constants some of them need, as the damage-model popup of the process-control
// dialog offers them: the names of the codes, the popup's five-entry model list with the constant each
// entry shows, the popup's texts, and its edit of a copy that OK commits into a Process record.
//
// Codes: 0 and 1 Cockroft & Latham normalized, 2 Cockroft & Latham, 3 Brozzo, 4 Freudenthal,
// 5 McClintock, 6 Oyane, 7 Norris, 8 Rice & Tracey. The list offers 0, 5, 3, 6 and 8, in that order;
// 2, 4 and 7 can be stored (read from a file) but not picked. A model's constant sits in
// Damage_Constant at its code: n at position 1 (shown read-only), c at 6, A at 8 (positions from 1,
// Damage_Constant[position - 1]).
#pragma once

#include "model/records/process_record.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int DAMAGE_MODEL_ENTRIES = 5;
constexpr int DAMAGE_MODEL_EXPERT_I = 6; // I6 carries the code: Expert_I[DAMAGE_MODEL_EXPERT_I - 1]

// One entry of the popup's model list.
struct Damage_Model_Entry {
    std::int32_t Code; // the code OK stores
    const char* Text;  // the list's text, the same in every language
    int Constant;      // position (1 to 10) of the entry's constant, 0 when it has none
    bool Editable;     // whether the user may change that constant
};

// Entry 0 to 4 of the model list; an index outside gives entry 0.
const Damage_Model_Entry& Damage_Model_List_Entry(int entry);

// The list entry that stands for a code: 0 for codes 0 and 1 and every code outside 0 to 8, 1 for 5,
// 2 for 3, 3 for 6, 4 for 8; -1 (no selection) for 2, 4 and 7, which the list does not offer.
int Damage_Model_Entry_Of(std::int32_t code);

// The name of a code as the integer expert-parameter list shows it, trailing blanks removed:
// "Cockroft & Latham Normalized" for 0 and 1, ..., "Rice & Tracy" for 8, "Unknown" for any other.
std::string Damage_Model_Name(std::int32_t code);

// The damage-model code of a record (I6).
std::int32_t Damage_Model_Code(const Process& record);

// A constant as the popup's field shows it: fixed point with 11 decimals, trailing zeros and a bare
// point removed, no blanks (3.9 -> "3.9", 1.0 -> "1"). Large values keep every digit; the field
// scrolls.
std::string Damage_Constant_Text(double value);

enum Damage_Text_Id {
    DAMAGE_TEXT_CAPTION,
    DAMAGE_TEXT_GROUP,
    DAMAGE_TEXT_DEFAULT,
    DAMAGE_TEXT_OK,
    DAMAGE_TEXT_CANCEL,
    DAMAGE_TEXT_COUNT
};

// The popup's texts (Language_Index values): Korean for 5, English for every other value. The
// caption, OK and Cancel read the same in every language.
std::string_view Damage_Popup_Text(Damage_Text_Id id, std::int32_t language);

// The label of an entry's constant with its leading blank, as the system writes it (a doubled
// ampersand stands for one); empty for an entry without a constant.
std::string_view Damage_Constant_Label(int entry, std::int32_t language);

// What the popup holds while it is open: its own copy of the record's model choice and constants.
// Nothing reaches the record before OK.
struct Damage_Popup_Work {
    int Entry = -1; // selected entry of the model list, -1 for none
    double Constant[PROCESS_DAMAGE_SIZE] = {};
};

// The copy the popup opens with: the entry that stands for the record's code and its constants.
Damage_Popup_Work Damage_Popup_Open(const Process& record);

// Default: all ten constants to the values the expert defaults give them (n 1.0, c 3.9, A 0.427, the
// rest 0) and McClintock selected. The record's code changes only when OK follows.
void Damage_Popup_Default(Damage_Popup_Work& popup);

// OK: the popup's constants into the record and, with an entry selected, the entry's code into I6
// and, for an editable constant, the field's text (its first 260 characters) read into its position
// through the typed-number reader: a number above 0, or the text the field showed for the popup's
// constant, which keeps that constant exactly. The read-only n is never read back. With no selection
// the code stays as it was (2, 4 and 7 survive an OK). Returns the refusal message for a text that is
// no number or not above 0, which names the constant by its label; then the record is unchanged.
// Empty when the commit was taken.
std::string Damage_Popup_Commit(const Damage_Popup_Work& popup, std::string_view field_text, Process& record,
                                std::int32_t language);
