/*
 * Decides whether a DXF import may go ahead, and turns the profiles of the DXF record into
 * workspace bodies. DXF_Import_Project_Check only answers and shows refusals; the change it may
 * call for is made separately by WSP_Project_Make_2D. The conversion sorts the profile numbers by
 * identifier, then resets and fills one body per profile and appends it to the caller's list, so
 * the workspace is not touched here. The import dialog is reached through one installed runner,
 * shared by the installer, the hook registration and the call. The profile loops take the smaller
 * of DXF.nModel and the array's length as their limit.
 */
#include "model/dxf/drawing_bodies.h"

#include "base/message_box.h"
#include "model/dxf/dxf_module.h"
#include "model/records/post_record.h"
#include "model/records/process_record.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/settings/settings_ini.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/stages/model_dimension.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A list copied whole (its lower bound and every element) when the group is in use, else released.
template <class T> void Copy_List(const Typed_Array<T>& from, Typed_Array<T>& to, bool in_use) {
    // The caller passes whether the group's count is at least 1; an unused group drops whatever
    // the target list held before.
    if (in_use)
        to = from;
    else
        to.Free();
}

// The two byte lists of a group: exactly n zeros each, or released.
void Zero_Flags(Array_I1& a, Array_I1& b, std::int32_t n) {
    Array_Alloc_I1(a, n);
    Array_Alloc_I1(b, n);
    // Both lists are filled from end to end, so the result does not rest on what the allocation
    // leaves in them.
    std::fill(a.begin(), a.end(), std::int8_t{0});
    std::fill(b.begin(), b.end(), std::int8_t{0});
}

// A template because it needs only the member names of a face group. The count is taken over even
// when it is below 1, while the flag lists then get length 0, never a negative one.
template <class G> void Copy_Face_Group(const G& from, G& to) {
    to.nFace = from.nFace;
    const bool in_use = from.nFace >= 1;
    Copy_List(from.Face, to.Face, in_use);
    Copy_List(from.Norm, to.Norm, in_use);
    Copy_List(from.Edge, to.Edge, in_use);
    Copy_List(from.Type, to.Type, in_use);
    Zero_Flags(to.Item_Flag, to.Show, in_use ? from.nFace : 0);
}

// Counts the degenerate triangles of the body and marks their edges.
std::int32_t Mark_Degenerate_Triangles(Model& m) {
    const Model_T3& t3 = m.T3;
    Array_I4& edge_type = m.E2.Type;
    std::int32_t found = 0;
    for (int t = 1; t <= t3.nFace; ++t) {
        const int type_at = t3.Type.Lower() + t - 1;
        // A triangle without an entry in the type list counts as in use; only a negative type is
        // passed over.
        if (type_at <= t3.Type.Upper() && t3.Type(type_at) < 0) continue;
        // Starting below every number makes a triangle with no stored normal count as degenerate.
        // The same holds when all its components are NaN, since a comparison with NaN is false.
        double largest = -std::numeric_limits<double>::infinity();
        for (int k = 0; k < 3; ++k) {
            // Three components per triangle, whatever the lower bound: triangle 2 starts at
            // Lower() + 3.
            const int at = t3.Norm.Lower() + 3 * (t - 1) + k;
            if (at > t3.Norm.Upper()) break;
            const double c = std::fabs(t3.Norm(at));
            if (c > largest) largest = c;
        }
        // A unit normal such as (0, 0, 1) has 1 as its largest component and leaves here; a sliver
        // with all components near zero goes on to be counted.
        if (largest > PROFILE_NORMAL_EPS) continue;
        ++found;
        for (int k = 0; k < 3; ++k) {
            const int at = t3.Edge.Lower() + 3 * (t - 1) + k;
            if (at > t3.Edge.Upper()) break;
            const std::int32_t e = t3.Edge(at);
            // Edge numbers count from 1 whatever the list's lower bound; one past the list is no edge.
            if (e < 1 || e > std::min(m.E2.nEdge, edge_type.Count())) continue;
            // Overwrites the type copied from the profile. An edge shared with a sound neighbour
            // is marked too.
            edge_type(edge_type.Lower() + e - 1) = PROFILE_EDGE_DEGENERATE;
        }
    }
    return found;
}

DXF_Import_Dialog_Runner& Installed_Runner() {
    // Built on first use, so installing or testing the runner works whatever order the program's
    // static objects are initialised in.
    static DXF_Import_Dialog_Runner runner;
    return runner;
}

// Per text: English, simplified Chinese, traditional Chinese, Japanese, Korean.
const char* const REFUSE[5] = {
    "The project holds 3-D models. The profiles of a DXF drawing can only be imported into a 2-D project.",
    "项目中含有三维模型。DXF 图纸的轮廓只能导入二维项目。",
    "專案中含有三維模型。DXF 圖面的輪廓只能匯入二維專案。",
    "プロジェクトに3次元モデルがあります。DXF図面の輪郭は2次元プロジェクトにのみインポートできます。",
    "프로젝트에 3차원 모델이 있습니다. DXF 도면의 윤곽은 2차원 프로젝트에만 가져올 수 있습니다.",
};

const char* const REFUSE_3D_WORKSPACE[5] = {
    "The workspace holds 3-D models. The 2-D profiles of a DXF drawing cannot be added to them: remove "
    "the 3-D models from the workspace first.",
    "工作区中含有三维模型。DXF 图纸的二维轮廓不能与其并存：请先从工作区删除三维模型。",
    "工作區中含有三維模型。DXF 圖面的二維輪廓不能與其並存：請先從工作區刪除三維模型。",
    "作業領域に3次元モデルがあります。DXF図面の2次元輪郭はそれらと一緒に追加できません。先に作業領域から3次元"
    "モデルを"
    "削除してください。",
    "작업 영역에 3차원 모델이 있습니다. DXF 도면의 2차원 윤곽은 함께 추가할 수 없습니다. 먼저 작업 영역에서 "
    "3차원 "
    "모델을 삭제하십시오.",
};

const char* const STOPPED[5] = {
    "The DXF import was stopped: nothing was imported.",
    "DXF 导入已停止：未导入任何内容。",
    "DXF 匯入已停止：未匯入任何內容。",
    "DXFのインポートを中止しました。何もインポートされていません。",
    "DXF 가져오기를 중지했습니다. 아무것도 가져오지 않았습니다.",
};

// Each language must keep both %1 and %2, as the text is handed out unfilled; their order in the
// sentence is free.
const char* const NOT_FINITE[5] = {
    "The drawing %1 is not imported: %2 of its profiles have coordinates or an area that are not finite "
    "numbers (beyond what can be computed with).",
    "图纸 %1 未导入：其中 %2 个轮廓的坐标或面积不是有限数值（超出可计算范围）。",
    "圖面 %1 未匯入：其中 %2 個輪廓的座標或面積不是有限數值（超出可計算範圍）。",
    "図面 %1 はインポートされません。%2 "
    "個の輪郭の座標または面積が有限の数値ではありません（計算できる範囲を超えています）。",
    "도면 %1은(는) 가져오지 않습니다. 윤곽 %2개의 좌표 또는 면적이 유한한 숫자가 아닙니다(계산할 수 있는 "
    "범위를 넘음).",
};

// Goes through the shared MsgBox record, whose previous text and style are lost.
int Drawing_Bodies_Ask(std::string_view text, unsigned style) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(style);
    return Show_Message_Box_UTF8(MsgBox);
}

} // namespace

void Profile_To_WSP_Model(const Model& profile, Model& model) {
    // Header of a new 2-D region body with no result values, quadrilaterals, tetrahedra or hexahedra;
    // colour, labels and point sequences are the profile's, set below.
    Model_Import_Defaults(model, MODEL_KIND_2D, 1);
    model.Dim = 2;
    model.T4.nPoly = 0;

    // Vertices and edges.
    const Model_V3& v = profile.V3;
    // The count is copied as it stands; the lists follow only when it is at least 1.
    model.V3.nXYZ = v.nXYZ;
    const bool vertices = v.nXYZ >= 1;
    Copy_List(v.XYZ, model.V3.XYZ, vertices);
    Copy_List(v.Edge, model.V3.Edge, vertices);
    Copy_List(v.Face, model.V3.Face, vertices);
    Copy_List(v.Type, model.V3.Type, vertices);
    Zero_Flags(model.V3.Item_Flag, model.V3.Show, vertices ? v.nXYZ : 0);

    const Model_E2& e = profile.E2;
    model.E2.nEdge = e.nEdge;
    const bool edges = e.nEdge >= 1;
    Copy_List(e.Edge, model.E2.Edge, edges);
    Copy_List(e.Face, model.E2.Face, edges);
    Copy_List(e.Angl, model.E2.Angl, edges);
    Copy_List(e.Type, model.E2.Type, edges);
    Zero_Flags(model.E2.Item_Flag, model.E2.Show, edges ? e.nEdge : 0);

    Copy_Face_Group(profile.T3, model.T3);

    // The point sequences, each on its own count; their capacities are the lists' lengths.
    model.Line.nLine = profile.Line.nLine;
    const bool line = profile.Line.nLine >= 1;
    Copy_List(profile.Line.Line_Val, model.Line.Line_Val, line);
    Copy_List(profile.Line.Line_Idx, model.Line.Line_Idx, line);
    // Computed from the new body's own list, hence after the copy: the number of whole corners it
    // has room for.
    model.Line.kLine = model.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE;

    model.Line_Set.nSet = profile.Line_Set.nSet;
    Copy_List(profile.Line_Set.Set_Idx, model.Line_Set.Set_Idx, profile.Line_Set.nSet >= 1);
    model.Line_Set.kSet = model.Line_Set.Set_Idx.Count();

    const Model_Line_Point& p = profile.Line_Point;
    model.Line_Point.nLinePt = p.nLinePt;
    const bool points = p.nLinePt >= 1;
    Copy_List(p.Point_Vtx, model.Line_Point.Point_Vtx, points);
    Copy_List(p.Point_Aux1, model.Line_Point.Point_Aux1, points);
    Copy_List(p.Point_Aux2, model.Line_Point.Point_Aux2, points);
    // The vertex list alone sets the capacity of the three parallel lists.
    model.Line_Point.kLinePt = model.Line_Point.Point_Vtx.Count();

    // What the import dialog gave the profile, and its measures.
    model.Name = profile.Name;
    model.Name_Flag = profile.Name_Flag;
    model.Display_Word = profile.Display_Word;
    model.Label_Word = profile.Label_Word;
    std::copy(std::begin(profile.Color), std::end(profile.Color), std::begin(model.Color));
    std::copy(std::begin(profile.Range), std::end(profile.Range), std::begin(model.Range));
    model.Volume = profile.Volume;
    model.Measure_2 = profile.Measure_2;
    model.nMulti = profile.nMulti;
    // Must be set before the degenerate triangles are counted, because their number is added to
    // the profile's own.
    model.nNull = profile.nNull;
    model.nOpen = profile.nOpen;

    // A full-width counter: a drawing with many slivers never wraps it.
    if (model.T3.nFace >= 1) model.nNull += Mark_Degenerate_Triangles(model);
}

std::vector<std::int32_t> DXF_Profiles_By_Identifier() {
    // The smaller limit keeps every index within the array if the counter and the array's length
    // differ.
    const std::int32_t n = std::min(DXF.nModel, DXF_Model.Count());
    std::vector<std::int32_t> order;
    for (std::int32_t i = 1; i <= n; ++i) order.push_back(i);
    // Stability is what keeps array order among equal identifiers: identifiers 3, 1, 3, 2 give the
    // order 2, 4, 1, 3.
    std::stable_sort(order.begin(), order.end(), [](std::int32_t a, std::int32_t b) {
        return DXF_Model(a).Profile.ID < DXF_Model(b).Profile.ID;
    });
    return order;
}

std::int32_t DXF_Profiles_To_WSP_Models(std::vector<Model>& models) {
    const std::vector<std::int32_t> order = DXF_Profiles_By_Identifier();
    for (const std::int32_t i : order) {
        Model m;
        // Profile_To_WSP_Model expects a record in its initial state, so each body is reset before
        // it is filled.
        Model_Reset(m);
        Profile_To_WSP_Model(DXF_Model(i), m);
        // Moved, so the body's lists need not be copied a second time; m is a new object in the
        // next pass.
        models.push_back(std::move(m));
    }
    // Counts only the bodies added by this call; those already in the caller's list stay and are
    // not included.
    return static_cast<std::int32_t>(order.size());
}

namespace {
// Gives the hook registry a test for an installed runner and a way to clear it.
const Hook_Registration Install_DXF_Import_Dialog_Registration(
    "Install_DXF_Import_Dialog", [] { return static_cast<bool>(Installed_Runner()); },
    [] { Installed_Runner() = {}; });
} // namespace

// Replaces any earlier runner; an empty one uninstalls it.
void Install_DXF_Import_Dialog(DXF_Import_Dialog_Runner runner) { Installed_Runner() = std::move(runner); }

int Dialog_DXF_Import(std::string_view file_name) {
    const DXF_Import_Dialog_Runner& runner = Installed_Runner();
    // The test is needed because calling an empty std::function throws.
    return runner ? runner(file_name) : 0;
}

std::string_view DXF_Import_Refuse_Text(std::int32_t language) { return REFUSE[Language_Column(language)]; }
std::string_view DXF_Import_Refuse_3D_Workspace_Text(std::int32_t language) {
    return REFUSE_3D_WORKSPACE[Language_Column(language)];
}
std::string_view DXF_Import_Stopped_Text(std::int32_t language) { return STOPPED[Language_Column(language)]; }
std::string_view DXF_Import_Not_Finite_Text(std::int32_t language) {
    return NOT_FINITE[Language_Column(language)];
}

std::int32_t DXF_Profiles_Not_Finite() {
    const auto finite = [](const double* v, std::size_t n) {
        return std::all_of(v, v + n, [](double x) { return std::isfinite(x); });
    };
    std::int32_t bad = 0;
    for (std::int32_t p = 1; p <= std::min(DXF.nModel, DXF_Model.Count()); ++p) {
        const Model& m = DXF_Model(p);
        // Only complete coordinate triples that the list really holds are read, even if nXYZ is
        // larger.
        const std::int32_t n = std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3);
        // The test of n also keeps At from being asked for the first element of an empty list. A
        // coordinate can be finite while the area is not, so range and volume are tested as well.
        const bool ok = finite(m.Range, 6) && std::isfinite(m.Volume) &&
                        (n < 1 || finite(m.V3.XYZ.At(m.V3.XYZ.Lower()), 3 * static_cast<std::size_t>(n)));
        // Counts profiles, not values: one with ten bad coordinates adds 1.
        if (!ok) ++bad;
    }
    return bad;
}

DXF_Project_Change DXF_Import_Project_Check() {
    // 2-D profiles never join a workspace of 3-D models, whatever the project.
    if (WSP_Holds_Dimension(3)) {
        Drawing_Bodies_Ask(DXF_Import_Refuse_3D_Workspace_Text(Language_Index),
                           MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        return DXF_Project_Change::Refused;
    }
    // From here on the workspace's copy of the type is asked first; a 2-D type there settles the
    // matter without a look at the project's bodies.
    if (PRJ_Type_Is_2D(WSP.Info.Type)) return DXF_Project_Change::Keep;
    // Both low words must be 0, meaning that no kind is chosen. This comes before the count of
    // bodies, so bodies do not lead to a refusal in this case.
    if (Model_Word_Low(WSP.Info.Type) == 0 && Model_Word_Low(PRJ.Info.Type) == 0)
        return DXF_Project_Change::Make_2D;
    // A 3-D project's bodies cannot stay in a 2-D project; without bodies it simply becomes 2-D.
    if (PRJ.nWPCS + PRJ.nUDIE + PRJ.nLDIE > 0) {
        Drawing_Bodies_Ask(DXF_Import_Refuse_Text(Language_Index), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        return DXF_Project_Change::Refused;
    }
    return DXF_Project_Change::Make_2D;
}

void WSP_Project_Make_2D() {
    constexpr std::int32_t FORMING_2D = 2;
    // All three copies get the same type, so they cannot disagree about the project's kind;
    // DXF_Import_Project_Check reads two of them.
    for (PRJ_Info* info : {&PRJ.Info, &PRJ_Scratch.Info, &WSP.Info}) {
        info->Type = FORMING_2D;
        // Choices 1 and 2 are kept as they are; any other value, such as 3, becomes 2.
        if (info->Simulation != 1 && info->Simulation != 2) info->Simulation = 2;
    }
    PST.Kind = FORMING_2D;
    // The settings file's process values are read over the project's record, so both start from the
    // 2-D defaults.
    PRJ_Process_Default(Process_Edit);
    PRJ_Process_Default(PRJ.Process);
    // Has to follow the two default calls, which would otherwise wipe out the values read from the
    // settings file.
    Settings_INI("U");
    // Runs last; before the settings are read it would carry only the bare defaults.
    Process_Record_Copy(Process_Edit, PRJ.Process);
}
