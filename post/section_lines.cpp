#include "post/section_lines.h"

#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "post/post_step_data.h"
#include "post/section_line_kernels.h"
#include "post/section_mirror_flow.h"

#include <algorithm>
#include <cstdint>

namespace {

// Drops the section part of a record: each group's end count back to its base count.
void Section_Lines_Restart(ISO_Record& r) {
    r.Point.nPoint2 = r.Point.nPoint;
    r.Segment.nSegment2 = r.Segment.nSegment;
    r.Facet.nFacet2 = r.Facet.nFacet;
}

void Section_Lines_Restart_Workpieces() {
    for (ISO_Record& r : ISO.WPCS) Section_Lines_Restart(r);
}

void Section_Lines_Restart_All() {
    Section_Lines_Restart_Workpieces();
    for (ISO_Record& r : ISO.UDIE) Section_Lines_Restart(r);
    for (ISO_Record& r : ISO.LDIE) Section_Lines_Restart(r);
}

CUT_Section* Section_Lines_Section_Of(int group, std::int32_t b) {
    return Pst_Group_Record(group, b, CUT.WPCS, CUT.nWPCS, CUT.UDIE, CUT.nUDIE, CUT.LDIE, CUT.nLDIE);
}

// The 3-D flow lines (code 10) or flow surfaces (code 11) on the workpiece sections.
void Section_Lines_Flow_3D() {
    Section_Lines_Restart_Workpieces();
    if (const PST_Stage* stage = Pst_Step_Stage())
        Pst_Stage_Pair_Walk(*stage, PST_GROUP_WPCS, Section_Lines_Section_Of, Pst_Iso_Record,
                            CUT_Body_Flow_Lines);
}

// The flow lines of a mirrored 2-D result: every workpiece record emptied, then refilled with the
// swept grid cut by the plane while the mirror display is on.
void Section_Lines_Flow_2D() {
    if (ISO.nWPCS < PST.nWPCS) ISO_Resize_Workpiece(ISO.WPCS, PST.nWPCS);
    for (ISO_Record& r : ISO.WPCS) ISO_Clear_Record(r);
    if (Model_Word_Low(PST.Mirror.On) == 0) return;
    const PST_Stage* stage = Pst_Step_Stage();
    if (stage == nullptr) return;
    Pst_Stage_Pair_Walk(
        *stage, PST_GROUP_WPCS, Pst_Body_Record, Pst_Iso_Record,
        [](const Model& body, ISO_Record& record) { CUT_Mirror_Flow_Lines_2D(body, record, PST.Flow2D); });
}

// The contour lines on the sections in the own display (2 iso lines, 3 iso surfaces).
void Section_Lines_Contours(std::int32_t own, std::int32_t other) {
    int groups = 0;
    if (const PST_Stage* stage = Pst_Iso_Course(own, other, Section_Lines_Restart_All, groups))
        Pst_Stage_Pair_Walk(*stage, groups, Section_Lines_Section_Of, Pst_Iso_Record, CUT_Body_Contour_Lines);
}

} // namespace

void CUT_Section_Flow_Lines() {
    if (PST.Cut_Slider_Code == 5) return;
    const std::int32_t code = Pst_Field_Code();
    if (Pst_Result_Two_D()) {
        if (code == 10 || code == 11) Section_Lines_Flow_2D();
    } else if (code == 10) {
        Section_Lines_Flow_3D();
    }
}

void CUT_Section_Flow_Surfaces() {
    if (Pst_Result_Two_D() || PST.Cut_Slider_Code == 5 || Pst_Field_Code() != 11) return;
    Section_Lines_Flow_3D();
}

void CUT_Section_Contour_Lines() { Section_Lines_Contours(2, 3); }

void CUT_Section_ISO_Surfaces() { Section_Lines_Contours(3, 2); }
