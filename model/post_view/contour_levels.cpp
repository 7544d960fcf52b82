/*
 * Moves the legend range of the shown variable from the post record into an editable form and
 * back. Pst_Contour_Form_Load fills the form, and Pst_Contour_OK checks it and writes the record
 * only when the whole choice is accepted. Pst_Contour_Customize wraps this in the menu action and
 * refreshes the display after an OK. The form carries its own variable code, so load and store
 * address the same entries of the record's per-variable arrays.
 */
#include "model/post_view/contour_levels.h"

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/post_view/post_view_texts.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"

#include <cstdlib>

namespace {

// One row per text. A null entry has no wording here and is left to Post_View_Text, so code that
// reads Texts directly must allow for null.
struct Contour_Text_Row {
    Pst_Contour_Text Id;
    const char* const Texts[5]; // English, simplified Chinese, traditional Chinese, Japanese, Korean
};

// The dialog's own texts are English in Chinese and Japanese (Korean has its own); the messages take
// their Chinese and Japanese texts from the post view's table.
constexpr Contour_Text_Row CONTOUR_TEXTS[] = {
    {Pst_Contour_Text::Caption,
     {"Customize Contour Levels...", "Customize Contour Levels...", "Customize Contour Levels...",
      "Customize Contour Levels...", "등고선 레벨 설정"}},
    {Pst_Contour_Text::Group,
     {"Contour Levels", "Contour Levels", "Contour Levels", "Contour Levels", "등고선 레벨"}},
    {Pst_Contour_Text::Local, {"&Local", "&Local", "&Local", "&Local", "지역"}},
    {Pst_Contour_Text::Global, {"&Global", "&Global", "&Global", "&Global", "전역"}},
    {Pst_Contour_Text::User, {"&User", "&User", "&User", "&User", "사용자"}},
    {Pst_Contour_Text::Min, {"Min:", "Min:", "Min:", "Min:", "최소:"}},
    {Pst_Contour_Text::Max, {"Max:", "Max:", "Max:", "Max:", "최대:"}},
    {Pst_Contour_Text::OK, {"&OK", "&OK", "&OK", "&OK", "확인(&O)"}},
    {Pst_Contour_Text::Cancel, {"&Cancel", "&Cancel", "&Cancel", "&Cancel", "취소(&C)"}},
    {Pst_Contour_Text::User_Min, {"User Min", nullptr, nullptr, nullptr, "사용자 최소"}},
    {Pst_Contour_Text::User_Max, {"User Max", nullptr, nullptr, nullptr, "사용자 최대"}},
    {Pst_Contour_Text::Enter_Min,
     {"Enter Minimum Value...!", nullptr, nullptr, nullptr, "최소값을 입력하십시오...!"}},
    {Pst_Contour_Text::Enter_Max,
     {"Enter Maximum Value...!", nullptr, nullptr, nullptr, "최대값을 입력하십시오...!"}},
};
// Pst_Contour_Text_Of uses the enumerator's value as the row index, so a new text needs its row at
// the same place as its enumerator.
static_assert(Text_Rows_In_Order(CONTOUR_TEXTS));

std::string Contour_Text(Pst_Contour_Text id) { return Pst_Contour_Text_Of(id, Language_Index); }

// Refuses a field with `message`: shown in an error box, the field given to the caller.
bool Contour_Refuse(const std::string& message, int field, int* refused) {
    Typed_Refusal_Show(message);
    // The caller may pass no pointer. The constant false lets Pst_Contour_OK refuse and return in
    // one statement.
    if (refused) *refused = field;
    return false;
}

} // namespace

std::int32_t Pst_Contour_Code(const PST_Module& pst) {
    const int code = std::abs(static_cast<int>(Model_Word_Low(pst.Variable)));
    // The sign is dropped, so a low half of -76 gives 76. 0 is free to mean that no variable has
    // levels, because codes start at 1.
    return code >= 1 && code <= PST_VARIABLE_CODE_MAX ? code : 0;
}

Pst_Contour_Form Pst_Contour_Form_Load(const PST_Module& pst) {
    Pst_Contour_Form form;
    form.Code = Pst_Contour_Code(pst);
    if (form.Code == 0) return form;
    const int c = form.Code;
    const double values[PST_CONTOUR_FIELDS] = {pst.Local_Min[c],  pst.Local_Max[c], pst.Global_Min[c],
                                               pst.Global_Max[c], pst.User_Min[c],  pst.User_Max[c]};
    // Text and Shown start out equal. Pst_Contour_OK later passes both to the number reader with
    // the stored value, so a field left alone keeps its full precision: a stored 1/3 shows as
    // 0.33333 but stays 1/3.
    for (int k = 0; k < PST_CONTOUR_FIELDS; ++k)
        form.Text[k] = form.Shown[k] = Forming_Real_Text(values[k], 5);
    const std::int32_t mode = pst.Contour_Mode[c];
    // An unknown stored mode becomes Local in the form only; the record keeps its value until OK.
    form.Mode = mode == PST_CONTOUR_GLOBAL || mode == PST_CONTOUR_USER ? mode : PST_CONTOUR_LOCAL;
    return form;
}

bool Pst_Contour_User_Enabled(const Pst_Contour_Form& form) { return form.Mode == PST_CONTOUR_USER; }

bool Pst_Contour_OK(PST_Module& pst, const Pst_Contour_Form& form, int* refused) {
    // The code comes from the form, not from pst.Variable, so the choice goes to the variable the
    // form was loaded for.
    const int c = form.Code;
    if (c < 1 || c > PST_VARIABLE_CODE_MAX) return false;
    // The user texts are not read on this path, so an empty or unreadable user field cannot block
    // a choice of Local or Global.
    if (form.Mode != PST_CONTOUR_USER) {
        pst.Contour_Mode[c] = form.Mode == PST_CONTOUR_GLOBAL ? PST_CONTOUR_GLOBAL : PST_CONTOUR_LOCAL;
        pst.Contour_Done = 1;
        return true;
    }
    const std::string& min_text = form.Text[PST_CONTOUR_USER_MIN];
    const std::string& max_text = form.Text[PST_CONTOUR_USER_MAX];
    // Both fields are tested for emptiness before either is read as a number, so an empty maximum
    // is reported ahead of an unreadable minimum.
    if (min_text.empty())
        return Contour_Refuse(Contour_Text(Pst_Contour_Text::Enter_Min), PST_CONTOUR_USER_MIN, refused);
    if (max_text.empty())
        return Contour_Refuse(Contour_Text(Pst_Contour_Text::Enter_Max), PST_CONTOUR_USER_MAX, refused);
    const Typed_Field min_field{Contour_Text(Pst_Contour_Text::User_Min), Typed_Any()};
    // The reader gets the current text, the text first shown and the stored value, which it needs
    // to tell an untouched field from a typed one.
    const Typed_Number low = Typed_Number_Read(min_text, form.Shown[PST_CONTOUR_USER_MIN], pst.User_Min[c],
                                               min_field, Language_Index);
    if (!low) return Contour_Refuse(low.Refusal, PST_CONTOUR_USER_MIN, refused);
    const Typed_Field max_field{Contour_Text(Pst_Contour_Text::User_Max), Typed_Any()};
    const Typed_Number high = Typed_Number_Read(max_text, form.Shown[PST_CONTOUR_USER_MAX], pst.User_Max[c],
                                                max_field, Language_Index);
    if (!high) return Contour_Refuse(high.Refusal, PST_CONTOUR_USER_MAX, refused);
    // An empty or inverted range gives no legend: the maximum must lie above the minimum.
    if (!(low.Value < high.Value))
        return Contour_Refuse(Typed_Refusal_Text(max_field.Name, Typed_Above(low.Value), Language_Index),
                              PST_CONTOUR_USER_MAX, refused);
    // Nothing is written above this point in user mode, so a refusal leaves the old range and mode
    // whole. Limits of 2 and 5 get here; 5 and 5 do not, nor does a limit that is NaN, since the
    // comparison must hold.
    pst.User_Min[c] = low.Value;
    pst.User_Max[c] = high.Value;
    pst.Contour_Mode[c] = PST_CONTOUR_USER;
    pst.Contour_Done = 1;
    return true;
}

// Resetting the flag keeps a 1 left by an earlier OK from being taken for the result of this
// opening.
void Pst_Contour_Open(PST_Module& pst) { pst.Contour_Done = 0; }

void Pst_Contour_Close() { Set_Status_Text(std::string()); }

int Pst_Contour_Customize(const Pst_Contour_Menu_Acts& acts) {
    // Tested first, so the modeless dialogs stay open when there is nothing to customize.
    if (Pst_Contour_Code(PST) == 0) return 0;
    if (acts.Close_Modeless) acts.Close_Modeless();
    // Without a dialog callback the result is 0, the same as a cancel, and no refresh follows.
    const int result = acts.Run_Dialog ? acts.Run_Dialog() : 0;
    // The refresh comes after the dialog has returned, when the new mode and range are already in
    // the record.
    if (result == 1) Pst_Update('U');
    return result;
}

std::string Pst_Contour_Text_Of(Pst_Contour_Text id, std::int32_t language) {
    return Post_View_Text(CONTOUR_TEXTS[static_cast<int>(id)].Texts, language);
}
