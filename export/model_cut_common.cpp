/*
 * Gives the cut-away steps bounds-checked access to the post, section, iso and window records and
 * one way to grow the hidden-line model. A caller usually asks for the current stage, walks its
 * entries by number, turns an entry's kind code into a body kind and looks up the records with
 * that kind and the entry's index. Failed look-ups come back as 0 or nullptr, so callers can skip
 * the item and go on. The reserve and append helpers work on the global HDN, and room has to be
 * reserved before anything is appended.
 */
#include "export/model_cut_common.h"

#include "base/group_length.h"
#include "base/matrix_transform.h"
#include "base/vector.h"
#include "export/hdn_model_view.h"
#include "mesh/hidden_line_records.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

MODL_Cut_Body_Kind MODL_Cut_Kind_Of(std::int32_t kind_code) {
    if (kind_code >= 30 && kind_code <= 33) return MODL_CUT_WPCS;
    if (kind_code >= 34 && kind_code <= 37) return MODL_CUT_UDIE;
    if (kind_code >= 38 && kind_code <= 41) return MODL_CUT_LDIE;
    return MODL_CUT_NONE;
}

int MODL_Cut_Variable_Code() { return std::abs(static_cast<int>(Model_Word_Low(PST.Variable))); }

int MODL_Cut_Mode() { return Model_Word_Low(PST.Cut_Word); }

const Window_View* MODL_Cut_Window(int window) {
    if (window < 1 || window > MDI.MDI_Table.Upper() || window < MDI.MDI_Table.Lower()) return nullptr;
    return &MDI.MDI_Table(window);
}

int MODL_Cut_Current_Stage() {
    const PST_Step_Directory& step = PST.Step;
    if (step.nStep < 1 || step.Current < 1 || step.Current > step.nStep) return 0;
    // The step count alone is not enough: the stage list may have other bounds, so the index is
    // checked against them before it is read.
    if (step.Current > step.Stage_Word.Upper() || step.Current < step.Stage_Word.Lower()) return 0;
    const int stage = Model_Word_Low(step.Stage_Word(step.Current));
    if (stage < 1 || stage > PST.nPROC || stage > PST.PROC.Upper()) return 0;
    if (PST.PROC(stage).nMODL == 0) return 0;
    return stage;
}

int MODL_Cut_Entry_Count(int stage) {
    if (stage < 1 || stage > PST.PROC.Upper()) return 0;
    const PST_Stage& s = PST.PROC(stage);
    return s.nMODL < 1 ? 0 : std::min<int>(s.nMODL, s.Models.Upper());
}

// For k from 1 to MODL_Cut_Entry_Count(stage) the result is never null, which is why the loops
// over a stage dereference it without a test.
const PST_Stage_Model* MODL_Cut_Entry(int stage, int k) {
    if (k < 1 || k > MODL_Cut_Entry_Count(stage)) return nullptr;
    return &PST.PROC(stage).Models(k);
}

namespace {

// Applies both limits, the module's count and the array's own upper bound, since the two can
// differ. The result points into the array itself and is not a copy.
template <class Array> auto* Item(Array& array, std::int32_t count, int index) {
    using Element = std::remove_reference_t<decltype(array(1))>;
    if (index < 1 || index > count || index > array.Upper()) return static_cast<const Element*>(nullptr);
    return static_cast<const Element*>(&array(index));
}

} // namespace

const CUT_Section* MODL_Cut_Section_Of(MODL_Cut_Body_Kind kind, int index) {
    switch (kind) {
    case MODL_CUT_WPCS:
        return Item(CUT.WPCS, CUT.nWPCS, index);
    case MODL_CUT_UDIE:
        return Item(CUT.UDIE, CUT.nUDIE, index);
    case MODL_CUT_LDIE:
        return Item(CUT.LDIE, CUT.nLDIE, index);
    default:
        return nullptr;
    }
}

const ISO_Record* MODL_Cut_Iso_Of(MODL_Cut_Body_Kind kind, int index) {
    switch (kind) {
    case MODL_CUT_WPCS:
        return Item(ISO.WPCS, ISO.nWPCS, index);
    case MODL_CUT_UDIE:
        return Item(ISO.UDIE, ISO.nUDIE, index);
    case MODL_CUT_LDIE:
        return Item(ISO.LDIE, ISO.nLDIE, index);
    default:
        return nullptr;
    }
}

const Model* MODL_Cut_Body_Of(MODL_Cut_Body_Kind kind, int index) {
    switch (kind) {
    case MODL_CUT_WPCS:
        return Item(PST.WPCS, PST.nWPCS, index);
    case MODL_CUT_UDIE:
        return Item(PST.UDIE, PST.nUDIE, index);
    case MODL_CUT_LDIE:
        return Item(PST.LDIE, PST.nLDIE, index);
    default:
        return nullptr;
    }
}

void MODL_Cut_View_Point(const Window_View& view, const double* p, double* out) {
    // The 1 in fourth place lets the matrix's translation act on the point. Working on a copy lets
    // p and out be the same array.
    double row[4] = {p[0], p[1], p[2], 1.0};
    Mat_Mul(row, view.View_Matrix, row, 1, 4, 4);
    out[0] = row[0];
    out[1] = row[1];
    out[2] = row[2];
}

bool MODL_Cut_Section_Faces_Viewer(const Window_View& view) {
    double d;
    Vec_Dot_R8(CUT.Normal, view.View_Matrix + 8, d, 3);
    // A section seen edge-on has d = 0 and does not count as facing the viewer.
    return -d >= EPS_R8;
}

std::uint8_t MODL_Cut_Color_Byte(double c) {
    double b = c * 255.0;
    b = b < 0 ? b - 0.5 : b + 0.5;
    b = std::trunc(b);
    // Clamping comes before the cast because converting an out-of-range double to a byte is
    // undefined. The negated test also sends NaN to 0. For example, 0.5 gives 127.5, then 128, and
    // -0.1 gives -26, then 0.
    if (!(b > 0)) return 0;
    if (b > 255) return 255;
    return static_cast<std::uint8_t>(b);
}

// For all three, n is the total wanted, not the number to add, so callers pass the present count
// plus the new items.
void MODL_Cut_Reserve_Vertices(int n) { HDN_Reserve_Vertices(HDN, n); }
void MODL_Cut_Reserve_Edges(int n) { HDN_Reserve_Edges(HDN, n); }
void MODL_Cut_Reserve_Faces(int n) { HDN_Reserve_Faces(HDN, n); }

int MODL_Cut_Append_Vertex(const double* xyz) { return HDN_Append_Vertex(HDN, xyz); }
void MODL_Cut_Append_Edge(int a, int b, const std::uint8_t* rgb) { HDN_Append_Edge(HDN, a, b, rgb); }
void MODL_Cut_Append_Face(int a, int b, int c) { HDN_Append_Face(HDN, a, b, c); }
