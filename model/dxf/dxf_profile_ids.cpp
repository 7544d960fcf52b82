#include "model/dxf/dxf_profile_ids.h"

#include "base/box_test.h"
#include "base/message_box.h"
#include "base/row_sort.h"
#include "mesh/color_module.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_stage.h"
#include "model/dxf/dxf_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/view_pixel_scale.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::function<void(std::int32_t)> dxf_profile_ids_repaint_sink;
std::function<int()> offset_dialog_sink;

double Dxf_Profile_Ids_Xmin(int i) { return DXF.Model(i).Range[0]; }
double Dxf_Profile_Ids_Xmax(int i) { return DXF.Model(i).Range[1]; }
double Dxf_Profile_Ids_Ymin(int i) { return DXF.Model(i).Range[2]; }
double Ymax(int i) { return DXF.Model(i).Range[3]; }

std::int32_t& ID(int i) { return DXF.Model(i).Profile.ID; }
std::uint8_t& Picked(int i) { return DXF.Model(i).Profile.Picked; }

void Clear_Picked() {
    for (int i = 1; i <= DXF.nModel; ++i) Picked(i) = 0;
}

// place[i - 1] = the position (1 .. n) of profile i when columns run left to right (mirrored: right to
// left) by the centre of their x-interval, and each column top to bottom.
std::vector<int> Position_Places(bool mirrored) {
    const int n = DXF.nModel;
    std::vector<int> place;
    if (n <= 0) return place;
    double x_ref = Dxf_Profile_Ids_Xmax(1), y_ref = 0.0;
    for (int i = 1; i <= n; ++i) {
        x_ref = std::max(x_ref, Dxf_Profile_Ids_Xmax(i));
        y_ref = std::min(y_ref, Dxf_Profile_Ids_Ymin(i));
    }
    std::vector<double> keys(2 * static_cast<std::size_t>(n), 0.0);
    std::vector<char> in_column(n + 1, 0), member(n + 1, 0);
    for (int d = 1; d <= n; ++d) {
        if (in_column[d]) continue;
        double l = Dxf_Profile_Ids_Xmin(d), h = Dxf_Profile_Ids_Xmax(d);
        std::fill(member.begin(), member.end(), 0);
        auto take = [&](int i) {
            if (i == d || in_column[i] || member[i]) return;
            if (Dxf_Profile_Ids_Xmin(i) <= h && Dxf_Profile_Ids_Xmax(i) >= l) {
                member[i] = 1;
                l = std::min(l, Dxf_Profile_Ids_Xmin(i));
                h = std::max(h, Dxf_Profile_Ids_Xmax(i));
            }
        };
        for (int i = 1; i <= n; ++i) take(i);
        for (int i = n; i >= 1; --i) take(i);
        member[d] = 1;
        const double centre = 0.5 * (l + h);
        for (int i = 1; i <= n; ++i) {
            if (!member[i]) continue;
            keys[2 * (i - 1)] = mirrored ? x_ref - centre : centre;
            keys[2 * (i - 1) + 1] = -(0.5 * (Dxf_Profile_Ids_Ymin(i) + Ymax(i)) + y_ref);
            in_column[i] = 1;
        }
    }
    std::vector<int> rank(n), order(n);
    for (int i = 0; i < n; ++i) rank[i] = order[i] = i + 1;
    Sort_Rows_R8(rank.data(), order.data(), keys.data(), n, 2);
    place.assign(rank.begin(), rank.end());
    return place;
}

void Number_By_Places(const std::vector<int>& place, bool from_zero) {
    for (int i = 1; i <= DXF.nModel; ++i) ID(i) = place[i - 1] - (from_zero ? 1 : 0);
}

bool Inside_Client(const Window_View& view, int x, int y) {
    return x >= view.Client_Area[0] && x < view.Client_Area[2] && y >= view.Client_Area[1] &&
           y < view.Client_Area[3];
}

} // namespace

std::int16_t DXF_Tool_Mode_Low() { return Model_Word_Low(DXF.Tool_Mode); }
std::int16_t DXF_Tool_Mode_High() { return Model_Word_High(DXF.Tool_Mode); }
void DXF_Set_Tool_Mode(std::int16_t mode, std::int16_t next) { DXF.Tool_Mode = Model_Word(mode, next); }

void Profile_Set_Display() {
    for (int i = 1; i <= DXF.nModel; ++i) {
        Model& m = DXF.Model(i);
        std::memset(m.Name.C, ' ', sizeof m.Name.C);
        m.Name_Flag = 0;
        m.Display_Word = Model_Word(1, -1);
        m.Label_Word = 0;
        Import_Color_Bytes(i, m.Color);
    }
}

void Profile_Sort_Left_To_Right() {
    if (DXF.nModel <= 0) return;
    const bool from_zero = DXF_Tool_Mode_High() == 0;
    Number_By_Places(Position_Places(false), from_zero);
    if (from_zero)
        DXF_Set_Tool_Mode(1, 0);
    else
        DXF_Set_Tool_Mode(2, 1);
    Clear_Picked();
}

void Profile_Sort_By_Position() {
    if (DXF.nModel <= 0) return;
    const std::int16_t mode = DXF_Tool_Mode_Low();
    if (mode == 3 || mode == 4) {
        Profile_Sort_Left_To_Right();
        return;
    }
    const bool from_zero = DXF_Tool_Mode_High() == 0;
    Number_By_Places(Position_Places(true), from_zero);
    if (from_zero)
        DXF_Set_Tool_Mode(3, 0);
    else
        DXF_Set_Tool_Mode(4, 1);
    // The numbering starts a new click sequence: a flag left from an earlier one would keep its profile
    // out of the shift and give two profiles one identifier.
    Clear_Picked();
}

void Profile_Shift_IDs(std::int32_t first) {
    if (DXF.nModel > 0) {
        std::int64_t m = 2147483647;
        for (int i = 1; i <= DXF.nModel; ++i) m = std::min<std::int64_t>(m, std::llabs(ID(i)));
        for (int i = 1; i <= DXF.nModel; ++i) {
            ID(i) = static_cast<std::int32_t>(ID(i) - m + first);
            Picked(i) = 0;
        }
    }
    Profile_Renumber();
}

std::int32_t DXF_Pick_Profile(Window_View& view, std::int32_t mouse, bool skip_picked) {
    const int x = Model_Word_Low(mouse);
    const int y = Model_Word_High(mouse);
    if (!Inside_Client(view, x, y)) return 0;
    view.Mouse[0] = x;
    view.Mouse[1] = view.Client_Area[3] - y;
    const double w = view.Viewport[2], h = view.Viewport[3];
    if (!(w > 0.0) || !(h > 0.0)) return 0; // a window without area shows nothing to pick
    double p[2] = {};
    View_Pixel_To_World(view.Viewport[0], view.Viewport[1], w, h, view.View_Box[0], view.View_Box[1],
                        view.View_Box[2], view.View_Box[3], view.Mouse[0], view.Mouse[1], p[0], p[1]);
    for (int i = 1; i <= DXF.nModel; ++i) {
        if (skip_picked && Picked(i) == 1) continue;
        const double* r = DXF.Model(i).Range;
        const double bmin[2] = {r[0], r[2]}, bmax[2] = {r[1], r[3]};
        int ok = 0;
        Box_Contains_Point(2, p, bmin, bmax, ok);
        if (ok) return i;
    }
    return 0;
}

void Profile_Pick_Next_ID(Window_View& view, std::int32_t mouse, std::int32_t& changed) {
    changed = 0;
    const int n = DXF.nModel;
    if (n <= 0) return;
    const std::int16_t mode = DXF_Tool_Mode_Low();
    if (mode < 1 || mode > 4) return;
    int next = DXF_Tool_Mode_High();
    const int k = DXF_Pick_Profile(view, mouse, next != 0);
    if (k == 0) return;
    const bool from_zero = mode == 1 || mode == 3;
    if (from_zero) {
        if (next < 1 || next >= n) next = 0;
    } else if (next < 2 || next > n) {
        next = 1;
    }
    const std::int32_t old = ID(k);
    for (int i = 1; i <= n; ++i)
        if (i != k && Picked(i) != 1 && ID(i) <= old) ID(i) += 1;
    ID(k) = next;
    Picked(k) = 1;
    ++next;
    if (from_zero ? next >= n : next > n) {
        Clear_Picked();
        next = from_zero ? 0 : 1;
    }
    DXF_Set_Tool_Mode(mode, static_cast<std::int16_t>(next));
    changed = 1;
}

void Profile_Delete_Picked(Window_View& view, std::int32_t mouse, std::int32_t& changed) {
    changed = 0;
    if (DXF.nModel <= 0) return;
    const int k = DXF_Pick_Profile(view, mouse);
    if (k == 0) return;
    const std::string id = std::to_string(ID(k));
    if (MDI.nMDI < 1) return;
    DXF_Repaint_Window();
    changed = 1;
    std::string question = Dxf_Text("Are you sure you want to delete 'ID = %1' ?",
                                    "'ID = %1'을(를) 삭제하시겠습니까 ?", Language_Index);
    question.replace(question.find("%1"), 2, id);
    MsgBox_Set_Text(MsgBox.Text, question);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    if (Show_Message_Box_UTF8(MsgBox) != IDYES) return;
    const std::int32_t d = ID(k);
    const std::int32_t n = DXF.nModel;
    DXF_Delete_Model(DXF.Model, k, k);
    // The array may hold spare records behind the profiles in use: one profile fewer in use.
    DXF.nModel = n - 1;
    for (int i = 1; i <= DXF.nModel; ++i)
        if (ID(i) >= d) ID(i) -= 1;
}

void DXF_Pick_Offset(Window_View& view, std::int32_t mouse, std::int32_t& changed) {
    changed = 0;
    if (DXF.nModel <= 0) return;
    const int k = DXF_Pick_Profile(view, mouse);
    if (k == 0) return;
    DXF.Offset_ID = ID(k);
    DXF.Offset_Value = DXF.Model(k).Profile.Offset;
    if (MDI.nMDI < 1) return;
    DXF_Repaint_Window();
    const int result = offset_dialog_sink ? offset_dialog_sink() : 0;
    if (result == 0 || k > DXF.nModel) return;
    DXF.Model(k).Profile.Offset = DXF.Offset_Value;
    changed = 1;
}

namespace {
const Hook_Registration DXF_Set_Repaint_Sink_Registration(
    "DXF_Set_Repaint_Sink", [] { return static_cast<bool>(dxf_profile_ids_repaint_sink); },
    [] { dxf_profile_ids_repaint_sink = {}; });
} // namespace

void DXF_Set_Repaint_Sink(std::function<void(std::int32_t id)> sink) {
    dxf_profile_ids_repaint_sink = std::move(sink);
}
namespace {
const Hook_Registration DXF_Set_Offset_Dialog_Sink_Registration(
    "DXF_Set_Offset_Dialog_Sink", [] { return static_cast<bool>(offset_dialog_sink); },
    [] { offset_dialog_sink = {}; });
} // namespace

void DXF_Set_Offset_Dialog_Sink(std::function<int()> sink) { offset_dialog_sink = std::move(sink); }

void DXF_Repaint_Window() {
    if (MDI.nMDI < 1 || !dxf_profile_ids_repaint_sink) return;
    dxf_profile_ids_repaint_sink(MDI.nMDI);
}
