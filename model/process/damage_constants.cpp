/*
 * Keeps the damage-model choice and its constants consistent between the record and a popup that
 * edits a copy. Damage_Popup_Open fills the copy, Damage_Popup_Default may overwrite it, and
 * Damage_Popup_Commit checks the typed constant before it writes anything back. Model codes and
 * list entries are separate numberings, joined by LIST in one direction and Damage_Model_Entry_Of
 * in the other.
 */
#include "model/process/damage_constants.h"

#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"

#include <algorithm>
#include <iterator>

namespace {

// The order of these rows is the entry numbering that Damage_Model_Entry_Of, Damage_Popup_Default
// and the popup's selection rely on. Moving a row means changing the numbers there as well.
constexpr Damage_Model_Entry LIST[DAMAGE_MODEL_ENTRIES] = {
    {0, "Cockroft & Latham Normalized", 0, false},
    {5, "McClintock", 1, false},
    {3, "Brozzo, Deluca & Rendina", 0, false},
    {6, "Oyane, Okimoto & Shima", 6, true},
    {8, "Rice & Tracey", 8, true},
};

// Names by code 0 to 8.
constexpr const char* NAMES[] = {
    "Cockroft & Latham Normalized",
    "Cockroft & Latham Normalized",
    "Cockroft & Latham",
    "Brozzo, Deluca & Rendina",
    "Freudenthal",
    "McClintock",
    "Oyane, Okimoto & Shima",
    "Norris, Reaugh, Moran & Quinnones",
    "Rice & Tracy",
};

// English and Korean, by Damage_Text_Id.
constexpr const char* DAMAGE_CONSTANTS_TEXTS[DAMAGE_TEXT_COUNT][2] = {
    {"Damage Model...", "Damage Model..."},
    {"Damage Model", "손상 모델"},
    {"Defa&ult", "초기화(&U)"},
    {"&OK", "&OK"},
    {"&Cancel", "&Cancel"},
};

// Constant labels of entries 1, 3 and 4, English and Korean.
constexpr const char* LABEL_N[2] = {" Strain Hardening Coefficient (n)", " 변형 경화 계수 (n)"};
constexpr const char* LABEL_C[2] = {" Oyane Constant (c)", " Oyane 상수 (c)"};
constexpr const char* LABEL_A[2] = {" Rice && Tracey Constant (A)", " Rice && Tracey 상수 (A)"};

constexpr std::size_t FIELD_TEXT_LIMIT = 260;

// An entry of -1, meaning no selection, fails here, so callers can pass the popup's entry straight
// in.
bool Valid_Entry(int entry) { return entry >= 0 && entry < DAMAGE_MODEL_ENTRIES; }

} // namespace

const Damage_Model_Entry& Damage_Model_List_Entry(int entry) { return LIST[Valid_Entry(entry) ? entry : 0]; }

// This is the reverse of LIST, written out by hand. It has to be kept in step with the Code
// column, or a record would open on one model and be saved as another.
int Damage_Model_Entry_Of(std::int32_t code) {
    switch (code) {
    case 2:
    case 4:
    case 7:
        return -1;
    case 3:
        return 2;
    case 5:
        return 1;
    case 6:
        return 3;
    case 8:
        return 4;
    default:
        return 0;
    }
}

std::string Damage_Model_Name(std::int32_t code) {
    std::string name =
        code >= 0 && code < static_cast<std::int32_t>(std::size(NAMES)) ? NAMES[code] : "Unknown";
    // For a name of blanks only, the search gives npos, and adding 1 wraps it to 0, so the whole
    // text is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::int32_t Damage_Model_Code(const Process& record) { return record.Expert_I[DAMAGE_MODEL_EXPERT_I - 1]; }

std::string Damage_Constant_Text(double value) { return Process_Real_Text(value); }

std::string_view Damage_Popup_Text(Damage_Text_Id id, std::int32_t language) {
    if (id < 0 || id >= DAMAGE_TEXT_COUNT) return {};
    return English_Or_Korean(DAMAGE_CONSTANTS_TEXTS[id][0], DAMAGE_CONSTANTS_TEXTS[id][1], language);
}

std::string_view Damage_Constant_Label(int entry, std::int32_t language) {
    if (!Valid_Entry(entry)) return {};
    // The label is chosen by the constant's position, not by the entry number, so reordering LIST
    // does not affect it.
    switch (LIST[entry].Constant) {
    case 1:
        return English_Or_Korean(LABEL_N[0], LABEL_N[1], language);
    case 6:
        return English_Or_Korean(LABEL_C[0], LABEL_C[1], language);
    case 8:
        return English_Or_Korean(LABEL_A[0], LABEL_A[1], language);
    default:
        return {};
    }
}

Damage_Popup_Work Damage_Popup_Open(const Process& record) {
    Damage_Popup_Work popup;
    popup.Entry = Damage_Model_Entry_Of(Damage_Model_Code(record));
    std::copy(std::begin(record.Damage_Constant), std::end(record.Damage_Constant), popup.Constant);
    return popup;
}

void Damage_Popup_Default(Damage_Popup_Work& popup) {
    // The same values the expert defaults give; the damage constants do not depend on the dimension.
    Process defaults;
    // A scratch record takes the defaults, so only the damage constants are carried over and the
    // user's other expert parameters stay as they are.
    PRJ_Process_Default_Expert(defaults);
    std::copy(std::begin(defaults.Damage_Constant), std::end(defaults.Damage_Constant), popup.Constant);
    popup.Entry = 1;
}

// The work runs in two stages: the field is read and checked first, then the record is written. A
// refusal returns between the two, which is what keeps a failed OK from leaving the record half
// changed.
std::string Damage_Popup_Commit(const Damage_Popup_Work& popup, std::string_view field_text, Process& record,
                                std::int32_t language) {
    const bool entry = Valid_Entry(popup.Entry);
    const Damage_Model_Entry& e = LIST[entry ? popup.Entry : 0];
    double typed = 0;
    // Only an editable entry has its field read. The position check also keeps the index into
    // Constant within the array.
    const bool read = entry && e.Editable && e.Constant >= 1 && e.Constant <= PROCESS_DAMAGE_SIZE;
    if (read) {
        // The constant divides (c) or scales (A) the damage integral: only a positive one means anything.
        std::string name(Damage_Constant_Label(popup.Entry, language));
        // The search resumes after the ampersand that was kept, so each doubled pair becomes one:
        // "Rice && Tracey" is named "Rice & Tracey" in the message.
        for (std::size_t p = name.find("&&"); p != std::string::npos; p = name.find("&&", p + 1))
            name.erase(p, 1);
        name.erase(0, name.find_first_not_of(' '));
        // The comparison value comes from the popup, not the record, so after Damage_Popup_Default
        // it is the default constant.
        const double stored = popup.Constant[e.Constant - 1];
        const Typed_Number v =
            Typed_Number_Read(field_text.substr(0, std::min(field_text.size(), FIELD_TEXT_LIMIT)),
                              Damage_Constant_Text(stored), stored, {name, Typed_Above(0)}, language);
        if (!v) return v.Refusal;
        typed = v.Value;
    }
    // All constants are copied before the typed one is stored; in the other order the popup's
    // older value would overwrite what the user typed.
    std::copy(std::begin(popup.Constant), std::end(popup.Constant), record.Damage_Constant);
    // With no selection the constants are still taken over, but the code is left alone, since
    // entry 0 stands in for e here and its code was not chosen.
    if (!entry) return {};
    record.Expert_I[DAMAGE_MODEL_EXPERT_I - 1] = e.Code;
    if (read) record.Damage_Constant[e.Constant - 1] = typed;
    return {};
}
