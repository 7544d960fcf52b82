// What the post view draws over the bodies of the shown step, prepared after each step read: the
// flow lines and flow surfaces of a 3-D result, the contour (iso) lines and the iso surfaces. Each
// preparation decides by itself from the shown variable, the analysis kind and the contour display
// (PST.Contour_Display: 2 iso lines, 3 iso surfaces, others a fill) whether it has work; callers run
// all four in this order. Their results live in the ISO module, one record per body of the step.
//
// A preparation with work grows the ISO arrays it owns to the body counts (never shrinking them)
// and clears their records, keeping the storage for the next step, then walks the model entries of
// the shown step's stage: a hidden entry (negative low half of its display word), a kind it does not
// treat, or a body number beyond the body count or the ISO record count of its kind is skipped. Every
// index taken from the step directory, the stage list or an entry is checked before use.
//
// The per-body geometry: the contour lines in post/post_contour_lines.h, the iso surfaces in
// post/post_iso_surfaces.h, the 3-D flow lines in post/post_flow_lines_3d.h and the flow surfaces in
// post/post_flow_surfaces.h.
#pragma once

#include "mesh/model_record.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cstdint>

// Code 10 on a 3-D result: the workpiece records cleared and filled with each shown workpiece's flow
// lines. Nothing for 2-D results, whose reader prepares its flow net itself.
void Pst_Step_Flow_Lines();
// Code 11 on a 3-D result: as the flow lines, then each body's flow surfaces.
void Pst_Step_Flow_Surfaces();
// Iso lines (display 2) of every code but 5, 10 and 11: dies only for 81, dies and workpieces for 82,
// workpieces for the others; no lines for the die and boundary codes 90, 91, 94, 95, 106 to 111.
// Display 3 leaves the records to the iso surfaces; any other display empties the ISO module.
void Pst_Step_Contour_Lines();
// Iso surfaces (display 3), by the same rules with displays 2 and 3 exchanged; each treated body gets
// its iso lines and then its iso surfaces.
void Pst_Step_ISO_Surfaces();

// Empties one record for refilling: in each group the count and the second count 0, the capacity the
// entries its lists hold.
void ISO_Clear_Record(ISO_Record& record);

// The per-body geometry.
void Pst_Flow_Lines_Body(ISO_Record& record);
void Pst_Flow_Surface_Body(const Model& body, ISO_Record& record);
void Pst_Contour_Body(const Model& body, ISO_Record& record);
void Pst_ISO_Surface_Body(const Model& body, ISO_Record& record);

// The stage of the shown step: nullptr unless the step count is at least 1, the current step lies in
// 1 .. the count (and in the stage list of the directory), its stage (low half of the step's packed
// word) in 1 .. PST.nPROC, and that stage has model entries.
const PST_Stage* Pst_Step_Stage();

// The body kinds of stage model entries as bits: 30 .. 33 workpiece, 34 .. 37 upper die, 38 .. 41
// lower die.
enum Pst_Body_Group { PST_GROUP_WPCS = 1, PST_GROUP_UDIE = 2, PST_GROUP_LDIE = 4 };

// Calls f(group, b) for the entries 1 .. nMODL of the stage (within its list) in order, leaving out a
// hidden entry (negative low half of its display word) and one whose kind is not among `groups`; b is
// the entry's body number as stored, for the caller to check against its arrays.
template <typename F> void Pst_Stage_Walk(const PST_Stage& stage, int groups, F f) {
    const std::int32_t n = std::min(stage.nMODL, stage.Models.Count());
    for (std::int32_t m = 1; m <= n; ++m) {
        const PST_Stage_Model& e = stage.Models(m);
        if (Model_Word_Low(e.Display_Word) < 0) continue;
        const int group = e.Kind >= 30 && e.Kind <= 33   ? PST_GROUP_WPCS
                          : e.Kind >= 34 && e.Kind <= 37 ? PST_GROUP_UDIE
                          : e.Kind >= 38 && e.Kind <= 41 ? PST_GROUP_LDIE
                                                         : 0;
        if ((group & groups) != 0) f(group, e.Index);
    }
}

// Record b of the array of `group` among the workpiece, upper-die and lower-die arrays given with
// their counts; nullptr when b lies outside 1 .. the count or the array.
template <typename A>
auto Pst_Group_Record(int group, std::int32_t b, A& w, std::int32_t nw, A& u, std::int32_t nu, A& l,
                      std::int32_t nl) -> decltype(&w(1)) {
    A& a = group == PST_GROUP_UDIE ? u : group == PST_GROUP_LDIE ? l : w;
    const std::int32_t n = group == PST_GROUP_UDIE ? nu : group == PST_GROUP_LDIE ? nl : nw;
    if (b < 1 || b > std::min<std::int32_t>(n, a.Count())) return nullptr;
    return &a(b);
}

// The shown field code, |low half of PST.Variable|, and whether the result is two-dimensional (low
// half of PST.Kind 2 or -2).
std::int32_t Pst_Field_Code();
bool Pst_Result_Two_D();

inline Model* Pst_Body_Record(int group, std::int32_t b) {
    return Pst_Group_Record(group, b, PST.WPCS, PST.nWPCS, PST.UDIE, PST.nUDIE, PST.LDIE, PST.nLDIE);
}
inline ISO_Record* Pst_Iso_Record(int group, std::int32_t b) {
    return Pst_Group_Record(group, b, ISO.WPCS, ISO.nWPCS, ISO.UDIE, ISO.nUDIE, ISO.LDIE, ISO.nLDIE);
}

// Pst_Stage_Walk with the records of each entry: f(*x, *y) with x = first(group, b) and y =
// second(group, b), for the entries where both exist (a look-up answers nullptr when not).
template <typename L1, typename L2, typename F>
void Pst_Stage_Pair_Walk(const PST_Stage& stage, int groups, L1 first, L2 second, F f) {
    Pst_Stage_Walk(stage, groups, [&](int group, std::int32_t b) {
        auto* x = first(group, b);
        auto* y = second(group, b);
        if (x != nullptr && y != nullptr) f(*x, *y);
    });
}

// The course the iso lines (own display 2, other 3) and the iso surfaces (own 3, other 2) share with
// the section lines of the cutting plane: nothing for the codes 5, 10 and 11 or in the other display;
// the whole ISO module reset in any display but the own one; else `prepare` runs, and the stage of the
// shown step comes back with the body groups to walk (dies only for 81, dies and workpieces for 82,
// workpieces for the others), or nullptr without a stage or for the codes without lines (90, 91, 94,
// 95, 106 to 111).
const PST_Stage* Pst_Iso_Course(std::int32_t own, std::int32_t other, void (*prepare)(), int& groups);
