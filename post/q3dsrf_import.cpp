/*
 * Imports the workpiece and dies of one chosen step of a 3-D result into SRF, through a reader
 * unit separate from that of the shown result. Q3DSRF_Read_Step_Info drives it: open the file,
 * check the directory, let the chooser pick a step, read the step's directory, then the workpiece
 * and the dies. The workpiece is cut down to the surface of its mesh, and the dies are built from
 * equal slices of two tables. A refusal leaves its text in the unit's Fault, SRF is emptied if a
 * step had been chosen, and Import_Fail shows the text. Bodies that are merely absent are
 * reported, and the others stay imported.
 */
#include "post/q3dsrf_import.h"

#include "post/q3dsrf_driver.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "base/triangle_measure.h"
#include "files/result_step_import.h"
#include "model/records/cutting_planes.h"
#include "model/records/history_curves.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hook_registry.h"
#include "platform/log.h"
#include "post/q2dsrf_import.h"
#include "post/q2dsrf_texts.h"
#include "post/q3dsrf_bodies.h"
#include "post/q3dsrf_entry.h"
#include "post/result_coordinates.h"
#include "post/result_die_models.h"
#include "post/result_surface.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace {

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
constexpr const char* IMPORT_TEXT_NO_STEP[5] = {
    "The result file holds no step to choose.",
    "结果文件中没有可选择的步骤。",
    "結果檔案中沒有可選擇的步驟。",
    "結果ファイルに選択できるステップがありません。",
    "결과 파일에 선택할 스텝이 없습니다.",
};
constexpr const char* IMPORT_TEXT_ELEMENT_BLOCK[5] = {
    "The element block of step %1 cannot be read.",
    "无法读取步骤 %1 的单元块。",
    "無法讀取步驟 %1 的元素區塊。",
    "ステップ %1 の要素ブロックを読み込めません。",
    "스텝 %1의 요소 블록을 읽을 수 없습니다.",
};
constexpr const char* IMPORT_TEXT_SECTION[5] = {
    "Step %1: the section %2 cannot be read whole.",
    "步骤 %1：无法完整读取段 %2。",
    "步驟 %1：無法完整讀取段 %2。",
    "ステップ %1: セクション %2 を最後まで読み込めません。",
    "스텝 %1: 섹션 %2을(를) 끝까지 읽을 수 없습니다.",
};

// The missing-body boxes of the import (the step %1, the file %2), in the order they are told: the
// workpiece, the upper die, the lower die. English, Chinese (Simplified), Chinese (Traditional),
// Japanese, Korean.
constexpr const char* IMPORT_MISSING_BODY[3][5] = {
    {"Could not find workpiece information from %1 step\r\rfile : %2",
     "在第 %1 步中找不到工件信息\r\r文件 : %2", "在第 %1 步中找不到工件資訊\r\r檔案 : %2",
     "ステップ %1 に素材の情報が見つかりません\r\rファイル : %2",
     "%1 스텝에서 소재 정보를 찾을 수 없습니다\r\r파일 : %2"},
    {"Could not find upper die information from %1 step\r\rfile : %2",
     "在第 %1 步中找不到上模信息\r\r文件 : %2", "在第 %1 步中找不到上模資訊\r\r檔案 : %2",
     "ステップ %1 に上型の情報が見つかりません\r\rファイル : %2",
     "%1 스텝에서 상부금형 정보를 찾을 수 없습니다\r\r파일 : %2"},
    {"Could not find lower die information from %1 step\r\rfile : %2",
     "在第 %1 步中找不到下模信息\r\r文件 : %2", "在第 %1 步中找不到下模資訊\r\r檔案 : %2",
     "ステップ %1 に下型の情報が見つかりません\r\rファイル : %2",
     "%1 스텝에서 하부금형 정보를 찾을 수 없습니다\r\r파일 : %2"},
};

// The chooser lives inside a function so that it is constructed on first use, whichever static
// initialiser gets here first.
Q3DSRF_Step_Chooser& Import_Step_Chooser() {
    static Q3DSRF_Step_Chooser chooser;
    return chooser;
}

const Hook_Registration Set_Q3DSRF_Step_Chooser_Registration(
    "Set_Q3DSRF_Step_Chooser", [] { return static_cast<bool>(Import_Step_Chooser()); },
    [] { Import_Step_Chooser() = {}; });

// Text from the first NUL on is dropped, so a padded path field gives the bare path. Without a NUL
// the find gives npos and the whole view is kept.
std::string Import_Path_Text(std::string_view path) { return std::string(path.substr(0, path.find('\0'))); }

// A refusal of the step: Fault for the failure box.
bool Import_Refuse(Q3DSRF_Unit& unit, const char* const (&text)[5],
                   std::initializer_list<std::string_view> args) {
    return Q3DSRF_Refuse(unit, Text_Fill(Language_Text(text, Language_Index), args));
}

// A refused section: a short one has shown its box already (no second one), any other is told by
// the failure box.
bool Import_Refuse_Section(Q3DSRF_Unit& unit, Q3DSRF_Section read, std::string_view name) {
    if (read == Q3DSRF_Section::Short) {
        // Import_Fail shows a box only when Fault holds text, so clearing it avoids the second box
        // while the step is still refused.
        unit.Fault.clear();
        return false;
    }
    return Import_Refuse(unit, IMPORT_TEXT_SECTION, {std::to_string(unit.Head.Step), name});
}

// The eleven counts 0, as an empty step leaves a workpiece body.
void Import_Zero_Counts(Model& b) {
    b.R1.nVal = b.R2.nVal = 0;
    b.V3.nXYZ = b.E2.nEdge = b.T3.nFace = b.Q4.nFace = b.T4.nPoly = b.H8.nPoly = 0;
    b.Line.nLine = b.Line_Set.nSet = b.Line_Point.nLinePt = 0;
}

// Faces of a hexahedron (corners 1..8) and of a tetrahedron (corners 1..4, face flags 5..8), their
// corners in the stored order.
constexpr int IMPORT_HEX_FACES[6][4] = {{1, 4, 8, 5}, {2, 6, 7, 3}, {1, 5, 6, 2},
                                        {4, 3, 7, 8}, {2, 3, 4, 1}, {6, 5, 8, 7}};
// The row order matters, because flag word 5 + i of a cell speaks for row i: a nonzero word 6 puts
// the face with corners 4, 2, 1 on the surface.
constexpr int IMPORT_TET_FACES[4][3] = {{1, 2, 3}, {4, 2, 1}, {4, 3, 2}, {4, 1, 3}};

// The surface triangles of the mesh (new node numbers from `map`, 0 off the boundary). A face
// corner outside 1..n, or a flagged tetrahedron face on a node off the boundary, drops the face and
// is counted in `bad`.
void Import_Surface_Triangles(const std::vector<std::int32_t>& cells, std::int64_t e, std::int32_t n,
                              std::int32_t element_type, const std::vector<std::int32_t>& map,
                              std::vector<std::int32_t>& tri, std::int64_t& bad) {
    // Three answers are possible: -1 for a number outside the mesh, 0 for a node inside the
    // workpiece, and otherwise the node's new number.
    auto mapped = [&](std::int32_t v) -> std::int32_t { return v >= 1 && v <= n ? map[v - 1] : -1; };
    for (std::int64_t j = 0; j < e; ++j) {
        const std::int32_t* c = cells.data() + 8 * j;
        if (element_type == 1) {
            // Hexahedra are taken without face flags: a face counts when all four corners are
            // boundary nodes. In a thin part this also catches faces between two elements, which
            // arrive once from each side and are removed later by the edge build.
            for (const auto& f : IMPORT_HEX_FACES) {
                std::int32_t m[4];
                bool outside = false, off = false;
                for (int k = 0; k < 4; ++k) {
                    m[k] = mapped(c[f[k] - 1]);
                    outside = outside || m[k] < 0;
                    off = off || m[k] == 0;
                }
                // This test comes before the one for inner nodes, so a face that has both an
                // invalid and an inner corner is counted as bad.
                if (outside) {
                    ++bad;
                    continue;
                }
                if (off) continue; // a face with a node inside the workpiece
                // The quadrilateral is split along the diagonal from its first to its third
                // corner, and both halves keep its turning sense: 1, 4, 8, 5 gives 1, 4, 8 and 1,
                // 8, 5.
                tri.insert(tri.end(), {m[0], m[1], m[2], m[0], m[2], m[3]});
            }
        } else {
            for (int face = 0; face < 4; ++face) {
                // Words 5 to 8 of a tetrahedron are its face flags; 0 means the face is not on the
                // surface.
                if (c[4 + face] == 0) continue;
                std::int32_t m[3];
                bool usable = true;
                for (int k = 0; k < 3; ++k) {
                    m[k] = mapped(c[IMPORT_TET_FACES[face][k] - 1]);
                    usable = usable && m[k] > 0;
                }
                if (!usable) {
                    ++bad;
                    continue;
                }
                tri.insert(tri.end(), {m[0], m[1], m[2]});
            }
        }
    }
}

// Fills the workpiece body with n kept nodes (xyz, 3 each) and the triangles.
void Import_Fill_Workpiece(Model& b, const std::vector<double>& xyz, std::int32_t n,
                           const std::vector<std::int32_t>& tri) {
    const int t = static_cast<int>(tri.size() / 3);
    // Nodes without a triangle are not kept, so a mesh that gave no face leaves an empty body.
    if (t == 0) n = 0;
    b.Model_Flag = 0;
    b.Kind = MODEL_KIND_SURFACE;
    b.Layer_Exp = 0;
    b.Tag = 0;
    b.Dim = 3;
    Import_Zero_Counts(b);
    b.V3.Flag_A = b.V3.Flag_B = b.E2.Flag_A = b.E2.Flag_B = 0;
    // The faces that two elements share lie inside the workpiece: the edge build drops them (and
    // degenerate faces) so that the surface is the boundary alone.
    b.T3.Flag_A = b.T3.Flag_B = t > 0 ? 1 : 0;
    Model_Resize_V3(b, n);
    // Three edges per triangle is the most there can be, before shared edges are merged.
    Model_Resize_E2(b, 3 * t);
    Model_Resize_T3(b, t);
    for (int i = 1; i <= n; ++i) {
        // The model arrays count from 1 and xyz from 0: node 2 goes to entries 4 to 6 and comes
        // from xyz[3] to xyz[5].
        for (int c = 0; c < 3; ++c)
            b.V3.XYZ(3 * (i - 1) + 1 + c) = xyz[3 * static_cast<std::size_t>(i - 1) + c];
        b.V3.Edge(i) = b.V3.Face(i) = 0;
        b.V3.Type(i) = 1;
        b.V3.Item_Flag(i) = b.V3.Show(i) = 0;
    }
    for (int i = 1; i <= 3 * t; ++i) {
        b.E2.Edge(2 * i - 1) = b.E2.Edge(2 * i) = b.E2.Face(2 * i - 1) = b.E2.Face(2 * i) = 0;
        b.E2.Angl(i) = 0.0;
        b.E2.Type(i) = 1;
        b.E2.Item_Flag(i) = b.E2.Show(i) = 0;
    }
    for (int f = 1; f <= t; ++f) {
        std::int32_t* c = b.T3.Face.At(3 * f - 2);
        for (int k = 0; k < 3; ++k) c[k] = tri[3 * static_cast<std::size_t>(f - 1) + k];
        // The normal is worked out from the body's own coordinates through the corner numbers, so
        // the nodes must be filled before this loop. The corners must lie in 1..n, which holds
        // because Import_Surface_Triangles passes on only mapped boundary nodes.
        Tri_Unit_Normal(b.V3.XYZ.At(3 * c[0] - 2), b.V3.XYZ.At(3 * c[1] - 2), b.V3.XYZ.At(3 * c[2] - 2),
                        b.T3.Norm.At(3 * f - 2));
        for (int k = 1; k <= 3; ++k) b.T3.Edge(3 * (f - 1) + k) = 0;
        b.T3.Type(f) = 1;
        b.T3.Item_Flag(f) = b.T3.Show(f) = 0;
    }
    b.V3.nXYZ = n;
    b.E2.nEdge = 3 * t;
    b.T3.nFace = t;
}

// The failure box of a file that the import cannot use, the file closed and the shown result
// checked first.
void Import_Fail(Q3DSRF_Unit& unit) {
    // Fault is read after the close and the check of the shown result, so neither may clear it. An
    // empty Fault means the user has already been told.
    Q3DSRF_Close(unit);
    Q3DSRF_Restore_Shown_Result();
    if (!unit.Fault.empty()) Q3DSRF_Report_Once(unit, Q3DSRF_Illegal_Message(unit));
}

} // namespace

// An empty function removes the chooser, after which every choice comes back as 0.
void Set_Q3DSRF_Step_Chooser(Q3DSRF_Step_Chooser chooser) { Import_Step_Chooser() = std::move(chooser); }

std::int32_t Result_Import_Choose_Row(const std::vector<Extract_Step_Row>& rows,
                                      const Extract_Step_File& file) {
    // Without a chooser the answer is 0, which Q3DSRF_Choose_Step treats like a row outside the
    // list: no step is imported.
    if (!Import_Step_Chooser()) {
        Log_Write(" Result_Import_Choose_Row: no step chooser " + file.Folder + file.Name);
        return 0;
    }
    return Import_Step_Chooser()(rows, file);
}

std::string Result_Import_No_Step_Text() {
    return std::string(Language_Text(IMPORT_TEXT_NO_STEP, Language_Index));
}

std::string Result_Import_Missing_Body_Text(int kind, std::int32_t step, const std::string& path) {
    return Text_Fill(Language_Text(IMPORT_MISSING_BODY[std::clamp(kind, 0, 2)], Language_Index),
                     {std::to_string(step), path});
}

// Counts the leading entries that lie in the file. Entry 1 is accepted unasked and the count stops
// at the first gap, so later entries are dropped even if they would fit. With 6 entries and entry
// 5 missing, the result is 4 and the text names 3 steps, since entry 1 is not offered as one. The
// result is at least 1, even for no entries.
std::int32_t Result_Import_Offered_Entries(std::int32_t entries, std::int32_t claimed,
                                           const std::function<bool(std::int32_t)>& in_file,
                                           std::string& told) {
    told.clear();
    std::int32_t last = 1;
    while (last < entries && in_file(last + 1)) ++last;
    if (last < entries)
        told =
            Q2DSRF_Text(Q2DSRF_TEXT_STEPS_NOT_IN_FILE, {std::to_string(claimed), std::to_string(last - 1)});
    return last;
}

Q3DSRF_Unit& Q3DSRF_Import_Reader() {
    static Q3DSRF_Unit unit;
    return unit;
}

void Q3DSRF_Choose_Step(Q3DSRF_Unit& unit, std::int32_t& k, std::int32_t& step) {
    k = 0;
    step = 0;
    const Q3DSRF_Directory& dir = unit.Dir;
    std::string told;
    const std::int32_t entries = Result_Import_Offered_Entries(
        std::min(dir.nEntry, Q3DSRF_STEP_CAPACITY), dir.nEntry_File,
        [&](std::int32_t i) {
            // An entry is offered only if its record number is valid and its whole record table
            // fits in the file.
            return dir.Table[i] >= 1 && Q3DSRF_Run_Fits(unit, dir.Table[i], Q3DSRF_TABLE_WORDS);
        },
        told);
    if (!told.empty()) Q3DSRF_Report_Once(unit, told);
    // Only entry 1 is left, or nothing at all, so there is no step to offer.
    if (entries < 2) {
        Q3DSRF_Report_Once(unit, Result_Import_No_Step_Text() + "\r\rfile : " + unit.State_Path);
        return;
    }
    // The directory arrays are indexed from 1 and entry 1 is skipped, so row 1 of the list is
    // entry 2.
    const std::vector<Extract_Step_Row> rows = Extract_Step_Rows(dir.Step + 2, dir.Kind + 2, entries - 1);
    const std::int32_t row = Result_Import_Choose_Row(rows, Extract_Step_File_Of(unit.State_Path));
    // A cancelled choice or a row outside the list leaves k at 0. Callers must test k and not
    // step, because the step number comes from the file.
    if (row < 1 || row > entries - 1) return;
    // Row 3 of the list is entry 4 of the directory.
    k = row + 1;
    step = dir.Step[k];
}

// Needs the step's directory already in unit.Head. The sections are all read and checked before
// SRF.WPCS is touched, so a refusal here leaves the previous workpiece for the caller to clear.
bool Q3DSRF_Read_Step_Workpiece(Q3DSRF_Unit& unit) {
    const std::int32_t n = unit.Head.NUMNP;
    const std::int32_t e = unit.Head.NUMEL;
    // A step without a mesh is not a failure: the old bodies are emptied and the caller reports
    // the missing workpiece.
    if (n <= 0 || e <= 0) {
        for (std::int32_t m = 1; m <= std::min(SRF.nWPCS, SRF.WPCS.Count()); ++m)
            Import_Zero_Counts(SRF.WPCS(m));
        SRF.nWPCS = 0;
        return true;
    }
    std::vector<std::int32_t> block, cells, boundary;
    std::vector<double> xyz;
    if (Q3DSRF_Read_Words_At(unit, 501, 12, block) != Q3DSRF_Section::Read || block.size() < 5)
        return Import_Refuse(unit, IMPORT_TEXT_ELEMENT_BLOCK, {std::to_string(unit.Head.Step)});
    // The fifth word gives the element type: 1 for hexahedra, 2 for tetrahedra. Any other value
    // leads to an empty workpiece.
    const std::int32_t element_type = block[4];
    Q3DSRF_Section read =
        Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, 1, 3 * std::int64_t{n}, "N(2) - N(1) < NUMNP * 3", xyz);
    if (read != Q3DSRF_Section::Read) return Import_Refuse_Section(unit, read, "N(1)");
    read = Q3DSRF_Read_Words(unit, Q3DSRF_Family::W6, 3, 8 * std::int64_t{e}, "W6(4) - W6(3) < NUMEL * 8",
                             cells);
    if (read != Q3DSRF_Section::Read) return Import_Refuse_Section(unit, read, "W6(3)");
    read = Q3DSRF_Read_Words(unit, Q3DSRF_Family::W5, 2, n, "W5(3) - W5(2) < NUMNP", boundary);
    if (read != Q3DSRF_Section::Read) return Import_Refuse_Section(unit, read, "W5(2)");

    // A coordinate that is no finite number refuses the step: nothing of it is imported.
    if (const std::int64_t bad = Result_First_Non_Finite_Node(xyz.data(), n, 3); bad != 0)
        return Q3DSRF_Refuse(unit, Result_Node_Not_Finite_Text(unit.Head.Step, Result_Body_Name(0, 1), bad));
    // Node compaction: the boundary nodes in file order, moved down in place; boundary[i] becomes the
    // new number (0 off the boundary).
    std::int32_t kept = 0;
    // The coordinate check has to come before the compaction, which moves nodes and would make the
    // reported node number differ from the one in the file.
    const bool known = element_type == 1 || element_type == 2;
    // Flags 1, 0, 1, 1 become 1, 0, 2, 3, and nodes 3 and 4 move to places 2 and 3. The new number
    // is never above the old one, so a move cannot overwrite a node still to be read.
    for (std::int32_t i = 0; i < n && known; ++i) {
        if (boundary[i] == 0) continue;
        boundary[i] = ++kept;
        for (int c = 0; c < 3; ++c)
            xyz[3 * static_cast<std::size_t>(kept - 1) + c] = xyz[3 * static_cast<std::size_t>(i) + c];
    }
    if (!known) std::fill(boundary.begin(), boundary.end(), 0);
    std::vector<std::int32_t> tri;
    std::int64_t bad = 0;
    if (known) Import_Surface_Triangles(cells, e, n, element_type, boundary, tri, bad);
    if (bad > 0)
        Log_Write_Values(
            "imported workpiece: faces naming nodes outside the mesh or inside the workpiece dropped",
            {static_cast<double>(bad)});
    // Swapping with an empty vector releases the cell table's memory before the body's arrays are
    // sized; clear() alone would keep it.
    std::vector<std::int32_t>().swap(cells);

    SRF_Resize_Workpiece(SRF.WPCS, 1);
    SRF.nWPCS = 1;
    Model& b = SRF.WPCS(1);
    Import_Fill_Workpiece(b, xyz, kept, tri);
    // An empty body has no faces to connect, so the edge build is skipped for it.
    if (b.T3.nFace > 0) PST_Build_T3_Edge_Faces(b);
    SRF_Outline(b);
    PST_Model_Extent(b);
    // Coordinates near the largest double give no volume to orient by.
    const double volume = PST_Face_Volume(b);
    // A negative volume means the faces look inward, so the body is turned. Zero, infinity and NaN
    // leave the orientation as it was read.
    if (std::isfinite(volume) && volume < 0) Q3DSRF_Orient_Outward(b);
    PST_Check_Faces_Volume(b);
    if (!std::isfinite(b.Volume)) b.Volume = 0.0;
    return true;
}

// Needs unit.Head of the loaded step. The dies of the previous import are cleared first, so every
// early return leaves no die rather than old ones.
bool Q3DSRF_Read_Step_Dies(Q3DSRF_Unit& unit) {
    for (std::int32_t d = 1; d <= std::min(SRF.nUDIE, SRF.UDIE.Count()); ++d) Die_Model_Reset(SRF.UDIE(d));
    for (std::int32_t d = 1; d <= std::min(SRF.nLDIE, SRF.LDIE.Count()); ++d) Die_Model_Reset(SRF.LDIE(d));
    SRF.nUDIE = 0;
    SRF.nLDIE = 0;
    // Only the magnitude of the word is the die count. It is widened before the sign is dropped,
    // because the smallest 32-bit number has no positive counterpart in 32 bits.
    const std::int64_t dies = std::llabs(static_cast<long long>(unit.Head.DC[1]));
    if (dies == 0) return true;
    const std::int64_t d1 = Q3DSRF_Section_Length(unit, Q3DSRF_Family::D, 1);
    const std::int64_t d2 = Q3DSRF_Section_Length(unit, Q3DSRF_Family::E, 1);
    // An empty section means no dies rather than a refused step; the caller then reports the upper
    // and lower die as missing.
    if (d1 <= 0 || d2 <= 0) return true;
    std::vector<double> R;
    std::vector<std::int32_t> I;
    Q3DSRF_Section read = Q3DSRF_Read_Reals(unit, Q3DSRF_Family::D, 1, d1, "D(2) - D(1)", R);
    if (read != Q3DSRF_Section::Read) return Import_Refuse_Section(unit, read, "D(1)");
    read = Q3DSRF_Read_Words(unit, Q3DSRF_Family::E, 1, d2, "E(2) - E(1)", I);
    if (read != Q3DSRF_Section::Read) return Import_Refuse_Section(unit, read, "E(1)");
    // Each table is cut into one slice more than there are dies: 1200 values for 3 dies give
    // slices of 300. A remainder is left out by the integer division.
    const std::int64_t nr = d1 / (dies + 1), ni = d2 / (dies + 1);
    // A die count beyond its tables leaves slices of no word: nothing to build.
    if (nr < 1 || ni < 1) return true;
    // This target serves only the check and so carries just the version; SRF_Build_Die_Models sets
    // up its own with the lists to fill.
    Die_Model_Target target;
    target.Version = unit.Dir.JVERSION;
    std::string fault;
    if (!Die_Models_Finite(target, R, I, static_cast<std::int32_t>(dies), static_cast<std::int32_t>(nr),
                           static_cast<std::int32_t>(ni), unit.Head.Step, fault))
        return Q3DSRF_Refuse(unit, fault);
    // Building starts only after all values have passed the check, so a refused table leaves no
    // half-built dies.
    SRF_Build_Die_Models(unit, R, I, static_cast<std::int32_t>(dies), static_cast<std::int32_t>(nr),
                         static_cast<std::int32_t>(ni));
    return true;
}

// Directs the die builder at SRF's upper and lower lists and their counts. NR and NI are the slice
// lengths in R and I.
void SRF_Build_Die_Models(Q3DSRF_Unit& unit, const std::vector<double>& R, const std::vector<std::int32_t>& I,
                          std::int32_t n, std::int32_t NR, std::int32_t NI) {
    Die_Model_Target target;
    target.Upper = &SRF.UDIE;
    target.nUpper = &SRF.nUDIE;
    target.Lower = &SRF.LDIE;
    target.nLower = &SRF.nLDIE;
    target.Version = unit.Dir.JVERSION;
    target.Unit = &unit;
    Build_Die_Models(target, R, I, n, NR, NI);
}

// Reads nothing back. If the shown result is still a regular file, all stays as it is; if its path
// is empty, gone or cannot be examined, its reader is closed and the result state reset.
void Q3DSRF_Restore_Shown_Result() {
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    if (kind == 2 || kind == -2) return; // a 2-D result is never read as a 3-D file
    const std::string path(PST.File.View());
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec) && !ec) return;
    Q3DSRF_Close(Q3DSRF_Reader());
    Q3DSRF_Full_Reset();
}

void Q3DSRF_Read_Step_Info(std::string_view path_text) {
    const std::string path = Import_Path_Text(path_text);
    Q3DSRF_Unit& unit = Q3DSRF_Import_Reader();
    // The unit is static and lives between imports, so whatever an earlier one left open is closed
    // first.
    Q3DSRF_Close(unit);
    Q3DSRF_Clear_State(unit); // each import tells its messages afresh
    int error = 0;
    const int opened = Q3DSRF_Open(path, unit, error);
    if (opened != 1) {
        Q3DSRF_Close(unit);
        Q3DSRF_Restore_Shown_Result();
        // An open result of 0 is reported as a missing file; other failures carry the error number
        // that the open returned.
        Show_IOSTAT_File_Error(path, opened == 0 ? ENOENT : error, IO_Operation::Open, IO_Purpose::Read);
        return;
    }
    std::int32_t status = 0;
    Q3DSRF_Check_Capacity(unit, status);
    if (status < 0) return Import_Fail(unit);
    std::int32_t k = 0, step = 0;
    Q3DSRF_Choose_Step(unit, k, step);
    // Nothing was chosen, or there was nothing to choose and that has been told, so no further box
    // follows and SRF is left alone.
    if (k <= 0) {
        Q3DSRF_Close(unit);
        Q3DSRF_Restore_Shown_Result();
        return;
    }
    Q3DSRF_Read_Step_Directory(unit, step, status); // the shown result's legends stay its own
    // Here 0 is a failure as well, unlike in the capacity check above, where only negative values
    // are.
    if (status <= 0) {
        SRF_Reset(SRF);
        return Import_Fail(unit);
    }
    // The dies are read only once the workpiece has succeeded, so Fault holds the first refusal.
    const bool read = Q3DSRF_Read_Step_Workpiece(unit) && Q3DSRF_Read_Step_Dies(unit);
    Q3DSRF_Close(unit);
    if (!read) {
        SRF_Reset(SRF); // nothing of a refused step is imported
        return Import_Fail(unit);
    }
    // Up to three boxes can follow, and none of them undoes the import.
    const std::int32_t counts[3] = {SRF.nWPCS, SRF.nUDIE, SRF.nLDIE};
    for (int kind = 0; kind < 3; ++kind)
        if (counts[kind] <= 0) Q3DSRF_Report_Once(unit, Result_Import_Missing_Body_Text(kind, step, path));
    Q3DSRF_Restore_Shown_Result();
}

bool Q3DSRF_Result_Step_Reader(std::string_view path, std::int32_t dimension) {
    if (dimension == 2) return Q2DSRF_Result_Step_Reader(path);
    Read_QUELM3D_Q3DSRF(path, "I");
    // Success is judged by the bodies in SRF, and one of any kind is enough: a step with dies but
    // no workpiece still counts as read.
    return SRF.nWPCS > 0 || SRF.nUDIE > 0 || SRF.nLDIE > 0;
}
