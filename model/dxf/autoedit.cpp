/*
 * Edits one working copy of a contour and writes it back to its model only after the checks pass.
 * AutoEdit_Make_Work_Profile must run first, because it fills the record that the corner commands,
 * the cell commit and AutoEdit_Apply then fetch through AutoEdit_Work_Profile. Corners lie in two
 * flat parallel lists, three reals and four integers per corner, and nLine says how many corners
 * count. Inserting, deleting or accepting a cell changes only these lists and nLine, so the
 * outline is out of date until AutoEdit_Preview_Refresh runs.
 */
#include "model/dxf/autoedit.h"

#include "base/message_box.h"
#include "mesh/surface_model_copy.h"
#include "model/dxf/autoedit_heat.h"
#include "model/dxf/autoedit_state.h"
#include "model/dxf/autoedit_texts.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_check.h"
#include "model/dxf/dxf_profile_outline.h"
#include "model/dxf/dxf_profile_tri.h"
#include "model/dxf/profile_transfer.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/stages/stage_windows.h"
#include "platform/hooks.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

void Autoedit_Show_Error(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR | MB_OK);
    Show_Message_Box_UTF8(MsgBox);
}

// Value k (from 0) of the corner list and of the attribute list; nullptr beyond the list.
double* Corner_Value(Model& m, int k) {
    Array_R8& v = m.Line.Line_Val;
    // The limit is the size of the list, not 3 * nLine, so the slot behind the last corner can be
    // reached while a corner is being added.
    return k >= 0 && k < v.Count() ? &v(v.Lower() + k) : nullptr;
}
std::int32_t* Corner_Attr(Model& m, int k) {
    Array_I4& a = m.Line.Line_Idx;
    return k >= 0 && k < a.Count() ? &a(a.Lower() + k) : nullptr;
}

} // namespace

Model* AutoEdit_Target_Model(std::int32_t doc) {
    const std::int32_t o = AutoEdit_Ordinal_Of(doc);
    switch (AutoEdit_Family_Of(doc)) {
    case AUTOEDIT_WORKPIECE:
        // The ordinal must fit both the stated count and the array: with nWPCS 3 but an array of
        // 2, ordinal 3 gives nullptr.
        return o >= 1 && o <= std::min(PRJ.nWPCS, PRJ_WPCS.Count()) ? &PRJ_WPCS(o) : nullptr;
    case AUTOEDIT_UPPER_DIE:
        return o >= 1 && o <= std::min(PRJ.nUDIE, PRJ_UDIE.Count()) ? &PRJ_UDIE(o) : nullptr;
    case AUTOEDIT_LOWER_DIE:
        return o >= 1 && o <= std::min(PRJ.nLDIE, PRJ_LDIE.Count()) ? &PRJ_LDIE(o) : nullptr;
    case AUTOEDIT_WORKSPACE:
        return o >= 1 && o <= std::min(WSP.nModel, WSP_Model.Count()) ? &WSP_Model(o) : nullptr;
    default:
        return nullptr;
    }
}

bool AutoEdit_Make_Work_Profile(std::int32_t doc) {
    // Looked up before anything is freed, so a document without a model leaves the present profile
    // alone.
    const Model* target = AutoEdit_Target_Model(doc);
    if (!target) return false;
    // A fresh record, so that nothing of an earlier profile stays behind the copy.
    DXF_Free_Model(DXF.Model);
    DXF_Resize_Model(DXF.Model, 1);
    // AutoEdit_Work_Profile finds the record through nModel, so this must be 1 before any corner
    // command runs.
    DXF.nModel = DXF.kModel = 1;
    Model_Copy_To_Edit(*target, DXF.Model(1));
    Profile_AutoEdit_Apply();
    return true;
}

void AutoEdit_Preview_Refresh() {
    AutoEdit_Activate_View();
    Profile_AutoEdit_Apply();
    // Comes last so that the window draws the outline just rebuilt.
    AutoEdit_Repaint_View();
}

int AutoEdit_Insert_Position(int selected, bool add) {
    const Model* w = AutoEdit_Work_Profile();
    const int n = w ? w->Line.nLine : 0;
    // With 4 corners and row 1 selected, Insert gives 1 and Add gives 2; with no selection they
    // give 0 and 4.
    if (selected < 0 || selected >= n) return add ? n : 0;
    return add ? selected + 1 : selected;
}

bool AutoEdit_New_Corner(int p) {
    Model* w = AutoEdit_Work_Profile();
    if (!w) return false;
    Model_Line& line = w->Line;
    const int n = std::max(0, line.nLine);
    p = std::clamp(p, 0, n);
    // Both lists need room for n + 1 corners: with n = 4 that is 15 reals and 20 integers. If
    // either is short, both grow to 15 corners, 45 reals and 60 integers, which keeps them
    // parallel.
    if (line.Line_Val.Count() < 3 * (n + 1) || line.Line_Idx.Count() < 4 * (n + 1)) {
        line.Line_Val.Resize(3 * (n + 11));
        line.Line_Idx.Resize(4 * (n + 11));
        line.kLine = n + 11;
    }
    // Runs from the last corner down so that each one is moved before its slot is overwritten;
    // running upwards would copy corner p into all later places. With p = n nothing moves.
    for (int i = n - 1; i >= p; --i) {
        for (int j = 0; j < 3; ++j) *Corner_Value(*w, 3 * (i + 1) + j) = *Corner_Value(*w, 3 * i + j);
        for (int j = 0; j < 4; ++j) *Corner_Attr(*w, 4 * (i + 1) + j) = *Corner_Attr(*w, 4 * i + j);
    }
    // Slot p still holds the corner that was moved up, so every value is set anew.
    for (int j = 0; j < 3; ++j) *Corner_Value(*w, 3 * p + j) = 0;
    const std::int32_t attr[4] = {100, 1, 0, 100};
    for (int j = 0; j < 4; ++j) *Corner_Attr(*w, 4 * p + j) = attr[j];
    line.nLine = n + 1;
    return true;
}

int AutoEdit_Delete_Corner_At(int s) {
    Model* w = AutoEdit_Work_Profile();
    if (!w) return -1;
    const int n = w->Line.nLine;
    if (s < 0 || s >= n) return -1;
    // Runs upwards, the opposite of the insertion, because each corner moves one place down.
    for (int i = s + 1; i < n; ++i) {
        for (int j = 0; j < 3; ++j) {
            double* from = Corner_Value(*w, 3 * i + j);
            double* to = Corner_Value(*w, 3 * (i - 1) + j);
            if (from && to) *to = *from;
        }
        for (int j = 0; j < 4; ++j) {
            std::int32_t* from = Corner_Attr(*w, 4 * i + j);
            std::int32_t* to = Corner_Attr(*w, 4 * (i - 1) + j);
            if (from && to) *to = *from;
        }
    }
    w->Line.nLine = n - 1;
    // Of 4 corners, deleting row 3 returns 2 and deleting row 1 returns 1; deleting the only
    // corner gives min(0, -1) = -1.
    return std::min(s, n - 2);
}

void AutoEdit_Next_Cell(int key, bool shift, int last_column, int last_row, int& row, int& column) {
    // X is the first column of the walk, as AutoEdit_End_Cell_Edit accepts no column before it.
    Grid_Next_Cell(key, shift, AUTOEDIT_COL_X, last_column, last_row, row, column);
}

bool AutoEdit_End_Cell_Edit(int row, int column, std::string_view text, std::string& shown) {
    Model* w = AutoEdit_Work_Profile();
    if (!w || row < 0 || row >= w->Line.nLine || column < AUTOEDIT_COL_X || column > AUTOEDIT_COL_LAST)
        return false;
    const std::string field = AutoEdit_Field(text);
    if (field.empty()) {
        shown.clear(); // the cell shows nothing; the corner keeps its value
        return true;
    }
    if (column >= AUTOEDIT_COL_ATTR) {
        // Row 2, column 6 is entry 4 * 2 + 6 - 5 = 9, the second attribute of the third corner.
        // Attributes return before the radius check.
        std::int32_t* attr = Corner_Attr(*w, 4 * row + column - AUTOEDIT_COL_ATTR);
        if (!attr) return false;
        const std::optional<int> v = AutoEdit_Field_Int(field);
        if (!v) {
            Autoedit_Show_Error(std::string(AutoEdit_Text(AUTOEDIT_TEXT_NOT_A_NUMBER)));
            return false;
        }
        *attr = *v;
        shown = AutoEdit_Int_Text(*v);
        return true;
    }
    // Row 2, column 4 is entry 3 * 2 + 4 - 2 = 8, the radius of the third corner.
    double* value = Corner_Value(*w, 3 * row + column - AUTOEDIT_COL_X);
    if (!value) return false;
    const std::optional<double> v = AutoEdit_Field_Real(field);
    if (!v) {
        Autoedit_Show_Error(std::string(AutoEdit_Text(AUTOEDIT_TEXT_NOT_A_NUMBER)));
        return false;
    }
    if (column == AUTOEDIT_COL_R && *v < 0) {
        Autoedit_Show_Error(std::string(AutoEdit_Text(AUTOEDIT_TEXT_RADIUS_NEGATIVE)));
        return false;
    }
    // The new value goes into the profile before the check, which is handed only the corner
    // number, so the old one is kept for a refusal.
    const double previous = *value;
    *value = *v;
    // With fewer than three corners the radius check is skipped and the value is taken as typed.
    if (w->Line.nLine >= 3) {
        double largest = 0;
        std::int32_t corner = 0;
        Profile_Max_Corner_Radius(largest, corner, row + 1);
        if (corner != 0) {
            // Show the collision, then put the value back.
            AutoEdit_Preview_Refresh();
            std::string message;
            // Only a radius that is too large for its own corner gets the short text. Moving a
            // point can leave a neighbour without room, so that message names the corner, counted
            // from 1.
            if (column == AUTOEDIT_COL_R && corner == row + 1)
                message = std::string(AutoEdit_Text(AUTOEDIT_TEXT_RADIUS_TOO_LARGE));
            else
                message =
                    std::string(AutoEdit_Text(AUTOEDIT_TEXT_RADIUS_TOO_LARGE_AT)) + AutoEdit_Int_Text(corner);
            message += "\r\n";
            message += AutoEdit_Text(AUTOEDIT_TEXT_MAXIMUM_RADIUS);
            message += AutoEdit_Real_Text_Trimmed(largest);
            Autoedit_Show_Error(message);
            *value = previous;
            // The preview rebuilt the outline from the refused value; this brings it back in line
            // with the restored one.
            Profile_AutoEdit_Apply();
            return false;
        }
    }
    shown = AutoEdit_Real_Text(*v);
    return true;
}

namespace {

void Close_State() {
    DXF_Allocate_Entities(DXF);
    // Open is cleared before the repaint, since the work profile is drawn while it is 1. Doc and
    // View_Window stay set because the repaint needs them; AutoEdit_State_Close would clear both.
    AutoEdit_State.Open = 0;
    AutoEdit_Repaint_View();
}

} // namespace

bool AutoEdit_Apply(std::int32_t doc, std::string_view heat_text) {
    const AutoEdit_Family family = AutoEdit_Family_Of(doc);
    Model* target = AutoEdit_Target_Model(doc);
    Model* work = AutoEdit_Work_Profile();
    if (family != AUTOEDIT_NONE && target && work) {
        // A profile of fewer than three corners encloses nothing: it would replace the model by one
        // without faces.
        if (work->Line.nLine < 3) {
            Autoedit_Show_Error(std::string(AutoEdit_Text(AUTOEDIT_TEXT_TOO_FEW_CORNERS)));
            return false;
        }
        // Cell and corner changes may not have reached the outline yet, so it is rebuilt before it
        // is triangulated.
        Profile_AutoEdit_Apply();
        const std::int32_t keep = 1;
        Profile_Triangulate(keep);
        std::int32_t ok = 0;
        Profile_Check_Triangulation(*work, ok);
        if (ok != 1) {
            Profile_Invalid_Loop_Message();
            return false;
        }
        // Read after the shape checks and before the copy: the count lands in the work profile and
        // travels with it, and a refused text leaves the model untouched.
        if (AutoEdit_Is_Die(family) && !AutoEdit_Read_Heat_Elements(heat_text, *work)) return false;
        Model_Copy_From_Edit(*work, *target);
        // The copy brings new faces: the document shows them turned the right way at once.
        PRJ_Update_Model_Facing(doc, *target);
        const std::int32_t o = AutoEdit_Ordinal_Of(doc);
        // The range o to o limits the call to the edited entry; a workspace model takes none of
        // these three calls.
        if (family == AUTOEDIT_WORKPIECE) PRJ_To_PRE_WPCS(o, o);
        if (family == AUTOEDIT_UPPER_DIE) PRJ_To_PRE_UDIE(o, o);
        if (family == AUTOEDIT_LOWER_DIE) PRJ_To_PRE_LDIE(o, o);
    }
    Close_State();
    return true;
}

// The model needs no undoing, since the commands changed only the work profile.
void AutoEdit_Cancel() { Close_State(); }
