#include "post/q3dsrf_dies.h"

#include "base/message_box.h"
#include "base/triangle_measure.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_bodies.h"
#include "post/q3dsrf_values.h"
#include "post/result_coordinates.h"
#include "post/result_die_models.h"
#include "post/result_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

namespace {

enum Die_Mesh_Text_Id : int { DIE_MESH_TEXT_OLD_VERSION, DIE_MESH_TEXT_NO_TEMPERATURE, DIE_MESH_TEXT_COUNT };

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
struct Die_Mesh_Text_Row {
    Die_Mesh_Text_Id Id;
    const char* Text[5];
};

constexpr Die_Mesh_Text_Row DIE_MESH_TEXTS[] = {
    {DIE_MESH_TEXT_OLD_VERSION,
     {"Not Supported with the Current Version", "当前版本不支持", "目前版本不支援",
      "現在のバージョンではサポートされていません", "현재 버전에서는 지원되지 않습니다"}},
    {DIE_MESH_TEXT_NO_TEMPERATURE,
     {"Could Not Find Die Temperature Results...!", "找不到模具温度结果...!", "找不到模具溫度結果...!",
      "金型温度の結果が見つかりません...!", "금형 온도 결과를 찾을 수 없습니다...!"}},
};

static_assert(std::size(DIE_MESH_TEXTS) == DIE_MESH_TEXT_COUNT && Text_Rows_In_Order(DIE_MESH_TEXTS),
              "one row per text, in the order of the ids");

std::string Die_Mesh_Text(Die_Mesh_Text_Id id, std::initializer_list<std::string_view> arguments = {}) {
    return Text_Fill(Language_Text(DIE_MESH_TEXTS[id].Text, Language_Index), arguments);
}

// An information box, once per file.
void Die_Mesh_Notice_Once(Q3DSRF_Unit& unit, const std::string& text) {
    if (!unit.Reported.insert(text).second) return;
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
    Show_Message_Box_UTF8(MsgBox);
}

constexpr std::int32_t DIE_MESH_DWELLING = 1;

// Puts mesh j of the die table into `body`; the body stays empty when the mesh holds nothing or
// cannot be read.
void Die_Mesh_Build(Q3DSRF_Unit& unit, std::int32_t j, std::int32_t copies, Model& body) {
    const std::int32_t nn = unit.Head.Die_Table[1 + j];
    const std::int32_t nf = unit.Head.Die_Table[21 + j];
    if (nn <= 0 || nf <= 0) return;
    std::vector<double>& xyz = unit.Reals;
    std::vector<std::int32_t>& tetra = unit.Words;
    if (Q3DSRF_Read_Reals_At(unit, 705 + 5 * j, 3 * static_cast<std::int64_t>(nn), xyz) !=
            Q3DSRF_Section::Read ||
        Q3DSRF_Read_Words_At(unit, 746 + 5 * j, 8 * static_cast<std::int64_t>(nf), tetra) !=
            Q3DSRF_Section::Read)
        return;
    PST_Build_Die_Temperature_Body(xyz, tetra, nn, nf, copies, body);
}

// The meshes for the bodies of one die kind, from table entry j + 1 on: each body is emptied, and
// the loop ends after the first body when `skip`, or when the table is exhausted.
void Die_Mesh_Loop(Q3DSRF_Unit& unit, Model_Array& dies, std::int32_t count, std::int32_t copies, bool skip,
                   std::int32_t meshes, std::int32_t& j) {
    const std::int32_t n = std::min(count, dies.Count());
    for (std::int32_t b = 1; b <= n; ++b) {
        Q3DSRF_Empty_Die_Body(dies(b), false);
        if (skip) return;
        if (++j > meshes) return;
        Die_Mesh_Build(unit, j, copies, dies(b));
    }
}

// Sizes a group to exactly `need` items with cleared lists when it holds fewer (its capacity is the
// length of its first flag list); a group that holds enough keeps its lists.
template <class Group> void Die_Mesh_Grow(Model& body, Group& group, void (*resize)(Model&, int), int need) {
    if (group.Item_Flag.Count() >= need) return;
    resize(body, 0);
    resize(body, need);
}

// The two flags after each of the six group counts.
void Die_Mesh_Clear_Group_Flags(Model& body) {
    body.V3.Flag_A = body.V3.Flag_B = body.E2.Flag_A = body.E2.Flag_B = 0;
    body.T3.Flag_A = body.T3.Flag_B = body.Q4.Flag_A = body.Q4.Flag_B = 0;
    body.T4.Flag_A = body.T4.Flag_B = body.H8.Flag_A = body.H8.Flag_B = 0;
}

// False (Fault set) when a die of the surface sections (m dies in the nr reals and ni words), or a die
// temperature mesh while die temperatures are shown, has a coordinate that is not a finite number.
bool Die_Sections_Finite(Q3DSRF_Unit& unit, const std::vector<double>& reals,
                         const std::vector<std::int32_t>& words, std::int64_t m, std::int64_t nr,
                         std::int64_t ni) {
    const Die_Model_Target target = PST_Die_Model_Target();
    std::string fault;
    if (!Die_Models_Finite(target, reals, words, static_cast<std::int32_t>(m),
                           static_cast<std::int32_t>(nr / (m + 1)), static_cast<std::int32_t>(ni / (m + 1)),
                           unit.Head.Step, fault))
        return Q3DSRF_Refuse(unit, fault);
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    if ((code != 81 && code != 82) || unit.Dir.JVERSION < 13 || !unit.Head.Die_Table_Loaded) return true;
    // The meshes in the order the die bodies take them: the upper dies, then the lower dies.
    const std::int32_t meshes = std::min(unit.Head.Die_Table[1], Q3DSRF_DIE_MESH_DISTINCT);
    std::vector<double> xyz;
    for (std::int32_t j = 1; j <= meshes; ++j) {
        const std::int32_t nn = unit.Head.Die_Table[1 + j];
        if (nn <= 0 || unit.Head.Die_Table[21 + j] <= 0 ||
            Q3DSRF_Read_Reals_At(unit, 705 + 5 * j, 3 * static_cast<std::int64_t>(nn), xyz) !=
                Q3DSRF_Section::Read)
            continue;
        const std::int64_t bad = Result_First_Non_Finite_Node(xyz.data(), nn, 3);
        if (bad == 0) continue;
        const bool upper = j <= PST.nUDIE;
        return Q3DSRF_Refuse(
            unit, Result_Node_Not_Finite_Text(
                      unit.Head.Step, Result_Body_Name(upper ? 1 : 2, upper ? j : j - PST.nUDIE), bad));
    }
    return true;
}

} // namespace

void Q3DSRF_Empty_Die_Body(Model& body, bool result_flags) {
    body.Kind = MODEL_KIND_SURFACE;
    body.Layer_Exp = 0;
    body.Tag = 0;
    body.Dim = 3;
    body.R1.nVal = body.R2.nVal = 0;
    if (result_flags) body.R1.Flag_A = body.R1.Flag_B = body.R2.Flag_A = body.R2.Flag_B = 0;
    body.V3.nXYZ = body.E2.nEdge = body.T3.nFace = body.Q4.nFace = body.T4.nPoly = body.H8.nPoly = 0;
    body.Line.nLine = body.Line_Set.nSet = body.Line_Point.nLinePt = 0;
    Die_Mesh_Clear_Group_Flags(body);
}

void Q3DSRF_Read_Die_Bodies(Q3DSRF_Unit& unit) {
    const std::int64_t m = std::abs(static_cast<std::int64_t>(unit.Head.DC[1]));
    const std::int64_t nr = Q3DSRF_Section_Length(unit, Q3DSRF_Family::D, 1);
    const std::int64_t ni = Q3DSRF_Section_Length(unit, Q3DSRF_Family::E, 1);
    std::vector<double>& reals = unit.Die_Reals;
    std::vector<std::int32_t>& words = unit.Die_Words;
    // Without a step loaded (a failed step read, or the flow grid's tables in place) there are no dies.
    const bool readable =
        unit.Head.Step != 0 && m != 0 && m < std::numeric_limits<std::int32_t>::max() && nr > 0 && ni > 0 &&
        Q3DSRF_Read_Reals(unit, Q3DSRF_Family::D, 1, nr, "D(2) - D(1)", reals) == Q3DSRF_Section::Read &&
        Q3DSRF_Read_Words(unit, Q3DSRF_Family::E, 1, ni, "E(2) - E(1)", words) == Q3DSRF_Section::Read;
    // Dies whose coordinates are no finite numbers refuse the step: the die bodies held stay.
    if (readable && !Die_Sections_Finite(unit, reals, words, m, nr, ni)) {
        Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
        return;
    }
    for (std::int32_t b = 1; b <= std::min(PST.nUDIE, PST.UDIE.Count()); ++b)
        Q3DSRF_Empty_Die_Body(PST.UDIE(b), true);
    for (std::int32_t b = 1; b <= std::min(PST.nLDIE, PST.LDIE.Count()); ++b)
        Q3DSRF_Empty_Die_Body(PST.LDIE(b), true);
    if (!readable) {
        PST.nUDIE = PST.nLDIE = 0;
        return;
    }
    PST_Build_Die_Bodies(reals, words, static_cast<std::int32_t>(m), static_cast<std::int32_t>(nr / (m + 1)),
                         static_cast<std::int32_t>(ni / (m + 1)));
    const int code = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));
    if (code == 81 || code == 82) Q3DSRF_Read_Die_Temperature_Meshes(unit);
}

bool Q3DSRF_Die_Coordinates_Finite(Q3DSRF_Unit& unit) {
    const std::int64_t m = std::abs(static_cast<std::int64_t>(unit.Head.DC[1]));
    const std::int64_t nr = Q3DSRF_Section_Length(unit, Q3DSRF_Family::D, 1);
    const std::int64_t ni = Q3DSRF_Section_Length(unit, Q3DSRF_Family::E, 1);
    if (unit.Head.Step == 0 || m == 0 || m >= std::numeric_limits<std::int32_t>::max() || nr <= 0 || ni <= 0)
        return true;
    std::vector<double> reals;
    std::vector<std::int32_t> words;
    // Sections that cannot be read are the die reader's to tell.
    if (Q3DSRF_Read_Reals_At(unit, 301, nr, reals) != Q3DSRF_Section::Read ||
        Q3DSRF_Read_Words_At(unit, 601, ni, words) != Q3DSRF_Section::Read)
        return true;
    return Die_Sections_Finite(unit, reals, words, m, nr, ni);
}

void Q3DSRF_Read_Die_Temperature_Meshes(Q3DSRF_Unit& unit) {
    if (unit.Head.Step == 0 || (PST.nUDIE < 1 && PST.nLDIE < 1)) return;
    if (unit.Dir.JVERSION < 13) {
        Q3DSRF_Report_Once(unit, Die_Mesh_Text(DIE_MESH_TEXT_OLD_VERSION));
        return;
    }
    // Files of version 13 carry no die table: they have no temperature meshes.
    const std::int32_t t = unit.Head.Die_Table_Loaded ? unit.Head.Die_Table[1] : 0;
    if (t < 1) {
        Die_Mesh_Notice_Once(unit, Die_Mesh_Text(DIE_MESH_TEXT_NO_TEMPERATURE));
        return;
    }
    if (t > Q3DSRF_DIE_MESH_DISTINCT)
        Q3DSRF_Report_Once(unit, Q2DSRF_Text(Q2DSRF_TEXT_DIE_MESH_BEYOND,
                                             {std::to_string(t), std::to_string(Q3DSRF_DIE_MESH_DISTINCT)}));
    const std::int32_t meshes = std::min(t, Q3DSRF_DIE_MESH_DISTINCT);

    const std::int32_t kind = Q3DSRF_Shown_Step_Kind();
    std::int32_t j = kind == DIE_MESH_DWELLING ? PST.nUDIE : 0;
    Die_Mesh_Loop(unit, PST.UDIE, PST.nUDIE, Q3DSRF_Copy_Count(PST.Mirror.UDIE), kind >= 1 && kind <= 3,
                  meshes, j);
    Die_Mesh_Loop(unit, PST.LDIE, PST.nLDIE, Q3DSRF_Copy_Count(PST.Mirror.LDIE), kind == 2 || kind == 3,
                  meshes, j);
}

void PST_Build_Die_Temperature_Body(const std::vector<double>& X, const std::vector<std::int32_t>& T,
                                    std::int32_t nN, std::int32_t nF, std::int32_t c, Model& body) {
    if (nN <= 0 || nF <= 0 || X.size() < 3 * static_cast<std::size_t>(nN) ||
        T.size() < 8 * static_cast<std::size_t>(nF) || Result_First_Non_Finite_Node(X.data(), nN, 3) != 0)
        return;
    const std::int64_t copies = std::max<std::int32_t>(c, 1);
    std::int64_t nb = 0;
    for (std::int64_t e = 0; e < nF; ++e)
        for (int f = 4; f < 8; ++f) nb += T[8 * e + f] != 0 ? 1 : 0;
    // Every list must stay within what an array can hold: the longest is 6 integers per face edge.
    const std::int64_t limit = std::numeric_limits<int>::max();
    if (3 * nN * copies > limit || 6 * 3 * nb * copies > limit || 4 * nF * copies > limit) return;

    Die_Mesh_Grow(body, body.V3, Model_Resize_V3, static_cast<int>(nN * copies));
    Die_Mesh_Grow(body, body.E2, Model_Resize_E2, static_cast<int>(3 * nb * copies));
    Die_Mesh_Grow(body, body.T3, Model_Resize_T3, static_cast<int>(nb * copies));
    Die_Mesh_Grow(body, body.T4, Model_Resize_T4, static_cast<int>(nF * copies));

    for (std::int32_t i = 1; i <= 3 * nN; ++i) body.V3.XYZ(i) = X[static_cast<std::size_t>(i - 1)];
    for (std::int32_t p = 1; p <= nN; ++p) body.V3.Type(p) = 0;

    const auto in_mesh = [nN](std::int32_t p) { return p >= 1 && p <= nN; };
    std::int32_t nt = 0, nk = 0;
    for (std::int64_t e = 0; e < nF; ++e) {
        const std::int32_t* w = T.data() + 8 * e;
        const std::int32_t a = w[0], b = w[1], cc = w[2], d = w[3];
        const std::int32_t faces[4][3] = {{a, b, cc}, {d, b, a}, {d, cc, b}, {d, a, cc}};
        for (int f = 0; f < 4; ++f) {
            if (w[4 + f] == 0) continue;
            const std::int32_t* v = faces[f];
            if (!in_mesh(v[0]) || !in_mesh(v[1]) || !in_mesh(v[2])) continue;
            ++nt;
            for (int k = 0; k < 3; ++k) {
                body.T3.Face(3 * nt - 2 + k) = v[k];
                body.V3.Type(v[k]) = 1;
            }
            body.T3.Type(nt) = 1;
            Tri_Unit_Normal(body.V3.XYZ.At(3 * v[0] - 2), body.V3.XYZ.At(3 * v[1] - 2),
                            body.V3.XYZ.At(3 * v[2] - 2), body.T3.Norm.At(3 * nt - 2));
        }
        if (!in_mesh(a) || !in_mesh(b) || !in_mesh(cc) || !in_mesh(d)) continue;
        ++nk;
        const std::int32_t poly[4] = {cc, b, a, d};
        for (int k = 0; k < 4; ++k) body.T4.Poly(4 * nk - 3 + k) = poly[k];
    }

    body.T3.nFace = nt;
    body.V3.nXYZ = nN;
    body.E2.nEdge = 3 * nt;
    body.Q4.nFace = 0;
    body.T4.nPoly = nk;
    body.H8.nPoly = 0;
    body.Line_Set.nSet = 0;
    body.Line_Point.nLinePt = 0;
    body.Measure_2 = 0;
    body.nMulti = body.nNull = body.nOpen = 0;
    Die_Mesh_Clear_Group_Flags(body);

    if (nt > 0) PST_Build_T3_Edge_Faces(body);
    SRF_Outline(body);
    if (Result_Body_Closed(body)) Q3DSRF_Orient_Outward(body);
    PST_Model_Extent(body);
    PST_Check_Q4_Faces(body);
}
