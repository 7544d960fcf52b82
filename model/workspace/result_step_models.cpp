#include "model/workspace/result_step_models.h"

#include "base/message_box.h"
#include "mesh/color_module.h"
#include "mesh/modl_record.h"
#include "model/post_view/result_to_model.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "model/records/workspace_module.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/imported_models.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Body_State { Taken, Empty, Damaged };

// The note after an import that left damaged bodies out; %1 their number.
constexpr std::array<std::string_view, 5> LEFT_OUT_TEXT = {
    "Damaged bodies of the result step that were not added to the workspace: %1",
    "结果步骤中未添加到工作区的损坏实体数：%1",
    "結果步驟中未加入工作區的損壞實體數：%1",
    "作業領域に追加されなかった結果ステップの破損ボディ数：%1",
    "작업 영역에 추가되지 않은 해석결과 단계의 손상된 바디 수: %1",
};

template <class List> bool Result_Step_Models_Holds(const List& list, std::int64_t n) {
    return n <= 0 || list.Count() >= n;
}

// Whether the list holds n values and each lies in lo..hi.
bool Values_Within(const Array_I4& list, std::int64_t n, std::int32_t lo, std::int32_t hi) {
    if (n <= 0) return true;
    if (list.Count() < n) return false;
    const std::int32_t* p = list.Data();
    return std::all_of(p, p + n, [&](std::int32_t v) { return v >= lo && v <= hi; });
}

// A body as it is copied: every list of a group in use holds the group's items, and every reference
// names an item of the body (0 is "none" for the links).
Body_State Copy_State(const Model& b) {
    const std::int64_t nv = std::max(b.V3.nXYZ, 0), ne = std::max(b.E2.nEdge, 0);
    const std::int64_t nf = std::max(b.T3.nFace, 0), nl = std::max(b.Line.nLine, 0);
    if (nl == 0 && (nv == 0 || nf == 0)) return Body_State::Empty;
    const auto v = static_cast<std::int32_t>(nv), e = static_cast<std::int32_t>(ne);
    const auto f = static_cast<std::int32_t>(nf);
    const bool sound = Result_Step_Models_Holds(b.V3.XYZ, 3 * nv) && Values_Within(b.V3.Edge, nv, 0, e) &&
                       Values_Within(b.V3.Face, nv, 0, f) && Result_Step_Models_Holds(b.V3.Type, nv) &&
                       Values_Within(b.E2.Edge, 2 * ne, 1, v) && Values_Within(b.E2.Face, 2 * ne, 0, f) &&
                       Result_Step_Models_Holds(b.E2.Angl, ne) && Result_Step_Models_Holds(b.E2.Type, ne) &&
                       Values_Within(b.T3.Face, 3 * nf, 1, v) &&
                       Result_Step_Models_Holds(b.T3.Norm, 3 * nf) &&
                       Values_Within(b.T3.Edge, 3 * nf, 0, e) && Result_Step_Models_Holds(b.T3.Type, nf) &&
                       Result_Step_Models_Holds(b.Line.Line_Val, 3 * nl) &&
                       Result_Step_Models_Holds(b.Line.Line_Idx, 4 * nl);
    return sound ? Body_State::Taken : Body_State::Damaged;
}

// The items of a group the rebuild reads: the body's own (the kept count), or the used count where
// the record keeps none.
std::int32_t Own_Items(std::int32_t kept, std::int32_t used) { return std::max(kept > 0 ? kept : used, 0); }

// A body as it is rebuilt from its own vertices and its triangles (or, without triangles, its
// quadrilaterals): the lists hold them and every corner names one of those vertices.
Body_State Rebuild_State(const Model& b) {
    const std::int64_t nv = Own_Items(b.V3.kXYZ, b.V3.nXYZ);
    const std::int64_t nf = Own_Items(b.T3.kFace, b.T3.nFace), nq = Own_Items(b.Q4.kFace, b.Q4.nFace);
    if (nf == 0 && nq == 0) return Body_State::Empty;
    const auto v = static_cast<std::int32_t>(nv);
    bool sound = Result_Step_Models_Holds(b.V3.XYZ, 3 * nv);
    if (nf > 0)
        sound =
            sound && Values_Within(b.T3.Face, 3 * nf, 1, v) && Result_Step_Models_Holds(b.T3.Norm, 3 * nf);
    else
        sound =
            sound && Values_Within(b.Q4.Face, 4 * nq, 1, v) && Result_Step_Models_Holds(b.Q4.Norm, 3 * nq);
    return sound ? Body_State::Taken : Body_State::Damaged;
}

// The path PST_Body_To_Model takes: a 2-D body with outline points is copied, any other rebuilt.
Body_State Post_State(const Model& b) { return b.Line.nLine > 0 ? Copy_State(b) : Rebuild_State(b); }

// A body of quadrilaterals alone (a revolved die), which SRF_Body_To_Model rebuilds as triangles.
bool Quadrilateral_Body(const Model& b) { return b.Line.nLine <= 0 && b.T3.nFace <= 0 && b.Q4.nFace > 0; }

// The path SRF_Body_To_Model takes.
Body_State Import_State(const Model& b) { return Quadrilateral_Body(b) ? Rebuild_State(b) : Copy_State(b); }

// A group's item and facing bytes: one per item, all 0.
void Cleared_Bytes(Array_I1& list, std::int32_t n) {
    list.Alloc(n);
    std::fill(list.begin(), list.end(), std::int8_t{0});
}

// Header, groups and outline points of a copied body; the tail (range to counters) is Copy_Tail's.
void Copy_Surface(const Model& b, Model& m) {
    Model_Import_Defaults(m, b.Kind, 1);
    m.Model_Flag = 0;
    m.Layer_Exp = b.Layer_Exp;
    m.Tag = b.Tag;
    m.Dim = b.Dim;
    m.T4.nPoly = 0;

    const std::int32_t nv = std::max(b.V3.nXYZ, 0);
    if (nv > 0) {
        m.V3.XYZ = b.V3.XYZ, m.V3.Edge = b.V3.Edge, m.V3.Face = b.V3.Face, m.V3.Type = b.V3.Type;
        Cleared_Bytes(m.V3.Item_Flag, nv), Cleared_Bytes(m.V3.Show, nv);
    } else {
        m.V3 = Model_V3{};
    }
    m.V3.nXYZ = nv;
    m.V3.kXYZ = 0;

    const std::int32_t ne = std::max(b.E2.nEdge, 0);
    if (ne > 0) {
        m.E2.Edge = b.E2.Edge, m.E2.Face = b.E2.Face, m.E2.Angl = b.E2.Angl, m.E2.Type = b.E2.Type;
        Cleared_Bytes(m.E2.Item_Flag, ne), Cleared_Bytes(m.E2.Show, ne);
    } else {
        m.E2 = Model_E2{};
    }
    m.E2.nEdge = ne;
    m.E2.kEdge = 0;

    const std::int32_t nf = std::max(b.T3.nFace, 0);
    if (nf > 0) {
        m.T3.Face = b.T3.Face, m.T3.Norm = b.T3.Norm, m.T3.Edge = b.T3.Edge, m.T3.Type = b.T3.Type;
        Cleared_Bytes(m.T3.Item_Flag, nf), Cleared_Bytes(m.T3.Show, nf);
    } else {
        m.T3 = Model_T3{};
    }
    m.T3.nFace = nf;
    m.T3.kFace = 0;

    if (b.Line.nLine > 0) {
        m.Line.Line_Val = b.Line.Line_Val;
        m.Line.Line_Idx = b.Line.Line_Idx;
        m.Line.nLine = b.Line.nLine;
        m.Line.kLine = m.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE;
    } else {
        m.Line = Model_Line{};
    }
    m.Line_Set = Model_Line_Set{};
    m.Line_Point = Model_Line_Point{};
}

void Copy_Tail(const Model& b, Model& m) {
    std::copy(b.Range, b.Range + 6, m.Range);
    m.Volume = b.Volume;
    m.Measure_2 = b.Measure_2;
    m.nMulti = b.nMulti;
    m.nNull = b.nNull;
    m.nOpen = b.nOpen;
}

// Runs the conversion of all bodies; a stop on the way (an internal check, memory) is shown and
// nothing is appended.
bool Result_Step_Models_Convert_All(const std::function<void()>& convert) {
    const auto stopped = [](const Fatal_Stop_Error& e) {
        MODL_Clear(MODL);
        Set_Progress(PROGRESS_CLOSE);
        Hook_Message_Box(e.what(), MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    };
    return Run_Operation(stopped, convert);
}

// Appends the converted bodies and tells how many damaged ones were left out.
std::int32_t Finish(std::vector<Model>& models, std::int32_t damaged, std::string_view note,
                    std::vector<std::string> row_names = {}) {
    const std::int32_t added = WSP_Append_Imported_Models(models, note, std::move(row_names));
    if (damaged > 0) {
        Log_Write(" Result bodies: " + std::to_string(damaged) + " damaged bodies left out");
        std::string text(LEFT_OUT_TEXT[static_cast<std::size_t>(Language_Column(Language_Index))]);
        text.replace(text.find("%1"), 2, std::to_string(damaged));
        Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION);
    }
    return added;
}

struct Body_Group {
    std::string_view Prefix; // of the model names of a result file
    std::string_view Label;  // of the extract entries of the shown step
    std::int32_t Kind;       // of the extract entries and the stage lists
};
constexpr std::array<Body_Group, 3> GROUPS = {{
    {"WPCS", "Workpiece_", 30},
    {"UDIE", "Upper_Die_", 34},
    {"LDIE", "Lower_Die_", 38},
}};

// The bodies of group g (0 workpiece, 1 upper die, 2 lower die) of a buffer and how many it holds:
// the count, never more than the array holds.
template <class Module> std::pair<const Model_Array*, std::int32_t> Group_Bodies(const Module& r, int g) {
    const Model_Array& a = g == 0 ? r.WPCS : g == 1 ? r.UDIE : r.LDIE;
    const std::int32_t n = g == 0 ? r.nWPCS : g == 1 ? r.nUDIE : r.nLDIE;
    return {&a, std::clamp(n, 0, a.Count())};
}

} // namespace

void SRF_Body_To_Model(const Model& body, Model& model, std::int32_t index) {
    if (Quadrilateral_Body(body)) {
        // Kind 0 names no stage entry: the display words are the body's own.
        Model_From_Result_Body(body, model, 0, 0);
        model.Label_Word = 0;
        Import_Color_Bytes(index, model.Color);
        return;
    }
    Copy_Surface(body, model);
    model.Label_Word = 0;
    Import_Color_Bytes(index, model.Color);
    Copy_Tail(body, model);
}

std::int32_t WSP_Models_From_SRF(std::string_view path) {
    std::int32_t held = 0;
    for (int g = 0; g < 3; ++g) held += std::max(g == 0 ? SRF.nWPCS : g == 1 ? SRF.nUDIE : SRF.nLDIE, 0);
    if (held <= 0) return 0;

    // A model is named by the body's number across the three groups, its row by the number within
    // the body's own group: one upper die after one workpiece is model UDIE02_ on row UDIE01_.
    std::vector<Model> models;
    std::vector<std::string> row_names;
    std::int32_t damaged = 0, before = 0;
    const bool converted = Result_Step_Models_Convert_All([&] {
        for (int g = 0; g < 3; ++g) {
            const auto [bodies, n] = Group_Bodies(SRF, g);
            // Bodies counted that the array does not hold are missing, as damaged ones are.
            damaged += std::max(g == 0 ? SRF.nWPCS : g == 1 ? SRF.nUDIE : SRF.nLDIE, 0) - n;
            for (std::int32_t j = 1; j <= n; ++j) {
                const Model& body = (*bodies)(j);
                const Body_State state = Import_State(body);
                if (state == Body_State::Damaged) ++damaged;
                if (state != Body_State::Taken) continue;
                Model& m = models.emplace_back();
                Model_Reset(m);
                SRF_Body_To_Model(body, m, WSP.nModel + static_cast<std::int32_t>(models.size()));
                const std::string_view prefix = GROUPS[static_cast<std::size_t>(g)].Prefix;
                m.Name.Set(WSP_Imported_Model_Name(prefix, before + j, path));
                m.Name_Flag = 1;
                row_names.push_back(WSP_Imported_Model_Name(prefix, j, path));
            }
            before += n;
        }
    });
    SRF_Reset(SRF);
    if (!converted || !WSP_Imported_Models_Finite(models, path)) return 0;
    return Finish(models, damaged, SRF_FILE_NOTE, std::move(row_names));
}

void PST_Body_To_Model(const Model& body, Model& model, std::int32_t kind, std::int32_t body_number) {
    if (body.Line.nLine > 0) {
        Copy_Surface(body, model);
        PST_Apply_Stage_Attributes(model, body, kind, body_number);
        model.Name.Clear();
        model.Name_Flag = 0;
        Copy_Tail(body, model);
    } else {
        Model_From_Result_Body(body, model, kind, body_number);
    }
}

void PST_Fill_Step_Extract_Lists() {
    PST_Extract_Lists& x = PST.Extract;
    PST_Free_Extract_Lists(x);
    const std::int32_t counts[3] = {std::max(PST.nWPCS, 0), std::max(PST.nUDIE, 0), std::max(PST.nLDIE, 0)};
    const std::int32_t n = counts[0] + counts[1] + counts[2];
    if (n <= 0) return;
    const PST_Step_Directory& s = PST.Step;
    const std::int32_t step = s.Current >= 1 && s.Current <= std::min(s.nStep, s.Step_Number.Count())
                                  ? s.Step_Number(s.Current)
                                  : 0;
    PST_Resize_Extract_Lists(x, n);
    std::int32_t row = 0;
    for (int g = 0; g < 3; ++g)
        for (std::int32_t j = 1; j <= counts[g]; ++j) {
            ++row;
            const Body_Group& group = GROUPS[static_cast<std::size_t>(g)];
            x.Name(row).Set(std::string(group.Label) + std::to_string(j) + "_step_" + std::to_string(step));
            x.Kind(row) = group.Kind;
            x.Index(row) = j;
            x.Note(row).Set(POST_STEP_NOTE);
            x.Type(row).Clear();
        }
    x.nItem = n;
}

std::int32_t Model_From_PST_Step() {
    if (std::max(PST.nWPCS, 0) + std::max(PST.nUDIE, 0) + std::max(PST.nLDIE, 0) <= 0) return 0;
    const std::int16_t analysis = Model_Word_Low(PST.Kind);
    const bool two_d = analysis == 2 || analysis == -2;
    const PST_Extract_Lists& x = PST.Extract;
    const std::int32_t rows =
        std::max(std::min({x.nItem, x.Name.Count(), x.Kind.Count(), x.Index.Count()}), 0);

    std::vector<Model> models;
    std::int32_t damaged = 0;
    const bool converted = Result_Step_Models_Convert_All([&] {
        for (std::int32_t j = 1; j <= rows; ++j) {
            const std::int32_t kind = x.Kind(j), number = x.Index(j);
            const int g = kind >= 30 && kind <= 33   ? 0
                          : kind >= 34 && kind <= 37 ? 1
                          : kind >= 38 && kind <= 41 ? 2
                                                     : -1;
            const auto [bodies, n] = g < 0   ? std::pair<const Model_Array*, std::int32_t>{nullptr, 0}
                                     : two_d ? Group_Bodies(SRF, g)
                                             : Group_Bodies(PST, g);
            // An entry that names no body of its group is as damaged as a body that cannot be read.
            const Body_State state =
                number >= 1 && number <= n ? Post_State((*bodies)(number)) : Body_State::Damaged;
            if (state == Body_State::Damaged) ++damaged;
            if (state != Body_State::Taken) continue;
            Model& m = models.emplace_back();
            Model_Reset(m);
            PST_Body_To_Model((*bodies)(number), m, kind, number);
            m.Name = x.Name(j);
            m.Name_Flag = 1;
        }
    });
    if (two_d) SRF_Reset(SRF);
    if (!converted) return 0;
    return Finish(models, damaged, POST_STEP_NOTE);
}
